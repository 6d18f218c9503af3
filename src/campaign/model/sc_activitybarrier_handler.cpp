/*
 * Registers the team and activity messages. Only the two team messages are bound to C++ functions
 * here; the activity types are registered without one, since the script layer runs those stages.
 */
#include "campaign/model/sc_activitybarrier_handler.h"

#include "battle/model/edit_team_new_model.h"
#include "heroes/model/hero_data_model.h"
#include "protocol/activity_stages.pb.h"
#include "protocol/babel_tower.pb.h"
#include "protocol/month_race.pb.h"
#include "protocol/teams.pb.h"
#include "protocol/world_boss.pb.h"
#include "script/hot_fix.h"

namespace {

// One update feeds two models, the team editor first and the hero data second. Both must receive
// it, or their views of the teams would differ.
void OnSCTeamUpdate(const msg::SCTeamUpdate& update) {
  EditTeamNewModel::Instance().SCTeamUpdate(update);
  HeroDataModel::Instance().SetSCTeamUpdate(update);
}

}  // namespace

void SCActivitybarrierHandler::Register() {
  HOTFIX(this);
  On(OnSCTeamUpdate);
  On(&EditTeamNewModel::SCSaveTeam);

  // From here on each call names just a message type. A type that needs C++ handling takes a
  // function, as the two calls above do.
  On<msg::SCActivityBarrierInit>();
  On<msg::SCActivityBarrierAdd>();
  On<msg::SCActivityBarrierDel>();
  On<msg::SCClearActivityNewStatus>();
  On<msg::SCStageLevelActivityBattle>();
  On<msg::SCActivityBarrierUpdate>();
  On<msg::SCMonthBattle>();
  On<msg::SCAllPassReward>();
  On<msg::SCMonthRanking>();
  On<msg::SCClearAllActivityNewStatus>();
  On<msg::SCMyMonthRanking>();
  On<msg::SCMonthReward>();
  On<msg::SCObtainMonthReward>();
  On<msg::SCHeroRecordUpdate>();
  On<msg::SCBabelTowerMainInfo>();
  On<msg::SCBabelSelectBuff>();
  On<msg::SCBabelRankInfo>();
  On<msg::SCSendSettlementUI>();
  On<msg::SCRankReward>();
  On<msg::SCBabelBattleStart>();
  On<msg::SCTowerBuff>();
  On<msg::SCBeginnerQuestBattle>();
  On<msg::SCWorldBossBattleStart>();
  On<msg::SCWorldBossMainInfo>();
  On<msg::SCGetWorldBossGlobalDamage>();
  On<msg::SCWorldBossSettlement>();
  On<msg::SCWorldBossRankInfo>();
  On<msg::SCSendWorldBossCountReward>();
  On<msg::SCCollectWorldBossReward>();
  On<msg::SCWorldBossEnergyUpdate>();
  On<msg::SCNewPveTakeBox>();
  On<msg::SCNewPveBattleStart>();
}
