/*
 * Replays the first tutorial on the device by writing the effects of its step rows into the game's
 * own models. RecoverInitGuideData rebuilds everything up to a given step, while OnNext applies
 * just the row that has become current; both go through RecoverData. Buildings are the exception:
 * in a replay they come straight from the rows, in live play from CreateBuilding, UpgradeBuilding
 * and OnBuidlingUpgrade. Replies come from the static builders of the class and are passed to the
 * handlers here, several of them built from whichever step is current at that moment. The canned
 * battles stay absent until SetNewPlayerBattle stores them.
 */
#include "guide/offline/guide_offline_manager.h"

#include <ranges>

#include "battle/model/battle_handlers.h"
#include "battle/model/edit_team_new_model.h"
#include "campaign/model/mission_model.h"
#include "campaign/model/world_map_model.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_guide_client.h"
#include "core/notification_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "guide/model/guide_manager.h"
#include "heroes/model/hero_ascension.h"
#include "heroes/model/hero_model.h"
#include "home/model/build_queue_model.h"
#include "home/model/home_grid_lock_model.h"
#include "home/model/home_model.h"
#include "home/model/sc_building_handler.h"
#include "items/model/item_model.h"
#include "items/model/sc_item_handler.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "player/model/sc_account_handler.h"
#include "production/model/craft_model.h"
#include "production/model/train_model.h"
#include "protocol/guide.pb.h"
#include "protocol/items.pb.h"
#include "script/hot_fix.h"
#include "summon/model/summon_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/ui_ids.h"

namespace {

// The ascension of the tutorial also completes its first mission.
constexpr int kAscensionMission = 21601;
// Assigned outright, so applying the step twice still gives 2. It agrees with
// GetSCHeroUpgradeRank, which adds one to the skill level 1 of a hero made by CreateDHero.
constexpr int kAscendedSkillLevel = 2;
constexpr int kFreeQueue = 1;
// A new forge or training camp has its first formula researched.
constexpr int kFirstFormula = 1;
constexpr int kProductionTimer = 2;
constexpr int kFirstTeam = 1;
// The step kind at which the player picks a name and an avatar.
constexpr int kOpenChangeName = 9;

// Player 1001 gets the key "Name_1001", so two accounts on one device keep separate choices.
std::string PlayerKey(std::string_view name) {
  return Format("{0}_{1}", name, PlayerModel::Instance().ID());
}

int Now() { return static_cast<int>(PlayerInfoModel::Instance().CurrentTimestamp()); }

// Returns before the data is there. The caller gives up its lookup, and a later one succeeds once
// SetNewPlayerBattle has stored the reply.
void RequestBattleData() {
  LogWarning("关卡战斗数据为空,获取关卡战斗数据");
  Net::Send(msg::CSNewPlayerBattle(), true);
}

// Rebuilds the hero's derived values from its changed record.
template <class Change>
void ChangeHero(int heroId, Change change) {
  const HeroPtr hero = HeroModel::Instance().GetDataByKey(heroId);
  if (!hero || !hero->Dhero) return;
  // The change is made on a copy, and InitData then takes the whole record, so the hero's fields
  // are never edited behind its derived values.
  msg::DHero record = *hero->Dhero;
  change(record);
  hero->InitData(record);
}

// The ascension takes from the bag the materials that its sheet named; the step rows set the food.
// A hero that already holds the rank has paid, so a step applied again takes nothing.
void TakeAscensionMaterials(int heroId, int rank) {
  // Must run before the new rank is written, because the hero's present rank is the starting point
  // of the cost.
  const HeroPtr hero = HeroModel::Instance().GetDataByKey(heroId);
  if (!hero || !hero->Dhero || !hero->ConfHero) return;
  msg::SCItemChange change;
  for (const auto& [sn, need] : AscensionMaterials(*hero->ConfHero, hero->Dhero->getRank(), rank)) {
    const ItemPtr item = ItemModel::Instance().GetDataByKey(sn);
    if (!item || need <= 0) continue;
    // Never goes below zero: 3 held and 5 needed leaves 0, which is sent as a deletion, while 10
    // held and 4 needed leaves 6, sent as a changed count.
    const int left = std::max(item->Num - need, 0);
    if (left == 0) {
      change.addDel(sn);
      continue;
    }
    msg::DItemInfo& info = change.addMod();
    info.setSn(sn);
    info.setCount(left);
    info.setIsNew(item->IsNew);
    // The count of new pieces cannot exceed what remains: with 8 marked new and 6 left, it becomes
    // 6.
    info.setNewAmount(std::min(item->NewAmount, left));
  }
  if (!change.getDel().empty() || !change.getMod().empty()) SCItemHandler::OnSCItemChange(change);
}

// A forge or training camp also gets its production record, with formula 1 researched.
void AddProductionRecord(int buildingId, int gridId, int confId) {
  const auto row = ConfBuilding::Get(confId);
  if (!row) return;
  switch (static_cast<eBuildingType>(row->buildingClass)) {
    case eBuildingType::Forge: {
      const auto reply =
          GuideOfflineManager::GetSCBuildingCraft(buildingId, gridId, confId, eBuildingState::Idle);
      HomeModel::Instance().SetBuilding(*reply.getBuilding());
      CraftModel::Instance().SCBuildingCraft(reply);
      break;
    }
    case eBuildingType::TrainingCamp: {
      const auto reply =
          GuideOfflineManager::GetSCBuildingTrain(buildingId, gridId, confId, eBuildingState::Idle);
      HomeModel::Instance().SetBuilding(*reply.getBuilding());
      TrainModel::Instance().SCBuildingTrain(reply);
      break;
    }
    default: break;
  }
}

// The free finish of a production building: what it made is added, its timer runs out, and what
// it made is collected.
struct LocalFinish {
  Action add;
  msg::SCBuildingTimer timer;
  Action draw;
};

// Next has to come last. Both actions build their reply when they run, from the row of the current
// step, so moving on earlier would collect what the following step grants.
void FinishLocally(const LocalFinish& finish) {
  finish.add();
  msg::SCBuildingTimer timer = finish.timer;
  timer.setType(kProductionTimer);
  // Replaces the full production time that the timer was built with.
  timer.setLeftTime(0);
  SCBuildingHandler::SCBuildingTimerSucceed(timer);
  finish.draw();
  GuideManager::Instance().Next();
}

}  // namespace

// The flag alone is not enough: it stays set after the forced steps end, and from then on the
// second condition sends the features back to the server.
bool GuideOfflineManager::IsUseLocalData() const {
  HOTFIX_RETURN(this);
  return isOfflineGuide && GuideManager::Instance().IsForceGuide();
}

// The model serves the running session and the preferences survive a restart, from which
// RecoverInitGuideData puts the choice back.
void GuideOfflineManager::SetNameAndAvatar(const std::string& name, int avatarSn) {
  HOTFIX(this, name, avatarSn);
  PlayerModel::Instance().SetUserName(name);
  PlayerModel::Instance().SetUserImage(avatarSn);
  Preferences& preferences = Service<Preferences>();
  preferences.SetString(PlayerKey("Name"), name);
  preferences.SetInt(PlayerKey("AvatarSn"), avatarSn);
}

void GuideOfflineManager::GetSaveNameAndAvatar(std::string& name, int& avatarSn) const {
  HOTFIX(this, name, avatarSn);
  const Preferences& preferences = Service<Preferences>();
  name = preferences.GetString(PlayerKey("Name"));
  // Name and avatar fall back separately, so a saved name can be combined with the player's own
  // avatar.
  if (name.empty()) name = PlayerModel::Instance().Name();
  avatarSn = preferences.GetInt(PlayerKey("AvatarSn"));
  // Avatar numbers start at 1; anything lower counts as not chosen.
  if (avatarSn < 1) avatarSn = PlayerModel::Instance().ImageId();
}

void GuideOfflineManager::OnGuideComplete() {
  HOTFIX(this);
  std::string name;
  int avatarSn = 0;
  GetSaveNameAndAvatar(name, avatarSn);
  msg::CSComleteNewGuide request;
  request.setName(name);
  request.setAvatarSn(avatarSn);
  Net::Send(request, true);
}

// Relies on the order of the table: an upgrade row finds its building only if an earlier row has
// already placed it.
void GuideOfflineManager::RecoverInitGuideData(int nowId) {
  HOTFIX(this, nowId);
  for (const ConfGuideClient& row : ConfGuideClient::array()) {
    // The current step is included: with nowId 12, row 12 is applied and row 13 is not. Skipping
    // rather than stopping means the cut does not depend on the rows being sorted.
    if (row.sn > nowId) continue;
    // The row lists configuration, grid and building id, in that order, while AddBuildingData
    // wants the building id first.
    if (row.getBuilding.size() >= 3) {
      const int confId = row.getBuilding[0];
      const int gridId = row.getBuilding[1];
      const int buildingId = row.getBuilding[2];
      // Replayed buildings are placed finished, with no construction time to wait for.
      AddBuildingData(buildingId, confId, gridId, eBuildingState::Idle);
      AddProductionRecord(buildingId, gridId, confId);
    }
    // Holds the grid and the configuration to end on. The building keeps its id, and a grid
    // without a building is passed over.
    if (row.buildingLevelUp.size() >= 2) {
      if (const BuildingRecord building =
              HomeModel::Instance().GetBuildingByGId(row.buildingLevelUp[0])) {
        AddBuildingData(building->buildingId, row.buildingLevelUp[1], row.buildingLevelUp[0],
                        eBuildingState::Idle);
      }
    }
    // Reading and writing back looks circular, but it moves the saved choice into the player
    // model. If nothing was saved, the player's own values get saved.
    if (row.type == kOpenChangeName) {
      std::string name;
      int avatarSn = 0;
      GetSaveNameAndAvatar(name, avatarSn);
      SetNameAndAvatar(name, avatarSn);
    }
    RecoverData(row);
  }
  SummonModel::Instance().RequestSummonInfo();
  Net::Send(msg::CSNewPlayerBattle(), true);
}

// Buildings are left out on purpose: OnNext calls this too, and in live play they are made by the
// player's own actions.
void GuideOfflineManager::RecoverData(const ConfGuideClient& row) {
  HOTFIX(this, row);
  if (!row.getHero.empty() && !row.heroCodeId.empty()) {
    // The first id identifies this one hero, the second selects its configuration; CreateDHero
    // takes them in that order.
    HeroModel::Instance().AddLocalityData(CreateDHero(row.heroCodeId[0], row.getHero[0]));
  }
  if (row.heroGroup.size() >= 2) {
    if (const TeamPtr team = EditTeamNewModel::Instance().GetTeamData(kFirstTeam)) {
      // The second number of the row is the key and the first is the value, the reverse of their
      // order in the table.
      team->heroDict.Set(row.heroGroup[1], row.heroGroup[0]);
    }
  }
  if (row.heroLevelUpNum > 0) {
    ChangeHero(row.heroLevelUp, [&](msg::DHero& hero) { hero.setLevel(row.heroLevelUpNum); });
  }
  if (row.heroAdvanceNum > 0) {
    // Has to precede the change of rank below, or the cost would be reckoned from the rank already
    // reached.
    TakeAscensionMaterials(row.heroAdvance, row.heroAdvanceNum);
    ChangeHero(row.heroAdvance, [&](msg::DHero& hero) {
      hero.setRank(row.heroAdvanceNum);
      hero.setSkillLevel(kAscendedSkillLevel);
      // Ascension starts the level again. Since the level-up above runs first, a row that sets
      // level 20 and ascends the same hero leaves it at level 1.
      hero.setLevel(1);
      hero.setExp(0);
    });
    SCMissionHandler::OnSCMissionUpdate(GetSCMissionUpdate(kAscensionMission));
  }
  for (const int heroId : row.heroDeleteId) HeroModel::Instance().Remove(heroId);
  if (row.buildingResource.size() >= 2) {
    HomeModel::Instance().SetResourceBuilding(row.buildingResource[0], row.buildingResource[1]);
  }
  // Must come before RecountMissions, which counts the levels marked as passed.
  if (row.missionId > 0) WorldMapModel::Instance().SetPassLevel(row.missionId);
  SCAccountHandler::OnSCHumanUpdate(GetSCHumanUpdate(row.sn));
  RecountMissions();
}

// Collects all raised counts into one update, so the mission handler runs at most once per call.
void GuideOfflineManager::RecountMissions() {
  HOTFIX(this);
  msg::SCMissionUpdate update;
  for (const MissionPtr& mission : MissionModel::Instance().GetAllValues()) {
    if (!mission || !mission->ConfTask) continue;
    // What the server counted stands; the tutorial only adds to it.
    const int progress = LocalMissionProgress(*mission->ConfTask);
    // Counts only go up: with 5 recorded and 3 found locally nothing is sent, with 6 found the
    // mission is set to 6. Conditions that LocalMissionProgress does not know give 0 and so leave
    // a recorded count alone.
    if (progress <= mission->Progress) continue;
    msg::DMission record;
    record.setMissionSn(mission->MissionSn);
    record.setProgress(progress);
    update.addMod(record);
  }
  if (!update.getMod().empty()) SCMissionHandler::OnSCMissionUpdate(update);
}

// Reads the current id, so it must be called after the guide has moved to the new step.
void GuideOfflineManager::OnNext() {
  HOTFIX(this);
  if (const auto row = ConfGuideClient::Get(GuideManager::Instance().Id())) RecoverData(*row);
}

// SetNewPlayerBattle must have run first: without its list a lookup records nothing and asks the
// server instead.
void GuideOfflineManager::RecoverMapLevelGuideData() {
  HOTFIX(this);
  const int nowId = GuideManager::Instance().Id();
  for (const ConfGuideClient& row : ConfGuideClient::array()) {
    if (row.sn > nowId || row.missionId < 1) continue;
    if (const auto result = GetSCBattleResult(row.missionId)) {
      SCBattleHandler::SetBattleResultData(*result);
    }
  }
}

// Even empty lists count as received. An absent list means that no reply has come yet, and that
// difference decides whether GetSCBattleResult sends a request.
void GuideOfflineManager::SetNewPlayerBattle(std::vector<msg::DStageLevelBattle> info,
                                             std::vector<msg::SCBattleResult> results) {
  HOTFIX(this, info, results);
  battleList = std::move(info);
  battleResultList = std::move(results);
}

std::optional<msg::SCStageLevelBattle> GuideOfflineManager::GetSCStageLevelBattle(int teamId,
                                                                                  int levelId) {
  HOTFIX_RETURN(this, teamId, levelId);
  if (!battleList) {
    RequestBattleData();
    return std::nullopt;
  }
  // Searches from the back, so the last entry for a level wins: with levels 101, 102, 101 a
  // request for 101 gets the third.
  const auto found = std::ranges::find_if(
      *battleList | std::views::reverse,
      [&](const msg::DStageLevelBattle& each) { return each.getLevelId() == levelId; });
  // A battle without its data is no battle: ask again rather than start one on nothing.
  if (found == std::ranges::rend(*battleList)) {
    LogError("offline tutorial: no battle data for level {}", levelId);
    RequestBattleData();
    return std::nullopt;
  }
  msg::SCStageLevelBattle reply;
  reply.setResult(true);
  reply.setTeamId(teamId);
  reply.setInfo(*found);
  return reply;
}

std::optional<msg::SCBattleResult> GuideOfflineManager::GetSCBattleResult(int levelId) {
  HOTFIX_RETURN(this, levelId);
  if (!battleResultList) {
    RequestBattleData();
    return std::nullopt;
  }
  const auto found = std::ranges::find_if(*battleResultList, [&](const msg::SCBattleResult& each) {
    return each.getTargetId() == levelId;
  });
  // The list has arrived but holds no result for this level, so nothing is requested again.
  if (found == battleResultList->end()) return std::nullopt;
  return *found;
}

// The record's own id is the grid, not the building id; mixing up the two integers would still
// compile.
void GuideOfflineManager::AddBuildingData(int buildingId, int confid, int gridID,
                                          eBuildingState state) {
  HOTFIX(this, buildingId, confid, gridID, state);
  msg::DCommonBuilding building;
  building.setId(gridID);
  building.setBuildingId(buildingId);
  building.setConfId(confid);
  building.setStatus(static_cast<int>(state));
  const BuildingRecord record = HomeModel::Instance().SetBuilding(building);
  Notify(ApplicationCMD::SET_BUILDING, record);
}

void GuideOfflineManager::CreateBuilding(int confID, int gridID) {
  HOTFIX(this, confID, gridID);
  const auto step = ConfGuideClient::Get(GuideManager::Instance().Id());
  const auto row = ConfBuilding::Get(confID);
  // Without the step's building there is no id to give it, and two such would share one.
  if (!step || step->getBuilding.size() < 3 || !row) {
    LogError("offline tutorial: step {} builds nothing", GuideManager::Instance().Id());
    TipManager::ShowErrorTip("guide_build_failed_tips");
    return;
  }
  const int tableConfId = step->getBuilding[0];
  const int buildingId = step->getBuilding[2];
  AddBuildingData(buildingId, confID, gridID, eBuildingState::Construct);
  // The queue must be filled before SetBuildingTime, which is handed that same queue. At time 1000
  // with an upgradeTime of 30, the construction ends at 1030.
  UpdateFreeQueue(kFreeQueue, buildingId, eBuildingState::Construct, Now() + row->upgradeTime, 0);
  HomeModel::Instance().SetBuildingTime(BuildQueueModel::Instance().freeQueue);
  SCBuildingHandler::OnSCBuyBuildingSuccess(buildingId);
  AddProductionRecord(buildingId, gridID, tableConfId);
}

// Only starts the clock. The row of the next level is put on the building later, by
// OnBuidlingUpgrade.
void GuideOfflineManager::UpgradeBuilding(int confid, int buildingId) {
  HOTFIX(this, confid, buildingId);
  const auto row = ConfBuilding::Get(confid);
  // An unknown configuration gives an end time of now, where CreateBuilding gives up instead.
  UpdateFreeQueue(kFreeQueue, buildingId, eBuildingState::Upgrade,
                  Now() + (row ? row->upgradeTime : 0), 0);
  HomeModel::Instance().SetBuildingTime(BuildQueueModel::Instance().freeQueue);
  SCBuildingHandler::SCUpgradeBuildingResultSucceed(buildingId);
}

// Returns the row the building now stands on, or null when nothing was changed.
const ConfBuilding* GuideOfflineManager::OnBuidlingUpgrade(int buildingId, eBuildingState state) {
  HOTFIX_RETURN(this, buildingId, state);
  const BuildingRecord building = HomeModel::Instance().GetBuildingByBId(buildingId);
  if (!building || !building->config) return nullptr;
  // An upgrade ends on the next level's row; a construction on the row it was built with.
  const int nextSn = building->State == eBuildingState::Construct ? building->config->sn
                                                                  : building->config->nextLevelSn;
  // A building with no further level has no such row; it is left untouched, because this check
  // comes before the first write.
  const auto row = ConfBuilding::Get(nextSn);
  if (!row) {
    LogError("offline tutorial: building {} has no row to finish on", buildingId);
    return nullptr;
  }
  building->buildingType = static_cast<eBuildingType>(row->buildingClass);
  building->config = row;
  building->level = row->level;
  // Overwritten only now, since the old state was needed above to tell a construction from an
  // upgrade.
  building->State = state;
  Notify(ApplicationCMD::SET_BUILDING, building);
  // Uses the level just reached, so the new area opens together with the upgrade.
  if (building->buildingType == eBuildingType::Stronghold) {
    HomeGridLockModel::Instance().SetUnlockArea(row->level);
  }
  return row.Get();
}

void GuideOfflineManager::UpdateFreeQueue(int queueId, int buildingId, eBuildingState state,
                                          int endTime, int lifeTime) {
  HOTFIX(this, queueId, buildingId, state, endTime, lifeTime);
  // There is one free queue and every field is replaced, so starting another operation overwrites
  // the previous one.
  BuildQueueData& queue = BuildQueueModel::Instance().freeQueue;
  queue.queueId = queueId;
  queue.buildingId = buildingId;
  queue.queueState = state;
  queue.endTime = endTime;
  queue.lifeTime = lifeTime;
}

void GuideOfflineManager::StartTrainLocally(int buildingId, int trainId) {
  HOTFIX(nullptr, buildingId, trainId);
  SCBuildingHandler::SCBuildingTimerSucceed(GetSCBuildingTimer(buildingId, trainId));
}

void GuideOfflineManager::StartCraftLocally(int buildingId, int craftId) {
  HOTFIX(nullptr, buildingId, craftId);
  SCBuildingHandler::SCBuildingTimerSucceed(GetSCCraftBuildingTimer(buildingId, craftId));
}

// The building id is captured by value because the actions run later, inside FinishLocally. The
// formula only serves to build a valid timer, as its time is set to 0 there.
void GuideOfflineManager::FinishTrainLocally(int buildingId) {
  HOTFIX(nullptr, buildingId);
  FinishLocally({{Owner::Forever(),
                  [=] { TrainModel::Instance().SCTrainAddHero(GetSCTrainAddHero(buildingId)); }},
                 GetSCBuildingTimer(buildingId, kFirstFormula),
                 {Owner::Forever(), [=] {
                    TrainModel::Instance().SCTrainDrawHero(GetSCTrainDrawHero(buildingId));
                  }}});
}

// Same sequence as for training, with the item of the current step in place of its hero.
void GuideOfflineManager::FinishCraftLocally(int buildingId) {
  HOTFIX(nullptr, buildingId);
  FinishLocally({{Owner::Forever(),
                  [=] { CraftModel::Instance().SCCraftAddItem(GetSCCraftAddItem(buildingId)); }},
                 GetSCCraftBuildingTimer(buildingId, kFirstFormula),
                 {Owner::Forever(), [=] {
                    CraftModel::Instance().SetCraftDrawItem(GetSCCraftDrawItem(buildingId));
                  }}});
}

// Resets to absent rather than empty, so the next lookup asks the server again. The offline flag
// is kept, as each login sets it anew.
void GuideOfflineManager::Clear() {
  HOTFIX(this);
  battleList.reset();
  battleResultList.reset();
}
