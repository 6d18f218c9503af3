/*
 * Computes the base stats and power of heroes and the base stats of artifacts from their config
 * rows. The three hero stats share BaseStat and differ only in the columns they pass in a Growth;
 * the three artifact stats share ArtifactStat in the same way. Power has its own sum, with parts
 * for talents and evolution. Hero sums stay in float until one final conversion to int.
 */
#include "battle/model/battle_utils.h"

#include "config/lookups/hero_rows.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_evolve.h"
#include "config/tables/conf_skill.h"
#include "config/tables/conf_talent_class_relation.h"
#include "engine/base/numeric.h"
#include "heroes/model/hero_data.h"
#include "heroes/model/talent_model.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"

namespace {

// The columns that describe one stat of a hero.
struct Growth {
  // Callers fill this struct by position, so a new or moved field has to be matched in each of
  // their lists.
  int base;
  float per_level;
  float per_rank;
  float per_break;
  float per_break_level;
};

float Times(float gain, int64_t count) { return gain * static_cast<float>(count); }
// Widened before the subtraction, so even the smallest int does not overflow.
int64_t AboveFirst(int value) { return int64_t{value} - 1; }

// Levels gained in earlier ranks count through titleLv. With base 100, 2.5 per level, 10 per rank
// and titleLv {20, 30}, rank 3 at level 11 gives 50 + 75 for the earlier ranks and 25 + 100 + 20
// for the current one, 270 in all before breaks.
int BaseStat(const ConfHero& hero, const Growth& growth, int rank, int level, int break_count,
             int break_level) {
  float earlier_ranks = 0;
  for (int64_t i = 0; i < std::min(AboveFirst(rank), std::ssize(hero.titleLv)); ++i) {
    earlier_ranks += Times(growth.per_level, hero.titleLv[i]);
  }
  const float breaks =
      Times(growth.per_break, break_count) + Times(growth.per_break_level, break_level);
  const float current =
      (Times(growth.per_level, AboveFirst(level)) + static_cast<float>(growth.base)) +
      Times(growth.per_rank, AboveFirst(rank));
  // Float sums depend on the grouping: 16777216 + 1 + 1 from left to right stays 16777216, while
  // 16777216 + (1 + 1) gives 16777218.
  return SaturateCast<int>(breaks + (earlier_ranks + current));
}

float TalentPower(const HeroData& hero) {
  const auto power = static_cast<float>(TalentModel::Instance().GetTalentAddPower(hero.Talents()));
  const auto tree = hero.ConfTalentClassRelation;
  // A talent power of 200 with a powerRate of 1.5 counts as 300; without a row or a positive rate
  // it stays 200.
  return tree && tree->powerRate > 0 ? tree->powerRate * power : power;
}

int ArtifactStat(int base, float per_level, int steps) {
  // Only the gain passes through float. The base is added as a 64-bit integer, so a base of
  // 16777217 keeps its last unit and the sum cannot overflow before it is clamped.
  return SaturateCast<int>(int64_t{base} + SaturateCast<int>(Times(per_level, steps)));
}

}  // namespace

int BattleUtils::getBaseAtk(const ConfHero& hero, int rank, int level, int break_count,
                            int break_level) {
  HOTFIX_RETURN(nullptr, hero, rank, level, break_count, break_level);
  return BaseStat(hero, {hero.atk, hero.atkUpLv, hero.atkUpgrade, hero.atkBreak, hero.atkUpLvBreak},
                  rank, level, break_count, break_level);
}

int BattleUtils::getBaseDef(const ConfHero& hero, int rank, int level, int break_count,
                            int break_level) {
  HOTFIX_RETURN(nullptr, hero, rank, level, break_count, break_level);
  return BaseStat(hero,
                  {hero.defence, hero.defUpLv, hero.defUpgrade, hero.defBreak, hero.defUpLvBreak},
                  rank, level, break_count, break_level);
}

int BattleUtils::getBaseHp(const ConfHero& hero, int rank, int level, int break_count,
                           int break_level) {
  HOTFIX_RETURN(nullptr, hero, rank, level, break_count, break_level);
  return BaseStat(hero, {hero.hp, hero.hpUpLv, hero.hpUpgrade, hero.hpBreak, hero.hpUpLvBreak},
                  rank, level, break_count, break_level);
}

int BattleUtils::getPower(const HeroData& hero, int rank, int skill_level, int grade,
                          int break_count, int break_level) {
  HOTFIX_RETURN(nullptr, hero, rank, skill_level, grade, break_count, break_level);
  // The hero must have its config row, and with a grade of 1 or more its Dhero as well, since both
  // are read without a check.
  const ConfHero& row = *hero.ConfHero;
  // Unlike the stats, power takes the 1 from the product and not from the level.
  float power = Times(row.powerUpLv, hero.LastHeroLevel) - 1;
  // With powerUpLv 3 and level 10 the sum so far is 29, where nine gained levels would give 27.
  power += static_cast<float>(row.power);
  power += Times(row.powerUpgrade, AboveFirst(rank));
  power += Times(row.powerUpSkill, AboveFirst(skill_level));
  power += Times(row.powerBreak, break_count);
  power += Times(row.powerUpLvBreak, break_level);
  if (TalentModel::Instance().TalentSwitch()) power += TalentPower(hero);
  if (grade >= 1) {
    const auto evolution = FindHeroEvolveRow(row.star, row.relation, hero.Dhero->getGrade());
    if (evolution) power += static_cast<float>(evolution->powerUpLv);
  }
  return SaturateCast<int>(power);
}

int BattleUtils::GetArtifactBaseAtk(const ConfArtifacts& artifact, int steps) {
  HOTFIX_RETURN(nullptr, artifact, steps);
  return ArtifactStat(artifact.atk, artifact.atkUpLv, steps);
}

int BattleUtils::GetArtifactBaseDef(const ConfArtifacts& artifact, int steps) {
  HOTFIX_RETURN(nullptr, artifact, steps);
  return ArtifactStat(artifact.defence, artifact.defUpLv, steps);
}

int BattleUtils::GetArtifactBaseHp(const ConfArtifacts& artifact, int steps) {
  HOTFIX_RETURN(nullptr, artifact, steps);
  return ArtifactStat(artifact.hp, artifact.hpUpLv, steps);
}

int BattleUtils::GetFirstImpact(const ConfSkill& skill) {
  HOTFIX_RETURN(nullptr, skill);
  if (!skill.impactFriend.empty()) return skill.impactFriend.front();
  // EquipmentSData::GetDesc makes the same choice between the lists on its own, so a change of the
  // order here concerns it too.
  return skill.impactEnemy.empty() ? 0 : skill.impactEnemy.front();
}
