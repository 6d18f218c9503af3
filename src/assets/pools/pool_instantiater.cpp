#include "assets/pools/pool_instantiater.h"

#include "assets/asset_resource_manager.h"
#include "assets/effects/effect_object.h"
#include "assets/items/asset_item_managers.h"
#include "assets/pools/pool_manager.h"
#include "engine/base/log.h"

namespace {

using TemplateLoader = FunctionRef<std::shared_ptr<Template>()>;

// Tables write "-1" for no effect.
bool NamesNothing(std::string_view name) { return name.empty() || name == "-1"; }

// Nothing is loaded for a pool that exists.
Prototype PrototypeFor(std::string_view name, TemplateLoader load) {
  if (PoolManager::SingleTon()->IsHasPool(name)) return {};
  if (std::shared_ptr<Template> loaded = load()) return loaded;
  return Prototype::Blank(std::string(name));
}

Ref<Node> Take(std::string_view name, const PoolSpawnOptions& options, TemplateLoader load) {
  if (NamesNothing(name)) return nullptr;
  const Ref<Node> object = PoolManager::SingleTon()->Spawn(name, PrototypeFor(name, load),
                                                           options.postion, 0, options.prenum);
  if (object && options.parent) {
    object->SetParent(options.parent);
    object->SetLocalPosition({0, 0});
    object->SetScale(1);
  }
  return object;
}

void MakeAhead(std::string_view name, int count, TemplateLoader load) {
  const Prototype prototype = PrototypeFor(name, [&] {
    std::shared_ptr<Template> loaded = load();
    if (!loaded) LogInfo("<color=red>Resource Not Find !!  </color>{}", name);
    return loaded;
  });
  const Ref<PoolManager> pools = PoolManager::SingleTon();
  pools->AddPool(name, prototype, count, pools->GetNode());
}

}  // namespace

Ref<Node> PoolInstantiater::GetPoolObject(std::string_view name, const PoolSpawnOptions& options) {
  const Ref<Node> object = Take(name, options, [&] {
    auto loaded = AssetResourceManager::SyncLoadTemplate(
        options.is_UI ? ResourcePath::GetEffectForUIPath(name)
                      : ResourcePath::GetEffectForBattlePath(name));
    if (loaded && options.assetsObj) options.assetsObj->push_back(loaded);
    return loaded;
  });
  if (!object) return nullptr;
  if (options.audoVisible) {
    object->GetOrAdd<EffectObject>()->setParticleSystemSortingLayerByActor(options.orderlayer);
    object->SetActive(options.isShow);
  } else if (const Ref<EffectObject> effect = object->Get<EffectObject>()) {
    effect->Destroy();
  }
  return object;
}

Ref<Node> PoolInstantiater::GetPoolSkeletonObject(std::string_view name,
                                                  const PoolSpawnOptions& options) {
  const Ref<Node> object =
      Take(name, options, [&] { return AssetItemManager_Skeleton::Instance().GetAssetItem(name); });
  if (!object) return nullptr;
  object->SetActive(options.isShow);
  object->GetOrAdd<SkeletonObject>()->setParticleSystemSortingLayerByActor(options.orderlayer);
  return object;
}

void PoolInstantiater::AddPoolEff(std::string_view name, int prenum, bool is_UI) {
  MakeAhead(name, prenum, [&] {
    AssetItemManagerBase<Template>* effects = &AssetItemManager_ParticleForBattle::Instance();
    if (is_UI) effects = &AssetItemManager_ParticleForUI::Instance();
    return effects->HasAssetItem(name) ? effects->GetAssetItem(name) : nullptr;
  });
}

void PoolInstantiater::AddPoolSkeletonObj(std::string_view name, int prenum) {
  MakeAhead(name, prenum, [&] { return AssetItemManager_Skeleton::Instance().GetAssetItem(name); });
}

void PoolInstantiater::New(const Prototype& prototype, int count) {
  PoolManager::SingleTon()->AddPool(prototype.Name(), prototype, count, nullptr);
}

Ref<Node> PoolInstantiater::Spawn(bool is_pool, std::string_view name, const Prototype& prototype,
                                  Vec2 position, float rotation, int prenum) {
  if (is_pool) return PoolManager::SingleTon()->Spawn(name, prototype, position, rotation, prenum);
  const Ref<Node> copy = prototype.Copy(nullptr);
  if (copy) {
    copy->SetWorldPosition(position);
    copy->SetRotation(rotation);
  }
  return copy;
}

void PoolInstantiater::UnSpawn(const Ref<Node>& object, bool force) {
  if (const Ref<PoolManager> pools = PoolManager::Instance()) pools->UnSpawnObject(object, force);
}

void PoolInstantiater::UnSpawn(bool is_pool, const Ref<Node>& object, bool force) {
  if (is_pool) {
    UnSpawn(object, force);
  } else if (object) {
    object->SetActive(false);
  }
}

Ref<Node> PoolInstantiater::RootOf(const Ref<Node>& object) {
  const Ref<PoolManager> pools = PoolManager::Instance();
  return pools ? pools->RootOf(object) : nullptr;
}

void PoolInstantiater::UnSpawnAfter(float delay, const Ref<Node>& object) {
  PoolManager::SingleTon()->UnSpawn(delay, object);
}
