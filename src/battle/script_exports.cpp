#include "battle/script_exports.h"

#include "battle/model/battle_log_model.h"
#include "battle/model/battle_log_report.h"
#include "battle/model/battle_manager.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/raids_model.h"
#include "battle/params.h"
#include "engine/system/app_folders.h"
#include "hotupdate/expose_field.h"
#include "protocol/battle.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/race_balance.pb.h"
#include "protocol/raid_contest.pb.h"

namespace {

void ExposeTeamRecord() {
  ExposeMethod("teamId", &TeamData::teamId);
  ExposeMethod("TeamName", &TeamData::TeamName);
  ExposeMethod("itemList", &TeamData::itemList);
  ExposeMethod("GetHeroData", &TeamData::GetHeroData);
  ExposeMethod("GetTroopData", &TeamData::GetTroopData);
  ExposeMethod("GetArtifactData", &TeamData::GetArtifactData);
  ExposeMethod("GetBalanceHeroData", &TeamData::GetBalanceHeroData);
  ExposeMethod("GetBalanceTroopData", &TeamData::GetBalanceTroopData);
  ExposeMethod("GetBalanceArtifactData", &TeamData::GetBalanceArtifactData);
  ExposeMethod("GetTeamCostAndPower", &TeamData::GetTeamCostAndPower);
  ExposeMethod("GetBalanceTeamCostAndPower", &TeamData::GetBalanceTeamCostAndPower);
  ExposeMethod("TeamHeroIsEmpty", &TeamData::TeamHeroIsEmpty);
  ExposeMethod("TeamHeroIsFull", &TeamData::TeamHeroIsFull);
  ExposeMethod("IsContainHero", &TeamData::IsContainHero);
  ExposeMethod("cost", &TeamTotals::cost);
  ExposeMethod("power", &TeamTotals::power);
  ExposeMethod("OpenEditTeamType", &EditTeamParamMain::OpenEditTeamType);
  ExposeMethod("CombatLevelsID", &EditTeamParamMain::CombatLevelsID);
  ExposeMethod("teamId", &EditTeamParamMain::teamId);
  ExposeMethod("isFillItem", &EditTeamParamMain::isFillItem);
  ExposeMethod("Data", &EditTeamParamMain::Data);
}

void ExposeTeamModel() {
  Expose("EditTeamNewModel.normalTeamList", &EditTeamNewModel::normalTeamList);
  Expose("EditTeamNewModel.mineWarTeamList", &EditTeamNewModel::mineWarTeamList);
  Expose("EditTeamNewModel.GetTeamData", &EditTeamNewModel::GetTeamData);
  Expose("EditTeamNewModel.GetDefTeamData", &EditTeamNewModel::GetDefTeamData);
  Expose("EditTeamNewModel.GetShowTeamData", &EditTeamNewModel::GetShowTeamData);
  Expose("EditTeamNewModel.GetEditTeamData", &EditTeamNewModel::GetEditTeamData);
  Expose("EditTeamNewModel.IsEditTeam", &EditTeamNewModel::IsEditTeam);
  Expose("EditTeamNewModel.DeleteEditTeamData", &EditTeamNewModel::DeleteEditTeamData);
  Expose("EditTeamNewModel.CancelEditTeamOperate", &EditTeamNewModel::CancelEditTeamOperate);
  Expose("EditTeamNewModel.CheckTeamInvalidHeroAndTroop",
         &EditTeamNewModel::CheckTeamInvalidHeroAndTroop);
  Expose("EditTeamNewModel.CSSaveTeam", &EditTeamNewModel::CSSaveTeam);
  Expose("EditTeamNewModel.DefendTeamId", &EditTeamNewModel::DefendTeamId);
  Expose("EditTeamNewModel.LastPveAttackTeamId", &EditTeamNewModel::LastPveAttackTeamId);
  Expose("EditTeamNewModel.LastPvpAttackTeamId", &EditTeamNewModel::LastPvpAttackTeamId);
  Expose("EditTeamNewModel.LastTitanAttackTeamId", &EditTeamNewModel::LastTitanAttackTeamId);
  Expose("EditTeamNewModel.SetLastPveAttackTeamId", &EditTeamNewModel::SetLastPveAttackTeamId);
  Expose("EditTeamNewModel.SetLastPvpAttackTeamId", &EditTeamNewModel::SetLastPvpAttackTeamId);
  Expose("EditTeamNewModel.SetLastTitanAttackTeamId", &EditTeamNewModel::SetLastTitanAttackTeamId);
  Expose("EditTeamNewModel.SetTeamHeroInfo", &EditTeamNewModel::SetTeamHeroInfo);
  Expose("EditTeamNewModel.SetTeamTroopInfo", &EditTeamNewModel::SetTeamTroopInfo);
  Expose("EditTeamNewModel.SetTeamArtifactInfo", &EditTeamNewModel::SetTeamArtifactInfo);
  Expose("EditTeamNewModel.SwitchTroopInfo", &EditTeamNewModel::SwitchTroopInfo);
  Expose("EditTeamNewModel.SwitchArtifactInfo", &EditTeamNewModel::SwitchArtifactInfo);
  Expose("EditTeamNewModel.SetTeamItemInfo", &EditTeamNewModel::SetTeamItemInfo);
  Expose("EditTeamNewModel.SetTeamName", &EditTeamNewModel::SetTeamName);
  Expose("EditTeamNewModel.FillItem", &EditTeamNewModel::FillItem);
  Expose("EditTeamNewModel.AutoFillHeroAndTroop", &EditTeamNewModel::AutoFillHeroAndTroop);
  Expose("EditTeamNewModel.GetTeamCostIsExceed", &EditTeamNewModel::GetTeamCostIsExceed);
  Expose("EditTeamNewModel.GetBalanceTeamCostIsExceed",
         &EditTeamNewModel::GetBalanceTeamCostIsExceed);
  Expose("EditTeamNewModel.GetHeroInTeamList", &EditTeamNewModel::GetHeroInTeamList);
  Expose("EditTeamNewModel.GetTroopInTeamList", &EditTeamNewModel::GetTroopInTeamList);
  Expose("EditTeamNewModel.GetArtifactInTeamList", &EditTeamNewModel::GetArtifactInTeamList);
  Expose("EditTeamNewModel.GetTeamFamiy", &EditTeamNewModel::GetTeamFamiy);
  Expose("EditTeamNewModel.GetAllianceWarTeamName", &EditTeamNewModel::GetAllianceWarTeamName);
  Expose("EditTeamNewModel.GetOptimalMineWarTeamId", &EditTeamNewModel::GetOptimalMineWarTeamId);
  Expose("EditTeamNewModel.SetQuestChampionEventTeamUsedHero",
         &EditTeamNewModel::SetQuestChampionEventTeamUsedHero);
  Expose("EditTeamNewModel.GetBalanceSameRelationTroops",
         &EditTeamNewModel::GetBalanceSameRelationTroops);
  Expose("EditTeamNewModel.GetBalanceSameRelationArtifact",
         &EditTeamNewModel::GetBalanceSameRelationArtifact);
  ExposeField("EditTeamNewModel.OperateTeamId", &EditTeamNewModel::OperateTeamId);
  ExposeField("EditTeamNewModel.OperatePosition", &EditTeamNewModel::OperatePosition);
  ExposeField("EditTeamNewModel.OperateDataId", &EditTeamNewModel::OperateDataId);
  ExposeField("EditTeamNewModel.TempDefendTeamId", &EditTeamNewModel::TempDefendTeamId);
  ExposeField("EditTeamNewModel.curMineWarSelectId", &EditTeamNewModel::curMineWarSelectId);
  Expose("EditTeamNewModel.SetQuestSuperElementTeamUsedHero",
         [](const std::vector<int>& heroes, const std::vector<int>& times) {
           std::map<int, int> uses;
           for (size_t i = 0; i < heroes.size(); ++i) uses[heroes[i]] = times.at(i);
           EditTeamNewModel::Instance().SetQuestSuperElementTeamUsedHero(std::move(uses));
         });
}

void ExposeBattleServices() {
  ExposeField("BattleManager.IsInBattle", &BattleManager::IsInBattle);
  ExposeField("BattleManager.isFledBattle", &BattleManager::isFledBattle);
  ExposeField("BattleManager.IsGemRevive", &BattleManager::IsGemRevive);
  Expose("BattlePingManager.SendBattlePing", &BattlePingManager::SendBattlePing);
  Expose("BattleLogModel.OnSCBattleLogUpdate", &BattleLogModel::OnSCBattleLogUpdate);
  Expose("BattleLogReport.AddListener", &BattleLogReport::AddListener);
  Expose("BattleLogReport.RemoveListener", &BattleLogReport::RemoveListener);
  Expose("BattleLogReport.LoggerCallBack", &BattleLogReport::LoggerCallBack);
  // Scripts have no files of their own, so they do not choose the folder.
  Expose("BattleLogReport.OnBattleStartReadyLogger",
         [] { BattleLogReport::OnBattleStartReadyLogger(Service<AppFolders>().Data()); });
}

void ExposeContests() {
  ExposeField("RaidsModel.mSCRaidContestInit", &RaidsModel::mSCRaidContestInit);
  ExposeField("RaidsModel.result", &RaidsModel::result);
  ExposeField("RaidsModel.errorCode", &RaidsModel::errorCode);
  ExposeField("RaidsModel.dMatchInfo", &RaidsModel::dMatchInfo);
  ExposeField("RaidsModel.IsRankLootCheckPlayerInfo", &RaidsModel::IsRankLootCheckPlayerInfo);
  ExposeField("RaidsModel.IsTournamentLogCheckPlayerInfo",
              &RaidsModel::IsTournamentLogCheckPlayerInfo);
  ExposeField("RaidsModel.IsTournamentReadyCheckPlayerInfo",
              &RaidsModel::IsTournamentReadyCheckPlayerInfo);
  ExposeField("RaidsBalanceModel.mSCRaceBalanceInit", &RaidsBalanceModel::mSCRaceBalanceInit);
}

}  // namespace

void ExposeBattleToScripts() {
  ExposeTeamRecord();
  ExposeTeamModel();
  ExposeBattleServices();
  ExposeContests();
}
