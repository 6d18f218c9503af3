#include "assets/pools/pool.h"

#include <algorithm>
#include <utility>

#include "assets/effects/effect_object.h"
#include "assets/items/asset_manager.h"
#include "assets/loading/resources_manager.h"
#include "engine/base/log.h"

namespace {

// Copies made in a batch this large are taken for effects, which return by themselves.
constexpr int kEffectBatch = 3;

}  // namespace

Pool::Pool(std::string name, Prototype prototype, int count, int id, Ref<Node> special_parent)
    : m_poolName(std::move(name)),
      template_(std::move(prototype)),
      ID(id),
      parent(std::move(special_parent)) {
  PrePopulate(count);
}

void Pool::PrePopulate(int count) {
  for (int i = 0; i < count && template_; ++i) {
    const Ref<Node> wrapper = MakeHiddenCopy();
    if (count >= kEffectBatch) wrapper->Add<EffectObject>();
    available.push_back(wrapper);
  }
}

Ref<Node> Pool::Spawn(Vec2 position, float rotation) {
  std::erase(available, nullptr);
  if (available.empty() && !template_) {
    LogError("这个pool 没有资源: {}", m_poolName);
    return nullptr;
  }
  ++m_refCount;
  if (available.empty()) {
    const Ref<Node> wrapper = MakeHiddenCopy();
    wrapper->SetLocalPosition(position * kCanvasUnitsPerWorldUnit);
    wrapper->SetRotation(rotation);
    for (const Ref<Node>& clone : wrapper->Children()) clone->SetActive(true);
    wrapper->SetActive(true);
    return wrapper;
  }
  const Ref<Node> wrapper = available.back();
  available.pop_back();
  wrapper->SetWorldPosition(position);
  wrapper->SetRotation(rotation);
  return wrapper;
}

void Pool::Unspawn(const Ref<Node>& object) {
  if (!object) return;
  if (std::ranges::count(available, object) == 0) {
    available.push_back(object);
    --m_refCount;
  }
  object->SetActive(false);
}

bool Pool::UnspawnAll() {
  if (std::ssize(available) < totalObjCount) return false;
  Release2();
  return true;
}

void Pool::Release2() {
  available.clear();
  for (const Ref<Node>& object : std::exchange(allObject, {})) {
    if (object) object->Destroy();
  }
  m_refCount = 0;
  parent = nullptr;

  const Asset loaded = std::exchange(template_, {}).LoadedAsset();
  if (IAssetItemManager* owner = AssetManager::Instance().FindOwnerOf(loaded)) {
    owner->UnloadAsset(loaded);
  } else {
    ResourcesManager::Instance().UnLoadResource(loaded);
  }
}

void Pool::HideInHierarchy(const Ref<Node>& holder) {
  for (const Ref<Node>& object : std::vector(allObject)) {
    if (object) object->SetParent(holder, true);
  }
}

Ref<Node> Pool::MakeHiddenCopy() {
  const Ref<Node> wrapper = Node::Create(template_.Name(), parent, false);
  if (const Ref<Node> clone = template_.Copy(wrapper)) clone->SetName(template_.Name() + "(Clone)");
  wrapper->Add<ObjectID>()->SetID(ID);
  std::erase(allObject, nullptr);
  allObject.push_back(wrapper);
  ++totalObjCount;
  return wrapper;
}
