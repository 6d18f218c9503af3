/*
 * Keeps the two builders in step with the server and handles what happens when a job needs a
 * builder and none is free. Server messages enter through SetQueue and RemoveQueue, which update a
 * builder first and then pass it to HomeModel for the building's timer. Requests enter through
 * WithBuilder: they run at once if a builder is idle; otherwise a window offers to finish a
 * running job with gems, and the request runs after that. Times are compared with the player
 * model's clock, so a job can end here before a message says so.
 */
#include "home/model/build_queue_model.h"

#include <algorithm>

#include "common/gem_dialogs.h"
#include "config/tables/conf_building.h"
#include "core/event_helper.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/sound_manager.h"
#include "engine/base/numeric.h"
#include "guide/offline/guide_offline_manager.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "player/model/player_info_model.h"
#include "protocol/buildings.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/ui_ids.h"
#include "ui/framework/window_manager.h"
#include "util/num_helper.h"

namespace {

// The question that names the building's job, and the level it rises to; "1 gem" has its own.
GemQuestion FinishQuestion(const BuildingRecord& building) {
  // A building that is gone, idle or without a table row gives an empty question.
  if (!building || !building->IsBusy() || !building->config) return {};
  const char* key = building->State == eBuildingState::Upgrade ? "building_upgrade_gem_question"
                    : building->State == eBuildingState::Construct
                        ? "building_construct_gem_question"
                        : "building_convert_gem_question";
  // Name and level are copied now, so the text stays the same while the question is open, and only
  // the price varies. A building at level 4 is asked about as level 5. At a price of 1 the key
  // gets the ending "_one".
  return [key = std::string(key), name = building->name(), level = building->level + 1](int price) {
    const std::string text = price == 1 ? key + "_one" : key;
    const std::string gems = NumHelper::WholeNumber(price);
    return key == "building_upgrade_gem_question" ? Tr(text, name, level, gems)
                                                  : Tr(text, name, gems);
  };
}

int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }

// Taken from the milliseconds, as the server counts the seconds to the end, so that both agree on
// the gems that finish the job.
int SecondAfter(int64_t milliseconds) {
  // Adds first and divides afterwards: at 10,500 ms with 2,700 ms left the end is 13,200 ms,
  // second 13. Cutting both to seconds first would give 12. Negative time left counts as zero, and
  // huge values stop at the limit instead of wrapping round.
  return SaturateCast<int>(SaturateAdd(PlayerInfoModel::Instance().CurrentTimestampMiSecond(),
                                       std::max<int64_t>(milliseconds, 0)) /
                           1000);
}

// What finishing a builder's job takes. A job on an unknown building is free, and over.
struct Finish {
  // Copies price, end and name at this moment. For an unknown building the end stays 0, which lies
  // in the past, so JumpCD returns true without asking for gems.
  explicit Finish(const BuildQueueData& builder) : buildingId(builder.buildingId) {
    if (const BuildingRecord building = HomeModel::Instance().GetBuildingByBId(buildingId)) {
      gems = building->JumpCDGem();
      endTime = building->timerEndTime;
      name = building->name();
    }
  }

  Action Then(Action next) const {
    HOTFIX_RETURN(this, next);
    // Captures a copy of the whole struct, because the window calls back long after the local
    // Finish in CheckBuildQueue is gone.
    return {Owner::Forever(), [finish = *this, next] {
              BuildQueueModel::CheckQueueJumpCD(finish.gems, finish.buildingId, finish.endTime,
                                                next);
            }};
  }

  int buildingId;
  int gems = 0;
  int endTime = 0;
  std::string name;
};

}  // namespace

void BuildQueueData::SetQueue(const msg::DBuildingWorker& worker) {
  HOTFIX(this, worker);
  queueId = worker.getId();
  // A message without a building leaves the old ID in place, so the builder still names the
  // building it last worked on.
  if (worker.getBuildingId() > 0) buildingId = worker.getBuildingId();
  queueState = static_cast<eBuildingState>(worker.getStatus());
  endTime = SecondAfter(worker.getLeftTime());
  lifeTime = SecondAfter(worker.getLeftLifeTime());
  if (worker.targetBuildingIdSpecified()) targetBuildingId = worker.getTargetBuildingId();
}

void BuildQueueData::RemoveQueue() {
  HOTFIX(this);
  // The building ID is kept on purpose of the caller: RemoveQueue in the model passes this builder
  // on to HomeModel right afterwards.
  queueState = eBuildingState::Idle;
  endTime = -1;
}

bool BuildQueueData::IsBusy() const {
  HOTFIX_RETURN(this);
  return queueState != eBuildingState::Idle && Now() < endTime;
}

bool BuildQueueData::IsActive() const {
  HOTFIX_RETURN(this);
  // The free builder never runs out. The VIP one is gone from the very second lifeTime names: at
  // lifeTime 100 it is active at 99 and not at 100.
  return queueType == eBuildQueueType::Free || lifeTime > Now();
}

void BuildQueueModel::SetQueue(const msg::DBuildingWorker& worker) {
  HOTFIX(this, worker);
  // The total lifetime tells the builders apart, not the time left of it: zero means the free
  // builder, anything else the VIP one.
  BuildQueueData& builder = worker.getLifeTime() != 0 ? vipQueue : freeQueue;
  builder.SetQueue(worker);
  HomeModel::Instance().SetBuildingTime(builder);
}

void BuildQueueModel::RemoveQueue(int queueId) {
  HOTFIX(this, queueId);
  for (BuildQueueData* builder : {&freeQueue, &vipQueue}) {
    if (builder->queueId != queueId) continue;
    builder->RemoveQueue();
    return HomeModel::Instance().SetBuildingTime(*builder);
  }
}

void BuildQueueModel::Clear() {
  HOTFIX(this);
  freeQueue.Clear();
  vipQueue.Clear();
}

int BuildQueueModel::GetBusyQueueCount() const {
  HOTFIX_RETURN(this);
  // Adds two bools, so the result is 0, 1 or 2. A VIP builder that has run out is not counted,
  // even if its job still has time left.
  return freeQueue.IsBusy() + (vipQueue.IsActive() && vipQueue.IsBusy());
}

int BuildQueueModel::GetBuildQueueAllTime(const HomeBuildingData& building) {
  HOTFIX_RETURN(nullptr, building);
  // The time to reach a level stands in that level's own row, so the next row is read. At the top
  // level, or without a row, the result is 0.
  const auto next = building.config ? ConfBuilding::Get(building.config->nextLevelSn) : nullptr;
  return next ? next->upgradeTime : 0;
}

void BuildQueueModel::SetBuildQueueSound() const {
  HOTFIX(this);
  if (ScreenManager::IsOpen(ScreenType::HOME_SCREEN) && WindowManager::CurrentWindow() < 0 &&
      GetBusyQueueCount() > 0) {
    SoundManager::Instance().PlaySound(SoundType::MUSIC_Construction_Loop);
  }
}

bool BuildQueueModel::CheckBuildQueue(Action jumpCDCallback) {
  HOTFIX_RETURN(this, jumpCDCallback);
  if (IsIdle()) return true;
  const Finish free_job(freeQueue);
  // Without an active VIP builder there is just the free builder's job to finish, and a different
  // window is shown for it.
  if (!vipQueue.IsActive()) {
    WindowManager::ShowWindow(
        WindowType::Window_BuildQueueNotEnough,
        BuildQueueNotEnoughParam{free_job.gems, free_job.buildingId, free_job.endTime,
                                 free_job.Then(jumpCDCallback)});
    return false;
  }
  const Finish vip_job(vipQueue);
  // Here both builders are busy, as IsIdle was false and the VIP one is active. The cheaper job is
  // offered; at equal prices, say 30 and 30, it is the free builder's.
  const Finish& cheaper = vip_job.gems < free_job.gems ? vip_job : free_job;
  WindowManager::ShowWindow(
      WindowType::Window_TokTwiceNotarize,
      TokTwiceNotarizeParam{.TitleID = "all_builder_busy_title_001",
                            .InfoID = Tr("all_builder_busy_desc_001", cheaper.name),
                            .NotarizeAc = cheaper.Then(jumpCDCallback),
                            .NotarizeID = "Btn_Name_Skip",
                            .CancelID = "builder_already_progress_btn_001",
                            .TokenIcon = "icon_resource_gem",
                            .TokenNum = cheaper.gems,
                            .ShopAc = {this, [] { OpenGemShop(); }}});
  return false;
}

bool BuildQueueModel::JumpCD(int costGem, int buildingId, int endTime) {
  HOTFIX_RETURN(nullptr, costGem, buildingId, endTime);
  // The time comes before the gems, so a job that is already over costs nothing and sends nothing.
  // True means over or requested; it does not wait for the server's answer.
  if (Now() >= endTime) return true;
  if (!CheckGems(costGem)) return false;
  HomeModel::CSCompleteBuildingWorker(buildingId);
  return true;
}

void BuildQueueModel::JumpCDTwiceNotariz(int costGem, int buildingId, int endTime) {
  HOTFIX(nullptr, costGem, buildingId, endTime);
  GuideOfflineManager& offline = GuideOfflineManager::Instance();
  // While the guide plays on local data, the job is ended in that data alone and no request goes
  // to the server. The building's timer is then set from the free builder.
  if (IsGuideRunning() && offline.IsUseLocalData()) {
    if (offline.OnBuidlingUpgrade(buildingId, eBuildingState::Idle)) {
      constexpr int kFreeQueueId = 1;
      offline.UpdateFreeQueue(kFreeQueueId, buildingId, eBuildingState::Idle, 0, 0);
      HomeModel::Instance().SetBuildingTime(Instance().freeQueue);
    }
    return;
  }
  // During the rest of the guide the job is finished without the confirmation window.
  if (IsGuideRunning()) {
    JumpCD(costGem, buildingId, endTime);
    return;
  }
  if (Now() >= endTime || !CheckGems(costGem)) return;
  // The price falls while the question is open; it shows what the confirm will take.
  const Callback<int()> price_now(Owner::Forever(), [buildingId] {
    const BuildingRecord building = HomeModel::Instance().GetBuildingByBId(buildingId);
    // A job that ends while the question is open brings the price to 0. The `costGem` passed in
    // serves for the check above, not for the price shown.
    return building && building->IsBusy() ? building->JumpCDGem() : 0;
  });
  ConfirmGemCost(price_now,
                 {Owner::Forever(), [=] { HomeModel::CSCompleteBuildingWorker(buildingId); }},
                 FinishQuestion(HomeModel::Instance().GetBuildingByBId(buildingId)));
}

void BuildQueueModel::CheckQueueJumpCD(int costGem, int buildingId, int endTime,
                                       const Action& jumpCallback) {
  HOTFIX(nullptr, costGem, buildingId, endTime, jumpCallback);
  // The callback runs only if the job is over or its finish was requested. The window closes
  // either way, also when there were too few gems.
  if (JumpCD(costGem, buildingId, endTime)) EventHelper::Do(jumpCallback);
  WindowManager::HideWindow(WindowType::Window_TokTwiceNotarize);
}

// Resets every field to its default except the type, which must survive because IsActive tells the
// builders apart by it.
void BuildQueueData::Clear() {
  HOTFIX(this);
  *this = {queueType};
}

bool BuildQueueModel::IsIdle() const {
  HOTFIX_RETURN(this);
  return !freeQueue.IsBusy() || (vipQueue.IsActive() && !vipQueue.IsBusy());
}

void BuildQueueModel::WithBuilder(const Action& request) {
  HOTFIX(this, request);
  // The request runs at most once: here when a builder is idle, or from the window's callback
  // after a finish. If the player closes the window, it is dropped.
  if (CheckBuildQueue(request)) request();
}
