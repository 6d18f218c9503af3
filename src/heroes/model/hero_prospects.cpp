/*
 * Works out from a hero's record and the config tables how far its levels have come and whether it
 * can ascend, evolve or break through. Levels have two phases: the ordinary ones, capped by rank,
 * and those that follow a break-through, counted separately in the record. IsInBreakPhase chooses
 * between them for both the experience bar and the level state. Nothing is stored, so each call
 * reflects the record as it is.
 */
#include "heroes/model/hero_prospects.h"

#include "config/config_extend.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_break_level.h"
#include "config/tables/conf_hero_break_open.h"
#include "config/tables/conf_hero_up_level.h"
#include "config/tables/conf_hero_upgrade.h"
#include "core/application_model.h"
#include "heroes/model/hero_card_rules.h"
#include "heroes/model/talent_model.h"
#include "player/model/player_info_model.h"
#include "protocol/heroes.pb.h"
#include "util/time_helper.h"

namespace {

using enum OpenHeroInfoType;

constexpr int kEvolutionStars = 4;
constexpr int kBreakThroughStars = 5;

int MaxBreakCount() { return ConfigExtend::GetInteger("HERO_BREK_MAX"); }
int MaxBreakLevel() { return ConfigExtend::GetInteger("HERO_BREK_LEVEL_MAX"); }

// No break-through yet, or a count above the configured maximum, means that the ordinary level
// rules apply.
bool IsInBreakPhase(const HeroData& hero) {
  const int breaks = hero.Dhero->getBreakCount();
  return breaks >= 1 && breaks <= MaxBreakCount();
}

int LevelCap(const HeroData& hero) {
  // A missing row gives a cap of 0, which the comparisons below treat as a cap already reached.
  return HeroLevelCap(*hero.ConfHero, hero.Dhero->getRank()).value_or(0);
}

// For a hero with no levels left to gain: feeding is still of use while the skill is below its
// maximum.
LevelState AtLastLevel(const HeroData& hero) {
  return hero.Dhero->getSkillLevel() < hero.ConfHero->skillMaxLv ? LevelState::kOnlySkillLeft
                                                                 : LevelState::kCapped;
}

bool IsBreakThroughOpen(const HeroData& hero) {
  const auto opening = ConfHeroBreakOpen::Get(hero.ConfHero->sn);
  // Needs an opening row for this very hero, a time strictly after its opening, and a next task.
  // The row is tested first because the time is read from it.
  return opening &&
         PlayerInfoModel::Instance().CurrentTimestamp() >
             TimeHelper::StringDataTimeToTimestamp(opening->openTime) &&
         NextBreakThroughTask(*hero.ConfHero, hero.Dhero->getBreakCount());
}

}  // namespace

ExpProgress ExpProgressOf(const HeroData& hero) {
  const msg::DHero& record = *hero.Dhero;
  if (!IsInBreakPhase(hero)) {
    return {record.getExp(), hero.ConfHeroUpLevel ? hero.ConfHeroUpLevel->upgradeExp : 0,
            hero.HeroLevel >= LevelCap(hero)};
  }
  // Here exp and needed stay 0, so Share gives 0 and a caller has to look at is_max.
  if (record.getBreakHeroLevel() >= MaxBreakLevel()) return {.is_max = true};
  // The price of a level is in the row of the level being reached: at break level 3 the row for 4
  // is read. Without that row needed is 0, and Share avoids the division.
  const auto next = HeroBreakLevelRow(hero.ConfHero->star, record.getRank(), hero.HeroLevel,
                                      record.getBreakHeroLevel() + 1);
  return {record.getExp(), next ? next->breakupgradeExp : 0};
}

LevelState LevelStateOf(const HeroData& hero) {
  if (!IsInBreakPhase(hero)) return RankLevelStateOf(hero);
  const int level = hero.Dhero->getBreakHeroLevel();
  if (level < MaxBreakLevel()) return LevelState::kGrowing;
  // Only a hero exactly at the maximum is asked about its skill; one beyond it is simply capped.
  return level == MaxBreakLevel() ? AtLastLevel(hero) : LevelState::kCapped;
}

LevelState RankLevelStateOf(const HeroData& hero) {
  // A rank above maxTitle counts as growing whatever the level.
  if (hero.HeroLevel < LevelCap(hero) || hero.Dhero->getRank() > hero.ConfHero->maxTitle) {
    return LevelState::kGrowing;
  }
  // While a higher rank remains, the cap is lifted by ascending, so the skill is looked at only at
  // the last rank.
  return CanAscend(hero) ? LevelState::kCapped : AtLastLevel(hero);
}

bool CanAscend(const HeroData& hero) { return hero.Dhero->getRank() < hero.ConfHero->maxTitle; }

GrowthState AscensionStateOf(const HeroData& hero) {
  if (!CanAscend(hero)) return GrowthState::kNotOffered;
  const auto row = HeroUpgradeRow(*hero.ConfHero, hero.Dhero->getRank());
  // A missing row means waiting, not ready.
  return row && hero.HeroLevel >= row->upgradeLevel ? GrowthState::kReady : GrowthState::kWaiting;
}

GrowthState EvolutionStateOf(const HeroData& hero) {
  const int first_rank = ConfigExtend::GetInteger("HERO_EVOLVE_UPGRADE_LEVEL_LIMIT");
  const int rank = hero.Dhero->getRank();
  if (isExpCard(hero) || hero.ConfHero->star < kEvolutionStars || rank < first_rank ||
      !ApplicationModel::Instance().HeroEvolutionSwitch()) {
    return GrowthState::kNotOffered;
  }
  // Only the first rank that allows evolution asks for full levels. If the setting were 4, a hero
  // of rank 4 below its cap would wait, while one of rank 5 could evolve at any level.
  if (rank == first_rank && hero.HeroLevel < LevelCap(hero)) return GrowthState::kWaiting;
  return hero.Dhero->getGrade() < hero.HeroMaxEvolveLevel ? GrowthState::kReady
                                                          : GrowthState::kFinished;
}

GrowthState BreakThroughStateOf(const HeroData& hero) {
  // The whole ordinary path must be complete: top rank and exactly the level cap. A hero that has
  // used up its break-throughs is reported as not offered, since kFinished is kept for evolution.
  const bool is_offered = ApplicationModel::Instance().HeroBreakThroughSwitch() &&
                          !isExpCard(hero) && hero.ConfHero->star == kBreakThroughStars &&
                          hero.Dhero->getRank() == hero.ConfHero->maxTitle &&
                          hero.HeroLevel == LevelCap(hero) &&
                          hero.Dhero->getBreakCount() < MaxBreakCount();
  if (!is_offered) return GrowthState::kNotOffered;
  return IsBreakThroughOpen(hero) ? GrowthState::kReady : GrowthState::kWaiting;
}

bool IsSummonPreview(OpenHeroInfoType mode) {
  return mode == FromSummonNormal || mode == FromSummonMonth || mode == FromSummonYear;
}

bool ShowsTalents(const HeroData& hero, OpenHeroInfoType mode) {
  static constexpr OpenHeroInfoType kModes[] = {
      None,           FromHeroList,           FromHeroLevelUp,     FromBattleResult,
      FromRaids,      FromRaidsReadyToBattle, FromRaidsPlayerInfo, FromAllianceWarEnemy,
      FromBuildTrain, FromHeroBreakLevelUp};
  // The screen, the class, the rank and the switch must all agree; a mode absent from the list
  // hides the talents.
  return std::ranges::count(kModes, mode) > 0 && hero.ConfClass &&
         hero.Dhero->getRank() >= TalentModel::HeroOpenTalentRankLevel &&
         TalentModel::Instance().TalentSwitch();
}
