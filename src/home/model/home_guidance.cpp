// Moving the view to a building, and the guides that begin that way.

#include <algorithm>

#include "artifacts/model/artifact_model.h"
#include "common/jump_manager.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "core/log_util.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_grid_lock_model.h"
#include "home/model/home_model.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"

namespace {

constexpr int kForgeConversionGuide = 1090005;
constexpr int kTroopConversionGuide = 1280001;

bool IsGuideComplete(int guide) { return GuideFacts::Instance().IsCompleteAccwiz(guide); }

// The view moves only once the guide has been accepted, so a refused guide leaves the player where
// they were.
bool StartGuideAt(int guide, const HomeBuildingData& building) {
  if (!GuideFacts::Instance().SetAccwiz(guide)) return false;
  HomeModel::JumpToBuilding(building.buildingId);
  return true;
}

// Idle means more than having no running job: a balloon over the building or a busy function in
// BuildingTipModel also rules it out.
bool HasNothingToDo(const BuildingRecord& building) {
  const BuildingTipModel& tips = BuildingTipModel::Instance();
  return !building->IsBusy() && !tips.IsBalloon(building->buildingId) &&
         !tips.IsBusyFunction(building->buildingId);
}

}  // namespace

bool HomeModel::CheckJumpUpgradableBuildingOrGrid(eBuildingType type,
                                                  eBuildingGrid gridType) const {
  HOTFIX_RETURN(this, type, gridType);
  // Tests the same two targets that the jump below tries, so a caller can learn beforehand whether
  // there is anywhere to go.
  return GetUpgradableBuilding(type) || HomeGridLockModel::Instance().GetCanBuildGrid(gridType) > 0;
}

void HomeModel::JumpUpgradableBuildingOrGrid(eBuildingType type, eBuildingGrid gridType) const {
  HOTFIX(this, type, gridType);
  JumpUpgradableBuildingOrGrid2(GetUpgradableBuilding(type), gridType);
}

void HomeModel::JumpUpgradableBuildingOrGrid2(const BuildingRecord& building,
                                              eBuildingGrid gridType) {
  HOTFIX(nullptr, building, gridType);
  // A building to upgrade comes before an empty slot. The slot is looked up only when there is no
  // such building, and is 0 when none is free.
  if (building) return JumpToBuilding(building->buildingId);
  const int slot = HomeGridLockModel::Instance().GetCanBuildGrid(gridType);
  JumpManager::Instance().Jump(eJumpType::HomeGrid, {slot, true});
}

void HomeModel::JumpToBuilding(int buildingId) {
  HOTFIX(nullptr, buildingId);
  JumpManager::Instance().Jump(eJumpType::HomeBuilding, {buildingId});
}

bool HomeModel::CheckTroopConvertAccwiz() const {
  HOTFIX_RETURN(this);
  constexpr int kLevelNeeded = 10;
  const std::vector<BuildingRecord> barracks = GetBuildings(eBuildingType::Magic);
  // The whole list is evaluated before the loop starts, so the level test needs its own check for
  // an empty list. The order decides which reason is logged when several hold: with the switch off
  // and a window open, only the switch is named.
  const std::pair<bool, const char*> obstacles[] = {
      {!ApplicationModel::Instance().FiveStarTroopConvertSwitch(), "部队转换功能开关未开启！"},
      {IsGuideRunning(), "正处于新手引导过程中！"},
      {!ScreenManager::IsOpen(ScreenType::HOME_SCREEN), "未处于家园界面！"},
      {WindowManager::CurrentWindow() >= 0, "有其他窗口！"},
      {IsGuideComplete(kTroopConversionGuide), "该已经完成！"},
      {barracks.empty(), "未找到兵营建筑！"},
      {!barracks.empty() && barracks.front()->level < kLevelNeeded, "兵营等级不够！"},
  };
  for (const auto& [present, why] : obstacles) {
    if (!present) continue;
    LogUtil::LogInfo(std::string("【部队转换功能引导】") + why);
    return false;
  }
  // An empty list has already returned as an obstacle, so front() exists here. Only the first of
  // the barracks is looked at, both for its level and as the place to jump to.
  return StartGuideAt(kTroopConversionGuide, *barracks.front());
}

bool HomeModel::CheckConvertAccwiz() const {
  HOTFIX_RETURN(this);
  const bool is_due = ApplicationModel::Instance().ConvertSwitch() &&
                      ArtifactModel::Instance().IsOpen() && !IsGuideRunning() &&
                      ScreenManager::IsOpen(ScreenType::HOME_SCREEN) &&
                      WindowManager::CurrentWindow() < 0 && !IsGuideComplete(kForgeConversionGuide);
  const BuildingRecord forge = HasConvrtBuilding();
  // The guide points at the conversion in the forge's menu, which only a forge that may convert
  // offers.
  return is_due && forge && IsShowConvert(*forge) && StartGuideAt(kForgeConversionGuide, *forge);
}

BuildingRecord HomeModel::HasConvrtBuilding() const {
  HOTFIX_RETURN(this);
  const std::vector<BuildingRecord> forges = GetBuildings(eBuildingType::Forge);
  const auto idle = std::ranges::find_if(forges, HasNothingToDo);
  return idle == forges.end() ? nullptr : *idle;
}

void HomeModel::SkipToConvertFoge() {
  HOTFIX(this);
  constexpr int kLevelNeeded = 5;
  const std::vector<BuildingRecord> forges = GetBuildings(eBuildingType::Forge);
  if (forges.empty()) return;
  // With forges at level 3 (idle), 6 (busy) and 7 (idle), the one at level 7 is chosen. Were that
  // one busy too, the jump would fall back to the first forge in the list, whatever its level or
  // work.
  const auto ready = std::ranges::find_if(forges, [](const BuildingRecord& forge) {
    return forge->level >= kLevelNeeded && HasNothingToDo(forge);
  });
  // Raised before the jump, so that it is already set when the forge's ring opens. Without a forge
  // the method has returned and the flag is untouched.
  forceConvertAccwiz = true;
  JumpToBuilding((ready == forges.end() ? forges.front() : *ready)->buildingId);
}
