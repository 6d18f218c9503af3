/*
 * Fills troop records from a protocol message, from an owned record for balance matches, or from a
 * bare sn. The two factories make an empty record and hand it to an initialiser, and all
 * initialisers end up in SetGrowth, which reads ConfTroops and so needs it set first. Only the
 * path from a message also looks up the level, bonus and evolution rows.
 */
#include "troops/model/troop_data.h"

#include "battle/model/balance_minimum.h"
#include "battle/model/edit_team_new_model.h"
#include "config/lookups/troop_rows.h"
#include "config/tables/conf_troops.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "protocol/troops.pb.h"
#include "script/hot_fix.h"

namespace {

constexpr int kLegendStar = 5;
constexpr int kPowerPerGrade = 10;

}  // namespace

TroopPtr TroopData::From(const msg::DTroop& troop) {
  HOTFIX_RETURN(nullptr, troop);
  auto data = std::make_shared<TroopData>();
  data->InitDataByDTroop(troop);
  return data;
}

TroopPtr TroopData::Preview(int sn, int level, int grade) {
  HOTFIX_RETURN(nullptr, sn, level, grade);
  auto data = std::make_shared<TroopData>();
  data->InitTroopDataBySnAndLevel(sn, level, grade);
  return data;
}

void TroopData::InitDataByDTroop(const msg::DTroop& troop) {
  HOTFIX(this, troop);
  DTroop = std::make_shared<msg::DTroop>(troop);
  ID = troop.getId();
  Exp = troop.getExp();
  IsLock = troop.getLocked();
  IsNew = troop.getIsNew();
  ConfTroops = ConfTroops::Get(troop.getConfId());
  if (!ConfTroops) return LogError("Troop {} is of the unknown kind {}", ID, troop.getConfId());

  SetGrowth(troop.getLevel(), troop.getGrade());
  ConfTroopsUpLevel = TroopLevelRow(*ConfTroops, Level);
  ConfBuffUp = TroopBonusRow(*ConfTroops, Level);
  ConfTroopsEvolve = TroopEvolveRow(*ConfTroops, GradeLevel);
}

void TroopData::CreateBalanceTroopData(const TroopData& owned) {
  HOTFIX(this, owned);
  // The changes go into a copy, so the owned record and its message stay as they are.
  msg::DTroop troop = *Ptr(owned.DTroop.get());
  troop.setExp(0);
  troop.setLevel(RaiseToMinimum(owned.Level, "BALANCE_ARMY_LEVEL_CRITERION", owned.Star));
  if (owned.Star == kLegendStar) {
    troop.setGrade(
        RaiseToMinimum(owned.GradeLevel, "BALANCE_ARMY_EVOLUTION_CRITERION", owned.Star));
  }
  InitDataByDTroop(troop);
  // The initialiser took the 0 from the message; the field gets the owned figure back, while
  // DTroop keeps the 0.
  Exp = owned.Exp;
}

void TroopData::InitTroopDataBySnAndLevel(int sn, int level, int grade) {
  HOTFIX(this, sn, level, grade);
  ConfTroops = ConfTroops::Get(sn);
  if (!ConfTroops) return LogError("InitTroopDataBySnAndLevel---ConfTroops.Get----{}", sn);
  ID = sn;
  SetGrowth(level, grade);
}

void TroopData::InitDataByListIDForAwardEmail(int sn, int level, int grade) {
  HOTFIX(this, sn, level, grade);
  const auto row = ConfTroops::Get(sn);
  if (!row) return LogError("InitTroopDataBySnAndLevelForAwardEmail---ConfTroops.Get----{}", sn);
  // A 4-star troop given grade 3 is set up at grade 0; from 5 stars on the grade counts. An
  // unknown sn has already returned above, leaving the record untouched.
  InitTroopDataBySnAndLevel(sn, level, row->star >= kLegendStar ? grade : 0);
}

int TroopData::TeamSort(const TroopData& troop) {
  HOTFIX_RETURN(nullptr, troop);
  const auto teams = EditTeamNewModel::Instance().GetTroopInTeamList(troop.ID, true);
  // A troop in no team gets the largest int, so an ascending sort puts it last.
  return teams.empty() ? std::numeric_limits<int>::max() : teams.front();
}

void TroopData::SetGrowth(int level, int grade) {
  HOTFIX(this, level, grade);
  Star = ConfTroops->star;
  Level = level;
  GradeLevel = grade;
  // A 5-star troop of grade 2 at level 30 has (5 + 2) * 10 + 30 = 100. The sum is taken in 64
  // bits, so it cannot wrap before it is narrowed.
  TeamPower = SaturateCast<int>((int64_t{Star} + grade) * kPowerPerGrade + level);
}

void TroopData::InitDataByListID(int sn, int level) {
  HOTFIX(this, sn, level);
  InitTroopDataBySnAndLevel(sn, level, 0);
}

void TroopData::ClearNewState() {
  HOTFIX(this);
  IsNew = false;
}
