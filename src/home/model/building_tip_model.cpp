/*
 * Keeps two sets of timers by building id, one for the builder's work and one for the building's
 * own, and a set of ids with balloons. Builder timers are dropped when their end time is cleared,
 * while function timers stay until they are overwritten or cleared, and readers judge by the clock
 * whether they still run.
 */
#include "home/model/building_tip_model.h"

#include "engine/base/clock.h"
#include "engine/base/numeric.h"
#include "home/model/home_building_data.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"

namespace {

using Timers = std::map<int, BuildingTipModel::Timer>;

// Reuses the timer that is already there, so a holder of the shared pointer sees the new times.
BuildingTimeData& Touch(Timers& timers, int id) {
  if (!timers[id]) timers[id] = std::make_shared<BuildingTimeData>();
  return *timers[id];
}

// Looks the id up without operator[], which would add a null entry.
BuildingTipModel::Timer Find(const Timers& timers, int id) {
  return timers.contains(id) ? timers.at(id) : nullptr;
}

}  // namespace

void BuildingTipModel::SetBuildingTime(const HomeBuildingData& building) {
  HOTFIX(this, building);
  if (building.timerEndTime < 1) {
    building_timers_.erase(building.buildingId);
    return;
  }
  BuildingTimeData& timer = Touch(building_timers_, building.buildingId);
  // An end of 1000 with a total of 300 gives a start of 700. The icon and callback are left as
  // they were.
  timer.startTime = building.timerEndTime - building.timerTotalTime;
  timer.endTime = timer.progressEndTime = building.timerEndTime;
}

BuildingTipModel::Timer BuildingTipModel::GetBuildingTimeData(int buildingId) const {
  HOTFIX_RETURN(this, buildingId);
  return Find(building_timers_, buildingId);
}

void BuildingTipModel::SetFunctionTime(int buildingId, int singleRemainTime, int remianTime,
                                       int allTime, std::string icon, Action action) {
  HOTFIX(this, buildingId, singleRemainTime, remianTime, allTime, icon, action);
  const int64_t now = PlayerInfoModel::Instance().CurrentTimestamp();
  // Replaces every field, the earlier icon and callback included. At 1000, with 50 seconds
  // remaining of 200 and 20 for the single item, it starts at 850, ends at 1050 and fills the bar
  // at 1020.
  Touch(function_timers_, buildingId) = {
      .icon = std::move(icon),
      .startTime = SaturateCast<int>(now + remianTime - allTime),
      .endTime = SaturateCast<int>(now + remianTime),
      .progressEndTime = SaturateCast<int>(now + singleRemainTime),
      .callBack = std::move(action)};
}

BuildingTipModel::Timer BuildingTipModel::IsCountDown(int bId) const {
  HOTFIX_RETURN(this, bId);
  const Timer timer = Find(function_timers_, bId);
  // At endTime itself the timer no longer counts as running, though its entry stays in the map.
  return timer && PlayerInfoModel::Instance().CurrentTimestamp() < timer->endTime ? timer : nullptr;
}

void BuildingTipModel::SetFunctionBalloon(int buildingId, bool isShow) {
  HOTFIX(this, buildingId, isShow);
  balloons_.erase(buildingId);
  if (isShow) balloons_.insert(buildingId);
}

void BuildingTipModel::Clear() {
  HOTFIX(this);
  building_timers_.clear();
  function_timers_.clear();
  balloons_.clear();
}

void MainUIModel::SetCheckMapEffect() {
  HOTFIX(this);
  CheckMapEffectTime = Clock::RealTime();
}

bool MainUIModel::IsMapEffectOverTime(float needTime) const {
  HOTFIX_RETURN(this, needTime);
  return needTime < Clock::RealTime() - CheckMapEffectTime;
}

void LackResourcesUsageModel::ShowUsageView() {
  HOTFIX(nullptr);
  WindowManager::ShowWindow(WindowType::Window_ResourceUsage);
}

bool BuildingTipModel::IsBusyFunction(int bId) const {
  HOTFIX_RETURN(this, bId);
  return IsCountDown(bId) != nullptr;
}

bool BuildingTipModel::IsBalloon(int bId) const {
  HOTFIX_RETURN(this, bId);
  return balloons_.contains(bId);
}
