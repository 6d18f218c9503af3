// The replies that the server would have sent during the first tutorial, built from the step's
// row. They change no model: the caller hands each to the routine its real reply reaches.

#include <algorithm>

#include "campaign/model/mission_model.h"
#include "campaign/model/world_map_model.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_level_info.h"
#include "config/tables/conf_task.h"
#include "config/tables/conf_trainning_formula.h"
#include "engine/base/log.h"
#include "guide/model/guide_manager.h"
#include "guide/offline/guide_offline_manager.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"

namespace {

// Progress that a mission without a task row is given.
constexpr int kDefaultProgress = 2;
// Gems of a claim whose drop has no row.
constexpr int kDefaultGems = 2;
// Production, as against research.
constexpr int kProductionTimer = 2;
// Formula times are in seconds, timers in milliseconds.
constexpr int kMillisecondsPerSecond = 1000;

// These are the numbers used in the rows' getResType, counted on from 1, so food is 2 and exp is
// 5. Inserting a name in the middle would shift the meaning of the table.
enum ResType { kGem = 1, kFood, kIron, kRecruit, kExp };

// The result depends on the moment of the call and is null when the current id has no row, so each
// caller checks it.
Ptr<const ConfGuideClient> CurrentRow() {
  return ConfGuideClient::Get(GuideManager::Instance().Id());
}

// The lists may hold more than one entry, but only the first is granted.
std::optional<int> First(const std::vector<int>& list) {
  if (list.empty()) return std::nullopt;
  return list.front();
}

// The hero that the current step grants, if its row names one.
std::optional<int> GrantedHero() {
  // A missing row and an empty list are treated alike: both log and grant no hero.
  const auto row = CurrentRow();
  const std::optional<int> hero = row ? First(row->getHero) : std::nullopt;
  if (!hero) LogError("策划没有配置可训练领取的英雄");
  return hero;
}

// The item and count that the current step's forge makes. Nothing, and no log, without a row.
std::optional<std::pair<int, int>> GrantedItem() {
  const auto row = CurrentRow();
  if (!row) return std::nullopt;
  // Item and count sit in two parallel lists, so one without the other is useless and grants
  // nothing.
  if (row->getItemId.empty() || row->getItemNum.empty()) {
    LogError("没有配置制造可获得道具");
    return std::nullopt;
  }
  return std::pair(row->getItemId.front(), row->getItemNum.front());
}

// Training and crafting replies differ in type only. Any Reply works that offers mutableBuilding
// and addUnlockIds.
template <class Reply>
Reply BuildingReply(int buildingId, int gridId, int confID, eBuildingState status) {
  Reply reply;
  msg::DCommonBuilding& building = reply.mutableBuilding();
  building.setId(gridId);
  building.setBuildingId(buildingId);
  building.setConfId(confID);
  // An unknown configuration still gives a reply, only without a type id.
  if (const auto row = ConfBuilding::Get(confID)) {
    building.setTypeId(row->buildingClass);
  } else {
    LogError("offline tutorial: no building row {}", confID);
  }
  building.setStatus(static_cast<int>(status));
  reply.addUnlockIds(1);
  return reply;
}

template <class Formula>
msg::SCBuildingTimer ProductionTimer(int buildingId, int formulaId) {
  msg::SCBuildingTimer timer;
  timer.setId(buildingId);
  timer.setType(kProductionTimer);
  timer.setBuildId(formulaId);
  if (const auto row = Formula::Get(formulaId)) {
    // Widened before the multiplication: 30 seconds become 30000, but 3,000,000 seconds become
    // 3,000,000,000, more than a 32-bit int can hold.
    timer.setLeftTime(int64_t{row->produceCostTime} * kMillisecondsPerSecond);
  } else {
    // The timer is still returned, with its remaining time never set.
    LogError("offline tutorial: no formula row {}", formulaId);
  }
  return timer;
}

msg::DMission Mission(int missionSn, int progress) {
  msg::DMission mission;
  mission.setMissionSn(missionSn);
  mission.setProgress(progress);
  return mission;
}

}  // namespace

msg::SCHumanUpdate GuideOfflineManager::GetSCHumanUpdate(int guideId) {
  HOTFIX_RETURN(nullptr, guideId);
  msg::SCHumanUpdate update;
  msg::DHuman& human = update.mutableHuman();
  const auto row = ConfGuideClient::Get(guideId);
  // Most callers need not check for this: the update then holds a human record with no field set.
  // RecoverData sends every step through here, including those that grant nothing.
  if (!row || row->getResType.empty() || row->getResNumber.empty()) return update;
  SetResource(human, row->getResType.front(), row->getResNumber.front());
  return update;
}

// The amount is a new value and not a gain: type 2 with 500 sets food to 500, whatever it was.
// This is what lets a step be replayed without adding its resources twice.
void GuideOfflineManager::SetResource(msg::DHuman& human, int type, int64_t amount) {
  HOTFIX(nullptr, human, type, amount);
  switch (type) {
    case kGem: human.setDiamond(amount); break;
    case kFood: human.setFood(amount); break;
    case kIron: human.setIron(amount); break;
    case kRecruit: human.setRecruit(amount); break;
    // Exp is a 32-bit field, unlike the amount, so values above 2,147,483,647 do not fit.
    case kExp: human.setExp(static_cast<int32_t>(amount)); break;
    default: break;
  }
}

msg::SCSummonHero GuideOfflineManager::GetSCSummonHero(int guideId) {
  HOTFIX_RETURN(nullptr, guideId);
  msg::SCSummonHero reply;
  // The one result is added before the row is looked up, so a step without a hero still answers
  // with an entry, only without a hero id.
  msg::DBonus& bonus = reply.addResult();
  bonus.setType(0);
  bonus.setAmount(0);
  const auto row = ConfGuideClient::Get(guideId);
  if (const std::optional<int> hero = row ? First(row->getHero) : std::nullopt) {
    // The hero's configuration id travels in amountType; the amount itself stays 0.
    bonus.setAmountType(*hero);
  } else {
    LogError("引导表guide：{}：没有配置获得英雄ID", guideId);
  }
  reply.setFreeSummonTime(0);
  reply.setSpecWeight(false);
  return reply;
}

msg::SCBuildingTrain GuideOfflineManager::GetSCBuildingTrain(int buildingId, int gridId, int confID,
                                                             eBuildingState status) {
  HOTFIX_RETURN(nullptr, buildingId, gridId, confID, status);
  return BuildingReply<msg::SCBuildingTrain>(buildingId, gridId, confID, status);
}

msg::SCBuildingCraft GuideOfflineManager::GetSCBuildingCraft(int buildingId, int gridId, int confID,
                                                             eBuildingState status) {
  HOTFIX_RETURN(nullptr, buildingId, gridId, confID, status);
  return BuildingReply<msg::SCBuildingCraft>(buildingId, gridId, confID, status);
}

// Names the same hero as GetSCTrainDrawHero as long as the step does not change between the two
// calls.
msg::SCTrainAddHero GuideOfflineManager::GetSCTrainAddHero(int buildingId) {
  HOTFIX_RETURN(nullptr, buildingId);
  msg::SCTrainAddHero push;
  push.setBuildingId(buildingId);
  if (const std::optional<int> hero = GrantedHero()) push.addHeroIds(*hero);
  return push;
}

msg::SCTrainDrawHero GuideOfflineManager::GetSCTrainDrawHero(int buildingId) {
  HOTFIX_RETURN(nullptr, buildingId);
  msg::SCTrainDrawHero reply;
  // Reports success even when the step grants no hero; the hero list is then empty.
  reply.setSuccess(true);
  reply.setBuildingId(buildingId);
  if (const std::optional<int> hero = GrantedHero()) reply.addHeroIds(*hero);
  return reply;
}

msg::SCBuildingTimer GuideOfflineManager::GetSCBuildingTimer(int buildingId, int trainId) {
  HOTFIX_RETURN(nullptr, buildingId, trainId);
  return ProductionTimer<ConfTrainningFormula>(buildingId, trainId);
}

msg::SCBuildingTimer GuideOfflineManager::GetSCCraftBuildingTimer(int buildingId, int craftId) {
  HOTFIX_RETURN(nullptr, buildingId, craftId);
  return ProductionTimer<ConfCraftFormula>(buildingId, craftId);
}

// Without a granted item the push still names the building and leaves item and count unset.
msg::SCCraftAddItem GuideOfflineManager::GetSCCraftAddItem(int buildingId) {
  HOTFIX_RETURN(nullptr, buildingId);
  msg::SCCraftAddItem push;
  push.setBuildingId(buildingId);
  if (const auto item = GrantedItem()) {
    push.setItemId(item->first);
    push.setItemCount(item->second);
  }
  return push;
}

msg::SCCraftDrawItem GuideOfflineManager::GetSCCraftDrawItem(int buildingId) {
  HOTFIX_RETURN(nullptr, buildingId);
  msg::SCCraftDrawItem reply;
  reply.setSuccess(true);
  reply.setBuildingId(buildingId);
  // The same pair as in GetSCCraftAddItem, though the count goes into a field with another name.
  if (const auto item = GrantedItem()) {
    reply.setItemId(item->first);
    reply.setNum(item->second);
  }
  return reply;
}

// Works relative to the hero passed in: rank 1, skill 1, level 20 becomes rank 2, skill 2, level
// 1. Calling it twice on one record therefore ascends twice, unlike RecoverData, which writes
// fixed values.
msg::SCHeroUpgradeRank GuideOfflineManager::GetSCHeroUpgradeRank(msg::DHero& dHero) {
  HOTFIX_RETURN(nullptr, dHero);
  dHero.setRank(dHero.getRank() + 1);
  dHero.setSkillLevel(dHero.getSkillLevel() + 1);
  dHero.setExp(0);
  dHero.setLevel(1);
  msg::SCHeroUpgradeRank reply;
  reply.setResult(true);
  // Comes after the changes above, so that the reply carries the raised hero and not the old one.
  reply.setUpgradeHero(dHero);
  return reply;
}

// Gives the starting state on which the tutorial builds: level, rank and skill level 1, no exp,
// marked as new.
msg::DHero GuideOfflineManager::CreateDHero(int heroInstanceId, int confId) {
  HOTFIX_RETURN(nullptr, heroInstanceId, confId);
  msg::DHero hero;
  hero.setId(heroInstanceId);
  hero.setConfId(confId);
  hero.setLevel(1);
  hero.setRank(1);
  hero.setSkillLevel(1);
  hero.setIsNew(true);
  hero.setExp(0);
  hero.setLocked(false);
  return hero;
}

int GuideOfflineManager::LocalMissionProgress(const ConfTask& task) {
  HOTFIX_RETURN(nullptr, task);
  // The conditions of the task table, counted as the server counts them.
  constexpr int kPlayerLevel = 1;
  constexpr int kLevelsWon = 3;
  constexpr int kMainTask = 1;
  const WorldMapModel& map = WorldMapModel::Instance();
  const auto passed = [&](const ConfLevelInfo& level) { return map.IsPassLevel(level.sn); };
  switch (task.taskConditon) {
    case kPlayerLevel: return PlayerModel::Instance().Level();
    // Counts over the whole level table, with no regard to chapter or difficulty.
    case kLevelsWon: return static_cast<int>(std::ranges::count_if(ConfLevelInfo::array(), passed));
    case TaskCondition::kPassLevel: {
      // Any other task asks only about its own level, so its progress is 0 or 1.
      if (task.isFixed != kMainTask) return map.IsPassLevel(task.taskPara1) ? 1 : 0;
      // A main task counts the stages won of its level's chapter, up to that level.
      const auto target = ConfLevelInfo::Get(task.taskPara1);
      if (!target) return 0;
      // The difficulty must match too. If the target is stage 3 and stages 1 and 2 of its chapter
      // are passed, the result is 2; a pass of stage 4, or of stage 1 on another difficulty, adds
      // nothing.
      return static_cast<int>(std::ranges::count_if(ConfLevelInfo::array(), [&](const auto& level) {
        return level.chapter == target->chapter && level.difficult == target->difficult &&
               level.stage <= target->stage && passed(level);
      }));
    }
    // Zero never exceeds a recorded count, so RecountMissions leaves tasks with other conditions
    // as they are.
    default: return 0;
  }
}

msg::SCMissionComplete GuideOfflineManager::GetSCMissionComplete(int missionSn) {
  HOTFIX_RETURN(nullptr, missionSn);
  msg::SCMissionComplete reply;
  reply.setMissionSn(missionSn);
  const auto task = ConfTask::Get(missionSn);
  // The reward is found in two steps, from mission to task and from task to drop; an unknown
  // mission looks up drop 0.
  const auto drop = ConfDrops::Get(task ? task->dropID : 0);
  reply.mutableDropInfo().setDiamond(drop ? drop->gemMax : kDefaultGems);
  return reply;
}

msg::SCMissionUpdate GuideOfflineManager::GetCompleteSCMissionUpdate(int missionSn) {
  HOTFIX_RETURN(nullptr, missionSn);
  msg::SCMissionUpdate update;
  // The finished mission leaves the list in the same update that brings its successor: 21601 is
  // deleted and 21602 added.
  update.addDel(missionSn);
  // The tutorial's missions follow each other by number; one without a row is not handed out.
  if (ConfTask::Get(missionSn + 1)) {
    update.addAdd(Mission(missionSn + 1, kDefaultProgress));
  } else {
    // The deletion above still goes out, so the last mission of the chain simply disappears.
    LogError("offline tutorial: no mission follows {}", missionSn);
  }
  return update;
}

msg::SCMissionUpdate GuideOfflineManager::GetSCMissionUpdate(int missionSn) {
  HOTFIX_RETURN(nullptr, missionSn);
  msg::SCMissionUpdate update;
  const auto task = ConfTask::Get(missionSn);
  // Progress equal to the target marks the mission as fulfilled, 5 of 5 for a target of 5. It is
  // sent as a change, so the mission stays in the list until it is claimed.
  update.addMod(Mission(missionSn, task ? task->targetNum : kDefaultProgress));
  return update;
}
