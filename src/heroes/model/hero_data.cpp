/*
 * Turns a server record, or just a kind number, into a hero ready to show. Filling starts with
 * Adopt, which stores the record and looks up its ConfHero row; the later steps dereference that
 * row, so InitData and InitDataBySn stop when it is missing. Owned heroes, balance copies and
 * other players' heroes then go through Derive, while a preview takes a shorter path that leaves
 * talents and evolution out of its stats. BaseStats reads HeroLevel rather than the record, so on
 * both paths the level must be set before the stats.
 */
#include "heroes/model/hero_data.h"

#include "artifacts/model/artifact_data.h"
#include "battle/model/balance_minimum.h"
#include "battle/model/battle_utils.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/raids_model.h"
#include "config/config_extend.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_evolve.h"
#include "config/tables/conf_hero_upgrade.h"
#include "config/tables/conf_talent_class_relation.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "heroes/model/talent_model.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "troops/model/troop_data.h"

namespace {

constexpr int kSuperElementFamily = 12;
constexpr int kLowestEvolvingStar = 4;
// Talent rates come in hundredths of a percent: 1550 units are 15 whole percent, and the integer
// division drops the rest.
constexpr int kTalentRateUnitsPerPercent = 100;

// The flat part is added after the percentage and is not scaled by it. With base 250, flat 30 and
// percent 115, 250 * 115 / 100 gives 287, and the result is 317. The 64-bit fields keep the
// product from overflowing an int, and the sum is saturated on the way back.
struct StatBonus {
  int ApplyTo(int base) const {
    HOTFIX_RETURN(this, base);
    return SaturateCast<int>(flat + base * percent / 100);
  }

  int64_t flat = 0;
  // 100 is the neutral value: a bonus that nobody touches returns the base unchanged.
  int64_t percent = 100;
};

// Break-throughs and talents are left behind, and the rest is raised to the minimums of the star.
msg::DHero Balanced(const msg::DHero& owned, const ConfHero& row) {
  // Starts from an empty message, not from a copy, so whatever is not set below stays at its
  // default.
  msg::DHero hero;
  hero.setId(owned.getId());
  hero.setConfId(owned.getConfId());
  hero.setExp(0);
  hero.setLocked(owned.getLocked());
  if (owned.isNewSpecified()) hero.setIsNew(owned.getIsNew());
  if (owned.gradeSpecified()) hero.setGrade(owned.getGrade());

  hero.setRank(RaiseToMinimum(owned.getRank(), "BALANCE_HERO_CLASS_CRITERION", row.star));
  hero.setLevel(RaiseToMinimum(owned.getLevel(), "BALANCE_HERO_LEVEL_CRITERION", row.star));
  // Below this star the grade copied above stands as it is; from it on, the raised grade replaces
  // it.
  if (row.star >= kLowestEvolvingStar) {
    hero.setGrade(RaiseToMinimum(owned.getGrade(), "BALANCE_HERO_EVOLUTION_CRITERION", row.star));
  }
  hero.setSkillLevel(IsBalancedStar(row.star) ? RaiseToMinimum(owned.getSkillLevel(),
                                                               "BALANCE_HERO_SKILL_LEVEL_CRITERION")
                                              : owned.getSkillLevel());
  // The copy gets at most one talent, found through the class and star, whatever the owned hero
  // has learned.
  if (const auto tree = TalentClassRow(row.heroClass, row.star)) {
    hero.addTalents(BalanceTalentId(tree->talentGridId));
  }
  return hero;
}

}  // namespace

// The result is not null for an unknown kind, so callers have to test its ConfHero before they use
// the rest.
HeroPtr HeroData::From(const msg::DHero& hero) {
  HOTFIX_RETURN(nullptr, hero);
  auto data = std::make_shared<HeroData>();
  data->InitData(hero);
  return data;
}

HeroPtr HeroData::Preview(int sn, int level, int rank, int grade) {
  HOTFIX_RETURN(nullptr, sn, level, rank, grade);
  auto data = std::make_shared<HeroData>();
  data->InitDataBySn(sn, level, rank, grade);
  return data;
}

void HeroData::InitData(const msg::DHero& hero) {
  HOTFIX(this, hero);
  if (!Adopt(hero)) return LogError("配置 ConfHero is null, sn = {}", hero.getConfId());
  IsNew = hero.getIsNew();
  Derive();
  SetSuperElementCount();
}

// IsNew is not taken from the record here, unlike in the shorter overload.
void HeroData::InitData(const msg::DHero& hero, int troop_sn, int troop_level, int troop_grade,
                        int artifact_sn, int artifact_level, int artifact_rank) {
  HOTFIX(this, hero, troop_sn, troop_level, troop_grade, artifact_sn, artifact_level,
         artifact_rank);
  if (!Adopt(hero)) return LogError("ConfHero is null , sn = {}", hero.getConfId());
  carryTroop = troop_sn != 0 ? TroopData::Preview(troop_sn, troop_level, troop_grade)
                             : TroopData::Preview(ConfHero->relation);
  carryArtifact = std::make_shared<ArtifactData>();
  carryArtifact->SetArtifactDataBySn(artifact_sn, artifact_level, artifact_rank);
  Derive();
  SetSuperElementCount();
}

void HeroData::InitAllianceWarData(const msg::DHero& hero, int troop_sn, int troop_level,
                                   int troop_grade, int cur_hp, int artifact_sn, int artifact_level,
                                   int artifact_rank) {
  HOTFIX(this, hero, troop_sn, troop_level, troop_grade, cur_hp, artifact_sn, artifact_level,
         artifact_rank);
  InitData(hero, troop_sn, troop_level, troop_grade, artifact_sn, artifact_level, artifact_rank);
  CurHp = cur_hp;
}

// The record built here carries no level. The level is handed to BindRows and stored in HeroLevel
// instead, and code that reads the level from the record will not find it.
void HeroData::InitDataBySn(int sn, int level, int rank, int grade) {
  HOTFIX(this, sn, level, rank, grade);
  msg::DHero hero;
  hero.setConfId(sn);
  hero.setExp(0);
  hero.setRank(rank);
  hero.setGrade(grade);
  hero.setSkillLevel(1);
  if (!Adopt(std::move(hero))) return LogError("不存在英雄的sn:{}", sn);

  BindRows(level);
  HeroLevel = level;
  // Adds to HeroLevel, so it has to follow the assignment above.
  LastHeroLevel = LevelWithRanks(int64_t{rank} - ConfHero->title);
  // Only this power counts the fully trained skill; the record itself keeps skill level 1.
  FightNum = GetPower(rank, level == 1 ? 1 : ConfHero->skillMaxLv, grade);
  SetStats(BaseStats());
  TeamCost = GetTeamCost(rank);
}

// The owned hero must have both its record and its ConfHero row, as both are dereferenced
// untested. The copy is of the same kind, and its stats and power are derived anew from the raised
// values.
void HeroData::CreateBalanceHeroData(const HeroData& owned) {
  HOTFIX(this, owned);
  const ::ConfHero& row = *owned.ConfHero;
  Adopt(Balanced(*owned.Dhero, row));
  IsNew = Dhero->getIsNew();
  Derive();
}

void HeroData::InitAssistData(int attack, int defence, int hp, std::vector<int> skills) {
  HOTFIX(this, attack, defence, hp, skills);
  AssistAtk = attack;
  AssistDef = defence;
  AssistHp = hp;
  AssistSkillList = std::move(skills);
}

// Can be called again at any time after filling: it starts from the base stats each time, so
// bonuses do not pile up.
void HeroData::RefreshHeroData() {
  HOTFIX(this);
  if (!ConfHero) return;
  SetStats(PreviewEvolveProperty(Dhero->getGrade()));
  FightNum = GetPower(Dhero->getRank(), Dhero->getSkillLevel(), Dhero->getGrade());
}

void HeroData::SetLevel() {
  HOTFIX(this);
  const ::ConfHero& row = *ConfHero;
  HeroLevel = Dhero->getLevel();
  // The last rank can never have been completed.
  LastHeroLevel =
      LevelWithRanks(std::min(int64_t{Dhero->getRank()} - row.title, std::ssize(row.titleLv) - 1));
}

// The span points into the current record and owns nothing. It must not be kept past a change of
// Dhero, such as the one ClearNewState makes.
std::span<const int> HeroData::Talents() const {
  HOTFIX_RETURN(this);
  if (!Dhero) return {};
  return {Dhero->getTalents().data(), static_cast<size_t>(Dhero->getTalents().size())};
}

HeroStats HeroData::PreviewEvolveProperty(int grade) const {
  HOTFIX_RETURN(this, grade);
  return InitTalentPro(grade, Talents(), BaseStats());
}

HeroStats HeroData::InitTalentPro(int grade, std::span<const int> talents, HeroStats base) const {
  HOTFIX_RETURN(this, grade, talents, base);
  StatBonus attack, defence, hp;
  // With the switch off the three bonuses stay neutral, and only evolution can still change the
  // stats.
  if (const TalentModel& model = TalentModel::Instance(); model.TalentSwitch()) {
    using enum TalentModel::StatType;
    const TalentModel::Addition sum = model.GetTalentAddition(talents);
    const auto bonus = [&](TalentModel::StatType flat, TalentModel::StatType rate) {
      return StatBonus{sum.Of(flat), 100 + sum.Of(rate) / kTalentRateUnitsPerPercent};
    };
    attack = bonus(AtkNum, AtkRate);
    defence = bonus(DefNum, DefRate);
    hp = bonus(HpNum, HpRate);
  }
  // Evolution adds to the same percentage as the talents instead of multiplying on top. Talents of
  // 15 and a buff of 20 make 135, so a base of 200 becomes 270 before the flat part. Grade 0 has
  // no bonus and is not looked up.
  if (grade >= 1 && ApplicationModel::Instance().HeroEvolutionSwitch()) {
    if (const auto evolution = GetHeroEvolveInfo(ConfHero->star, ConfHero->relation, grade)) {
      attack.percent += evolution->buff1;
      defence.percent += evolution->buff2;
      hp.percent += evolution->buff3;
    }
  }
  return {attack.ApplyTo(base.attack), defence.ApplyTo(base.defence), hp.ApplyTo(base.hp)};
}

int HeroData::GetPower(int rank, int skill_level, int grade) const {
  HOTFIX_RETURN(this, rank, skill_level, grade);
  if (!ConfHero) return 0;
  return BattleUtils::getPower(*this, rank, skill_level, grade, Dhero->getBreakCount(),
                               Dhero->getBreakHeroLevel());
}

// The row under rank - 1 describes the step into `rank`: rank 3 reads row 2. Its teamCostAdd is
// returned as the whole cost, not added to teamCost, which serves for rank 1 and for a missing
// row.
int HeroData::GetTeamCost(int rank) const {
  HOTFIX_RETURN(this, rank);
  if (rank <= 1) return ConfHero->teamCost;
  if (const auto ascension = HeroUpgradeRow(*ConfHero, rank - 1)) return ascension->teamCostAdd;
  LogInfo("<color=#FF1493ff>:::: can not get key {} in ConfHeroUpgrade ::::</color>",
          HeroUpgradeKey(*ConfHero, rank - 1).value_or(0));
  return ConfHero->teamCost;
}

Ptr<const ConfHeroEvolve> HeroData::GetHeroEvolveInfo(int star, int relation, int evolve_level) {
  HOTFIX_RETURN(nullptr, star, relation, evolve_level);
  return FindHeroEvolveRow(star, relation, evolve_level);
}

int HeroData::GetMaxHeroEvolveLevel(int star, int relation) {
  HOTFIX_RETURN(nullptr, star, relation);
  return MaxHeroEvolveLevel(star, relation);
}

int HeroData::TeamSort(const HeroData& hero) {
  HOTFIX_RETURN(nullptr, hero);
  const auto teams = EditTeamNewModel::Instance().GetHeroInTeamList(hero.ID, true);
  const int normal = teams.empty() ? kNoTeam : teams.front();
  const int tournament = RaidsModel::Instance().GetToutnamentTeamID(hero.ID);
  // A tournament id of 0 or less means no such team. Since kNoTeam is the largest int, the minimum
  // also works when no normal team holds the hero.
  return tournament > 0 ? std::min(normal, tournament) : normal;
}

// Stores the id and the record even when the row is missing, and returns whether it was found.
// Both ids are read before the move empties the message.
bool HeroData::Adopt(msg::DHero hero) {
  HOTFIX_RETURN(this, hero);
  ID = hero.getId();
  ConfHero = ConfHero::Get(hero.getConfId());
  Dhero = std::make_shared<msg::DHero>(std::move(hero));
  return static_cast<bool>(ConfHero);
}

void HeroData::BindRows(int level) {
  HOTFIX(this, level);
  const ::ConfHero& row = *ConfHero;
  const int grade = Dhero->getGrade();
  Name = Tr(row.name);
  ConfHeroEvolve = GetHeroEvolveInfo(row.star, row.relation, grade);
  // Widened before adding 1, so that the largest int does not overflow.
  ConfHeroEvolveNext =
      GetHeroEvolveInfo(row.star, row.relation, SaturateCast<int>(int64_t{grade} + 1));
  ConfHeroUpLevel = HeroLevelRow(row.star, Dhero->getRank(), level);
  ConfClass = ConfClass::Get(row.heroClass);
  ConfTalentClassRelation = TalentClassRow(row.heroClass, row.star);
}

// The order matters: SetPassiveSkill needs the ConfClass bound by BindRows, and RefreshHeroData
// needs the HeroLevel set by SetLevel.
void HeroData::Derive() {
  HOTFIX(this);
  IsLock = Dhero->getLocked();
  HeroMaxEvolveLevel = GetMaxHeroEvolveLevel(ConfHero->star, ConfHero->relation);
  BindRows(Dhero->getLevel());
  SetLevel();
  SetPassiveSkill();
  TeamCost = GetTeamCost(Dhero->getRank());
  RefreshHeroData();
}

void HeroData::SetPassiveSkill() {
  HOTFIX(this);
  const auto sum = TalentModel::Instance().GetTalentAddition(Talents());
  // A talent's skill wins; an id below 1 means that the talents give none, and then the class's
  // skill is used if its row exists.
  passiveSkillId = sum.skillId < 1 && ConfClass ? ConfClass->passiveSkillId : sum.skillId;
  passiveSkillLevel = sum.skillLevel;
}

void HeroData::SetSuperElementCount() {
  HOTFIX(this);
  SuperElementMaxUseCount = ConfigExtend::GetInteger(
      ConfHero->family == kSuperElementFamily ? "SUPER_ELEMENT_HERO_BATTLE_NUMBER"
                                              : "SUPER_ELEMENT_GENERAL_HERO_BATTLE_NUMBER");
}

void HeroData::SetStats(const HeroStats& stats) {
  HOTFIX(this, stats);
  Attack = stats.attack;
  Defence = stats.defence;
  Hp = stats.hp;
}

HeroStats HeroData::BaseStats() const {
  HOTFIX_RETURN(this);
  const ::ConfHero& row = *ConfHero;
  const auto stat = [&](auto formula) {
    return formula(row, Dhero->getRank(), HeroLevel, Dhero->getBreakCount(),
                   Dhero->getBreakHeroLevel());
  };
  return {stat(BattleUtils::getBaseAtk), stat(BattleUtils::getBaseDef),
          stat(BattleUtils::getBaseHp)};
}

// A negative count adds nothing, and a count beyond the list stops at its end. The sum runs in 64
// bits and is saturated at the end.
int HeroData::LevelWithRanks(int64_t completed_ranks) const {
  HOTFIX_RETURN(this, completed_ranks);
  const std::vector<int>& caps = ConfHero->titleLv;
  int64_t level = HeroLevel;
  for (int64_t i = 0; i < std::min(completed_ranks, std::ssize(caps)); ++i) level += caps[i];
  return SaturateCast<int>(level);
}

void HeroData::ClearNewState() {
  HOTFIX(this);
  IsNew = false;
  if (!Dhero || !Dhero->getIsNew()) return;
  // The record is const and may be shared, so a changed copy takes its place and other holders
  // keep the one they have.
  auto seen = std::make_shared<msg::DHero>(*Dhero);
  seen->setIsNew(false);
  Dhero = std::move(seen);
}

bool HeroData::IsInTeam(const HeroData& hero) {
  HOTFIX_RETURN(nullptr, hero);
  return TeamSort(hero) != kNoTeam;
}
