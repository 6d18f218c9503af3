#include "home/ui/scene/building_time.h"

#include "assets/asset_resource_manager.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "home/model/build_queue_model.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_building_data.h"
#include "home/ui/scene/scene_overlay.h"
#include "player/model/player_info_model.h"
#include "production/model/alchemy_lab_model.h"
#include "ui/framework/game_ui_names.h"
#include "ui/framework/guide_facts.h"
#include "util/time_helper.h"

namespace {

int64_t Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

}  // namespace

void BuildingTime::SetData(const BuildingTimeData& timer, Node& building,
                           const std::string& queue) {
  constexpr Vec2 kOffset{0, 0.5F};
  if (!root_) root_ = InstantiateUI(GameUINames::BuildingTime, SceneOverlay::Bars());
  SceneFollower::Attach(*root_, building, kOffset, false);
  const int left = SaturateCast<int>(timer.endTime - Now());
  if (left < 1) return timer.callBack();

  const int64_t span = std::max<int64_t>(int64_t{timer.progressEndTime} - timer.startTime, 1);
  root_->Child<Image>("Fore")->SetFillAmount(static_cast<float>(Now() - timer.startTime) /
                                             static_cast<float>(span));
  root_->Child<Label>("CoolTime")->SetText(TimeHelper::ToTimeText4(left));
  root_->Child("BuildQueueInfo")->SetActive(!queue.empty());
  root_->Child<Label>("QueueText")->SetText(queue);
}

void BuildingTime::Dispose() {
  if (root_) root_->Destroy();
}

bool BuildingTimeMgr::CheckBuilding(const HomeBuildingData& data, Node& building) {
  if (data.IsBusy() && builder_.IsShown() && IsGuideRunning()) return true;
  const auto timer = BuildingTipModel::Instance().GetBuildingTimeData(data.buildingId);
  if (!data.IsBusy() || !timer || data.timerEndTime < Now()) {
    builder_.Dispose();
    return false;
  }
  const BuildQueueModel& builders = BuildQueueModel::Instance();
  builder_.SetData(
      *timer, building,
      builders.vipQueue.IsActive() ? Format("{0}/2", builders.GetBusyQueueCount()) : "");
  return true;
}

void BuildingTimeMgr::CheckFunction(const HomeBuildingData& data, Node& building) {
  const auto timer = BuildingTipModel::Instance().IsCountDown(data.buildingId);
  if (!timer) return function_.Dispose();
  std::string lines;
  if (data.buildingType == eBuildingType::AlchemyLab) {
    const AlchemyLabModel& lab = AlchemyLabModel::Instance();
    lines = Format("{0}/{1}", lab.GetCurrentBuildFormulaIds(data.buildingId),
                   lab.GetMaxNum(data.buildingId));
  }
  function_.SetData(*timer, building, lines);
}

void BuildingTimeMgr::Dispose() {
  builder_.Dispose();
  function_.Dispose();
}
