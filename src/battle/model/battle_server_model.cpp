/*
 * Passes the entries around a battle on to the script layer and numbers the start requests; the
 * plain bodies give the results that hold without a script.
 */
#include "battle/model/battle_server_model.h"

#include "hotupdate/script.h"
#include "protocol/campaign.pb.h"
#include "protocol/league_war.pb.h"
#include "script/hot_fix.h"

int BattleServerModel::GetGuid() {
  HOTFIX_RETURN(this);
  // Kept as well as returned, so the number of the latest request can still be read afterwards.
  ident = IDGenerator4RequestBattleStart::GenerateID();
  return ident;
}

void BattleServerModel::SCStageLevelBattle(const msg::SCStageLevelBattle& reply) {
  HOTFIX(this, reply);
}

void BattleServerModel::SCLeagueWarBattle(const msg::SCLeagueWarBattle& reply) {
  HOTFIX(this, reply);
}

void BattleServerModel::SendBattleDataLocal(const std::string& token) { HOTFIX(this, token); }

int BattleServerModel::TitanLevelId() const {
  HOTFIX_RETURN(this);
  return 0;
}

int IDGenerator4RequestBattleStart::GenerateID() {
  HOTFIX_RETURN(nullptr);
  return index++;
}

void IDGenerator4RequestBattleStart::Reset() {
  HOTFIX(nullptr);
  // Numbers given out before a reset come up again after it.
  index = 0;
}
