/*
 * Lists the server messages that belong to battles and the raid contest, and says which have a C++
 * receiver. Messages registered with a lambda go straight to a model; those registered by type
 * alone name no C++ action here. The static functions at the end are entry points for battle
 * results and contain nothing but their script hook.
 */
#include "battle/model/battle_handlers.h"

#include "battle/model/battle_log_model.h"
#include "battle/model/raids_model.h"
#include "campaign/model/world_map_model.h"
#include "hotupdate/script.h"
#include "protocol/battle_result.pb.h"
#include "protocol/campaign.pb.h"
#include "protocol/league_boss.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/raid_contest.pb.h"
#include "protocol/teams.pb.h"
#include "script/hot_fix.h"

void SCBattleHandler::Register() {
  HOTFIX(this);
  // Each lambda fetches the model when a message arrives instead of capturing it, so registering
  // once is enough even if a model is cleared between sessions.
  On<msg::SCStageLevelInfoInit>(
      [](const auto& init) { WorldMapModel::Instance().SCStageLevelInfoInit(init); });
  On<msg::SCObtainChapterBoxReward>(
      [](const auto& reply) { WorldMapModel::Instance().SCObtainChapterBoxReward(reply); });
  On<msg::SCBattleLogInit>(
      [](const auto& init) { BattleLogModel::Instance().OnSCBattleLogInit(init); });
  On<msg::SCPvpBattleBoxUpdate>(
      [](const auto& update) { PvpBoxModel::Instance().SCPvpBattleBoxUpdate(update); });

  // Registered without an action of their own. Leaving one out would leave its message type
  // unknown to this handler.
  On<msg::SCPvpBattle>();
  On<msg::SCPvpMatch>();
  On<msg::SCPvpMatchResult>();
  On<msg::SCPvpRematch>();
  On<msg::SCPvpRebattle>();
  On<msg::SCStageLevelBattle>();
  On<msg::SCSweepStageLevel>();
  On<msg::SCBattleResult>();
  On<msg::SCResurrectBattle>();
  On<msg::SCBattleLogUpdate>();
  On<msg::SCGetBattleLog>();
  On<msg::SCOpenPvpBattleBox>();
  On<msg::SCLastbattleTeam>();
  On<msg::SCLeagueBossBattle>();
  On<msg::SCUseBattleEnergy>();
  On<msg::SCBattleValidate>();
  On<msg::SCBattleValidateResult>();
}

void SCRaidContestHandler::Register() {
  HOTFIX(this);
  On<msg::SCRaidContestInit>();
  On<msg::SCRaidContestUpdate>();
  On<msg::SCRaidContestLogUpdate>();
  On<msg::SCRaidContestSignUpResult>();
  On<msg::SCRaidContestMatchResult>();
  On<msg::SCRaidContestBattle>();
  On<msg::SCRaidContestBuyFailure>();
  On<msg::SCRaidContestGainRankReward>();
  On<msg::SCRaidContestRanking>();
}

// Called directly rather than through a registered message. As it is static, it passes nullptr
// where member functions pass this to the hook.
void SCBattleHandler::SetBattleResultData(const msg::SCBattleResult& battleResult) {
  HOTFIX(nullptr, battleResult);
}

void SCBattleHandler::SCBattleResultSucceed(const msg::SCBattleResult& reply) {
  HOTFIX(nullptr, reply);
}

void SCBattleHandler::OnSCPvpBattleResult(const msg::SCBattleResult& reply) {
  HOTFIX(nullptr, reply);
}

void SCBattleHandler::OnSCStageLevelBattleResult(const msg::SCBattleResult& reply) {
  HOTFIX(nullptr, reply);
}
