/*
 * Shows a still picture at once and swaps it for a skeleton body when the asynchronous load
 * answers. SetData or SetMonsterRes stores the awaited name in loadResName and asks for the asset;
 * LoadAssetCallback checks the answer against that name, fills skeletonObj and calls ShowBody. One
 * display builds a body of its own, the other takes it from the pool. Release ends the cycle: the
 * body goes first, then the remembered hero and name, then the assets recorded in _needUnload.
 */
#include "heroes/ui/hero_display.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/items/asset_item_managers.h"
#include "assets/pools/pool_instantiater.h"
#include "config/tables/conf_hero.h"
#include "core/event_helper.h"
#include "engine/animation/skeleton_body.h"
#include "engine/scene/fields.h"
#include "script/hot_fix.h"

namespace {

constexpr Vec2 kMonsterStillSize{1300, 1300};

}  // namespace

void HeroDisplayBase::SetSkeletonFreeze(bool isFreeze) {
  HOTFIX(this, isFreeze);
  // With no body yet the request is lost, not stored. A body that arrives later starts running in
  // HeroDisplayHandle and frozen in HeroDisplayHandlePool, whatever was asked before.
  if (!skeletonObj) return;
  if (const auto body = skeletonObj->GetInChildren<SkeletonBody>()) body->SetFrozen(isFreeze);
}

void HeroDisplayBase::SetMaskEnable(bool isEnable) {
  HOTFIX(this, isEnable);
  if (!mask) return;
  mask->SetEnabled(isEnable);
  if (const auto image = mask->GetNode().Get<Image>()) image->SetEnabled(isEnable);
}

void HeroDisplayBase::Dispose() {
  HOTFIX(this);
  heroData = nullptr;
  loadAssetCallback = nullptr;
  // An empty name makes an answer still on its way fail the name check, so it cannot bring the
  // forgotten hero back.
  loadResName.clear();
  DestroyHeroSkeleton(false);
}

void HeroDisplayBase::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("skeletonParentTf", skeletonParentTf);
  fields("Image_SmallIcon", Image_SmallIcon);
  fields.Optional("mask", mask);
}

Node& HeroDisplayBase::ShowStill(std::string_view sprite, Vec2 position) {
  skeletonParentTf->SetActive(false);
  SetIcon(Image_SmallIcon, IconType::HeroSmallImage, sprite, &_needUnload);
  Node& still = Image_SmallIcon->GetNode();
  still.SetLocalPosition(position);
  still.SetActive(true);
  return still;
}

void HeroDisplayBase::ShowBody() {
  HOTFIX(this);
  Image_SmallIcon->GetNode().SetActive(false);
  skeletonParentTf->SetActive(true);
}

// A display shown the same hero again holds its body once.
void HeroDisplayBase::Keep(const LoadAssetItem& item) {
  HOTFIX(this, item);
  if (_needUnload.HoldsAssetItem(item.Obj)) return;
  item.Item->increaseReferenceCount();
  _needUnload.AddUnloadAssetItem(item.Obj);
}

void HeroDisplayBase::Release() {
  HOTFIX(this);
  // Must come before Dispose, which destroys with false: the first call takes the body out of
  // skeletonObj, so only its true reaches the pool's UnSpawn.
  DestroyHeroSkeleton(true);
  Dispose();
  _needUnload.UnloadAll();
}

void HeroDisplayHandle::SetData(Ptr<const ConfHero> confHero, Action on_loaded) {
  HOTFIX(this, confHero, on_loaded);
  // The hero whose body is shown already keeps it, as a kept window shows it again.
  if (skeletonObj && heroData == confHero && loadResName == confHero->card) {
    loadAssetCallback = std::move(on_loaded);
    EventHelper::Do(Action(loadAssetCallback));
    return;
  }
  DestroyHeroSkeleton(false);
  heroData = confHero;
  loadAssetCallback = std::move(on_loaded);
  loadResName = confHero->card;
  ShowStill(confHero->bodySmall, {confHero->smallPosX, confHero->smallPosY})
      .SetScale(confHero->smallSize > 0 ? confHero->smallSize : 1);
  // Asked for last, since the answer may come before this call returns, and the callback reads
  // heroData and loadResName.
  AssetItemManager_Skeleton::Instance().LoadOneAssetItemAsync(
      confHero->card, {this, &HeroDisplayHandle::LoadAssetCallback});
}

void HeroDisplayHandle::LoadAssetCallback(const LoadAssetItem& item) {
  HOTFIX(this, item);
  if (!item.Obj || item.FileName != loadResName) return;
  // Two requests for one card made before either answer both pass the name check; the second
  // answer then replaces the body built for the first.
  DestroyHeroSkeleton(false);
  // The callback runs while skeletonObj is null, ahead of the new body. A copy is run, as
  // on_loaded may call SetData or Dispose and so overwrite the member.
  EventHelper::Do(Action(loadAssetCallback));
  // The host may have moved on to another hero.
  if (item.FileName != loadResName) return;
  skeletonObj = Instantiate(item.Obj, skeletonParentTf);
  Keep(item);
  skeletonObj->SetPosition({heroData->PosX, heroData->PosY});
  skeletonObj->SetScale(heroData->cardSize);
  SetSkeletonFreeze(false);
  ShowBody();
}

void HeroDisplayHandle::DestroyHeroSkeleton(bool) {
  HOTFIX(this, nullptr);
  if (const Ref<Node> body = std::exchange(skeletonObj, nullptr)) body->Destroy();
}

void HeroDisplayHandlePool::SetData(Ptr<const ConfHero> confHero, Action on_loaded) {
  HOTFIX(this, confHero, on_loaded);
  // Goes before heroData and the still are set: for a new name it releases the last figure, which
  // clears heroData and empties _needUnload, the table that ShowStill passes on for its icon.
  Expect(confHero->card, std::move(on_loaded));
  heroData = confHero;
  Node& still = ShowStill(confHero->bodySmall, {confHero->smallHeroPosX, confHero->smallHeroPosY});
  if (confHero->smallSize > 0) still.SetSize({confHero->smallHeroWidth, confHero->smallHeroHeight});
  Load();
}

void HeroDisplayHandlePool::SetMonsterRes(const std::string& templateName, float smallScale,
                                          Action on_loaded) {
  HOTFIX(this, templateName, smallScale, on_loaded);
  Expect(templateName, std::move(on_loaded));
  Node& still = ShowStill("MonsterSmallImage_common", {0, 0});
  still.SetSize(kMonsterStillSize);
  still.SetScale(smallScale);
  Load();
}

void HeroDisplayHandlePool::Expect(const std::string& name, Action on_loaded) {
  HOTFIX(this, name, on_loaded);
  // The same name keeps its body until the answer comes. A new one releases it, and Dispose on
  // that path clears loadResName and the callback, so both are assigned afterwards.
  if (name != loadResName) DestroySkeleton();
  loadResName = name;
  loadAssetCallback = std::move(on_loaded);
  ResetParentPos(0, 0);
}

void HeroDisplayHandlePool::Load() {
  HOTFIX(this);
  AssetItemManager_Skeleton::Instance().LoadOneAssetItemAsync(
      loadResName, {this, &HeroDisplayHandlePool::LoadAssetCallback});
}

void HeroDisplayHandlePool::LoadAssetCallback(const LoadAssetItem& item) {
  HOTFIX(this, item);
  if (!item.Obj) return;
  // Recorded before the name check, so a late answer for an earlier name is released with the
  // rest.
  Keep(item);
  if (item.FileName != loadResName) return;
  DestroyHeroSkeleton(false);
  skeletonObj = PoolInstantiater::GetPoolSkeletonObject(loadResName, {.parent = skeletonParentTf});
  // Whoever had this body before may have left it moving, tinted or grey.
  if (const auto body = skeletonObj ? skeletonObj->GetInChildren<SkeletonBody>() : nullptr) {
    body->SetFrozen(true);
    body->SetTint(Color::FromBytes(255, 255, 255));
    body->SetMaterial(nullptr);
  }
  ShowBody();
  // Runs last, with the body in place, so on_loaded can unfreeze it through
  // SetSkeletonFreeze(false).
  EventHelper::Do(Action(loadAssetCallback));
}

// Only the body in hand goes back: an earlier one may be in another display by now.
void HeroDisplayHandlePool::DestroyHeroSkeleton(bool for_good) {
  HOTFIX(this, for_good);
  if (const Ref<Node> body = std::exchange(skeletonObj, nullptr)) {
    PoolInstantiater::UnSpawn(body, for_good);
  }
}

void HeroDisplayBase::OnDisable() {
  HOTFIX(this);
  Release();
}

void HeroDisplayHandlePool::DestroySkeleton() {
  HOTFIX(this);
  Release();
}

void HeroDisplayHandlePool::ResetParentPos(float x, float y) {
  HOTFIX(this, x, y);
  skeletonParentTf->SetPosition({x, y});
}

void HeroDisplayHandlePool::OnDestroy() {
  HOTFIX(this);
  Release();
}
