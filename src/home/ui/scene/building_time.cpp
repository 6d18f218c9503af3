/*
 * Draws the count-down bars over a building and keeps them in step with its timers. CheckBuilding
 * looks after the bar of the building's own job and CheckFunction that of its production or
 * research; both pass a timer to BuildingTime::SetData, or take the bar away when there is none to
 * show. SetData makes the bar on first use and refreshes its place, fill and texts on later calls,
 * so the checks must be repeated for the time to move.
 */
#include "home/ui/scene/building_time.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "core/guide_facts.h"
#include "core/shown_numbers.h"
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
#include "protocol/production.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/game_ui_names.h"
#include "ui/framework/layer_manager.h"
#include "util/time_helper.h"

namespace {

int64_t Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

// The lab's slots in use: its research and each line it produces or smelts, counted once each.
int SlotsInUse(int buildingId) {
  const AlchemyLabModel::Snapshot lab =
      AlchemyLabModel::Instance().GetBuildingAlchemyLab(buildingId);
  if (!lab) return 0;
  std::vector<int> ids(lab->getBuildId().begin(), lab->getBuildId().end());
  ids.insert(ids.end(), lab->getItemSmlterSn().begin(), lab->getItemSmlterSn().end());
  if (lab->getResearchId() > 0) ids.push_back(lab->getResearchId());
  std::ranges::sort(ids);
  return static_cast<int>(std::ranges::distance(ids.begin(), std::ranges::unique(ids).begin()));
}

// What a bar keeps clear of: the count-downs drawn in the city itself, as the VIP pet's, and the
// bars shown before it, as its building's other one or a neighbour's, which stay where they stand.
// Each shows its time in a label named as the bar's own.
std::vector<Ref<Node>> CountDownsBefore(const Node& bar) {
  constexpr std::string_view kTimeText = "CoolTime";
  std::vector<Ref<Node>> found;
  const Ref<Node> bars = SceneOverlay::Bars();
  bool after = false;
  LayerManager::GetLayerContainer(LayerType::ScreenLayer)->Walk([&](Node& node) {
    if (&node == &bar) after = true;
    Node* const holder = node.PeekParent();
    if (node.Name() != kTimeText || !node.Peek<Label>() || !holder || holder == &bar) return;
    // Bars met after this one in the walk are left out, so of two bars only the later gives way
    // and they do not push each other about. Other count-downs count wherever they stand. What is
    // kept is the label's parent, not the text alone.
    const bool is_bar = holder->PeekParent() == bars.Get();
    if (!is_bar || !after) found.emplace_back(*holder);
  });
  return found;
}

}  // namespace

void BuildingTime::SetData(const BuildingTimeData& timer, Node& building, const std::string& queue,
                           IconType atlas, std::string_view icon) {
  HOTFIX(this, timer, building, queue, atlas, icon);
  constexpr Vec2 kOffset{0, 0.5F};
  if (!root_) root_ = InstantiateUI(GameUINames::BuildingTime, SceneOverlay::Bars());
  SceneFollower::Attach(*root_, building, kOffset, false, true);
  // The bar must already hang in the tree, since the walk looks for it there. The list is gathered
  // anew on each call because other bars come and go.
  SceneFollower::KeepClearOf(*root_, CountDownsBefore(*root_));
  const int left = SaturateCast<int>(timer.endTime - Now());
  // With no time left the timer's callback runs in place of the refresh, and the fill and texts
  // stay as they were.
  if (left < 1) return timer.callBack();

  // The fill runs from startTime to progressEndTime, while the text counts down to endTime. From
  // 1000 to 1200, a clock at 1050 fills 50 / 200, a quarter. The lower bound of 1 keeps the
  // division from meeting zero.
  const int64_t span = std::max<int64_t>(int64_t{timer.progressEndTime} - timer.startTime, 1);
  root_->Child<Image>("Fore")->SetFillAmount(static_cast<float>(Now() - timer.startTime) /
                                             static_cast<float>(span));
  root_->Child<Label>("CoolTime")->SetText(TimeHelper::ToTimeText4(left));
  root_->Child("BuildQueueInfo")->SetActive(!queue.empty());
  root_->Child<Label>("QueueText")->SetText(queue);
  if (!icon.empty()) SetIcon(root_->Child<Image>("Icon"), atlas, icon);
}

void BuildingTime::Dispose() {
  HOTFIX(this);
  if (root_) root_->Destroy();
}

bool BuildingTimeMgr::CheckBuilding(const HomeBuildingData& data, Node& building) {
  HOTFIX_RETURN(this, data, building);
  // While a guide runs, a bar already shown over a busy building is left untouched, so its time
  // stands still and its callback is not run from here.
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
  HOTFIX(this, data, building);
  const auto timer = BuildingTipModel::Instance().IsCountDown(data.buildingId);
  if (!timer) return function_.Dispose();
  if (data.buildingType != eBuildingType::AlchemyLab)
    return function_.SetData(*timer, building, "");
  // Only the lab shows its slots, in use against the most it has, and brings its own icon.
  function_.SetData(*timer, building,
                    FormatShown("{0}/{1} ", SlotsInUse(data.buildingId),
                                AlchemyLabModel::Instance().GetMaxNum(data.buildingId)),
                    IconType::AlchemyLab, "Ui_AlchemyLab_frame_04");
}

void BuildingTimeMgr::Dispose() {
  HOTFIX(this);
  builder_.Dispose();
  function_.Dispose();
}
