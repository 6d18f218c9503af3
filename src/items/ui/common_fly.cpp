/*
 * Sends copies of a reward icon along a curve between two points. Play takes a node per copy from
 * the pool or makes one, and SetData gives it a path and a start time; from then on the copy moves
 * itself in OnLateUpdate. Past its last step it returns to the pool through Clear and Remove, and
 * then runs its callback, which Play gives to the last copy alone.
 */
#include "items/ui/common_fly.h"

#include <algorithm>

#include "assets/asset_resource_manager.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "home/ui/resource_harvest_manager.h"
#include "home/ui/scene/scene_overlay.h"
#include "items/ui/award_item.h"
#include "script/hot_fix.h"

namespace {

constexpr float kWidestBend = 2;
constexpr float kArcHeight = 1;
constexpr double kSecondsApart = 0.1;
constexpr float kSecondsPerStep = 0.02F;
constexpr float kCellScale = 0.8F;

}  // namespace

void CommonFlyItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Item", showItem);
}

void CommonFlyItem::SetData(Vec2 startPos, Vec2 endPos, int type, int id, int num, int index,
                            Action totalCallback) {
  HOTFIX(this, startPos, endPos, type, id, num, index, totalCallback);
  _startPos = startPos;
  _endPos = endPos;
  on_arrival_ = std::move(totalCallback);
  bezierIndex = 0;
  // The curve's middle point, relative to the start: one unit up and, at random, up to two to
  // either side, so that the copies fan out.
  bezierOffset = {Random::Range(-kWidestBend, kWidestBend), kArcHeight};
  delayTime = Clock::RealTime() + index * kSecondsApart;
  showItem->SetItemData(type, id, num, kCellScale);
  showItem->GetNode().SetActive(false);
}

void CommonFlyItem::OnLateUpdate() {
  HOTFIX(this);
  const bool has_left = Clock::RealTime() >= delayTime;
  showItem->GetNode().SetActive(has_left);
  if (!has_left) return GetNode().SetWorldPosition(_startPos);
  if (bezierIndex > bezierMaxPoint) {
    // The callback may launch this very item again.
    const Action arrived = on_arrival_;
    // This comes before the callback: run after it, Clear would wipe the callback of a newly
    // launched flight and pool the item in mid-air.
    Clear();
    return arrived();
  }
  const float t = static_cast<float>(bezierIndex) / bezierMaxPoint;
  GetNode().SetWorldPosition(
      ResourceHarvestItem::GetBezier2Pos(_startPos, _startPos + bezierOffset, _endPos, t));
  // A frame of 0.05 s moves two steps on, 2.5 rounded down; one shorter than 0.02 s still moves
  // one, or the copy would hang in place.
  bezierIndex += std::max(1, FloorToInt(Clock::RealDelta() / kSecondsPerStep));
}

void CommonFlyItem::Clear() {
  HOTFIX(this);
  on_arrival_ = nullptr;
  CommonFlyManager::Instance().Remove(this);
}

void CommonFlyManager::Play(Vec2 startPos, Vec2 endPos, int type, int id, int num, int showCount,
                            Action totalCallback) {
  HOTFIX(this, startPos, endPos, type, id, num, showCount, totalCallback);
  for (int index = 1; index <= showCount; ++index) {
    const Ref<CommonFlyItem> item = flyItemList.emplace_back(Get());
    item->GetNode().SetActive(true);
    item->SetData(startPos, endPos, type, id, num, index,
                  index == showCount ? totalCallback : Action());
  }
}

Ref<CommonFlyItem> CommonFlyManager::Get() {
  HOTFIX_RETURN(this);
  while (!itemPool.empty()) {
    const Ref<CommonFlyItem> item = itemPool.back();
    itemPool.pop_back();
    if (item) return item;
  }
  return InstantiateUI("Window_Tarot/CommonFlytItem", SceneOverlay::Flights(), &loaded_)
      ->Require<CommonFlyItem>();
}

void CommonFlyManager::Remove(Ref<CommonFlyItem> item) {
  HOTFIX(this, item);
  // An item that is not in the list stops here, so it cannot enter the pool twice and be handed
  // out for two flights.
  if (std::erase(flyItemList, item) == 0 || !item) return;
  item->GetNode().SetActive(false);
  itemPool.push_back(item);
}

void CommonFlyManager::Clear() {
  HOTFIX(this);
  while (!flyItemList.empty()) Remove(flyItemList.back());
}
