#include "battle/model/battle_server_model.h"

#include "hotupdate/script.h"
#include "protocol/campaign.pb.h"
#include "protocol/league_war.pb.h"

int BattleServerModel::GetGuid() {
  ident = IDGenerator4RequestBattleStart::GenerateID();
  return ident;
}

void BattleServerModel::SCStageLevelBattle(const msg::SCStageLevelBattle& reply) {
  RunSlot("BattleServerModel.SCStageLevelBattle", reply);
}

void BattleServerModel::SCLeagueWarBattle(const msg::SCLeagueWarBattle& reply) {
  RunSlot("BattleServerModel.SCLeagueWarBattle", reply);
}

void BattleServerModel::SendBattleDataLocal(const std::string& token) {
  RunSlot("BattleServerModel.SendBattleDataLocal", token);
}

int BattleServerModel::TitanLevelId() const {
  const auto level = RunSlot("BattleServerModel.TitanLevelId");
  return level ? FromScript<int>(*level) : 0;
}
