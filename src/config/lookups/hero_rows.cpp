/*
 * Turns hero, talent and dispatch values into table keys and fetches the rows. A key is either a
 * run of digits joined by JoinKey or a sum with fixed decimal places, and it must match the way
 * its table numbers the rows. HeroLevelCap feeds HeroUpgradeKey, which feeds HeroUpgradeRow, so a
 * rank out of range gives an empty result all the way.
 */
#include "config/lookups/hero_rows.h"

#include <algorithm>

#include "config/lookups/computed_key.h"
#include "config/tables/conf_break_through_task.h"
#include "config/tables/conf_disenchant_loot.h"
#include "config/tables/conf_dispatch_task.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_bag.h"
#include "config/tables/conf_hero_break.h"
#include "config/tables/conf_hero_break_level.h"
#include "config/tables/conf_hero_evolve.h"
#include "config/tables/conf_hero_up_level.h"
#include "config/tables/conf_hero_upgrade.h"
#include "config/tables/conf_talent_class_relation.h"
#include "config/tables/conf_task_refresh.h"
#include "engine/base/numeric.h"

namespace {

constexpr int kNoElement = 6;

// Star 5, rank 2 and step 3 give 52003. The 64-bit parameters keep large inputs from overflowing
// before RowAt checks the range.
std::int64_t BreakKey(std::int64_t star, std::int64_t rank, std::int64_t step) {
  return star * 10000 + rank * 1000 + step;
}

}  // namespace

std::optional<int> HeroLevelCap(const ConfHero& hero, int rank) {
  // Ranks count from 1, the list from 0.
  if (rank < 1 || rank > std::ssize(hero.titleLv)) return std::nullopt;
  return hero.titleLv[rank - 1];
}

Ptr<const ConfHeroUpLevel> HeroLevelRow(int star, int rank, int level) {
  return RowAtJoined<ConfHeroUpLevel>({star, rank, 0, {level, 2}});
}

Ptr<const ConfHeroUpLevel> ExpCardStarRow(const ConfHero& card) {
  return ConfHeroUpLevel::Get(card.star);
}

Ptr<const ConfHeroUpLevel> ExpCardSupplyRow(const ConfHero& card) {
  // A card of relation 6 joins star and relation, so star 4 reads row 46; other cards read the row
  // of their star alone.
  if (card.relation != kNoElement) return ExpCardStarRow(card);
  return RowAtJoined<ConfHeroUpLevel>({card.star, card.relation});
}

int WithElementBonus(int supply, int bonus_percent) {
  // Only the bonus passes through float; the supply is added as an integer and loses no digits. A
  // supply of 200 with 50 percent gives 200 + 100 = 300.
  const float bonus = static_cast<float>(bonus_percent) / 100 * static_cast<float>(supply);
  return SaturateCast<int>(std::int64_t{supply} + SaturateCast<int>(bonus));
}

std::optional<int> HeroUpgradeKey(const ConfHero& hero, int rank) {
  const std::optional<int> cap = HeroLevelCap(hero, rank);
  // Relation 1, star 5, rank 2 and a cap of 60 join to 152060.
  return cap ? JoinKey({hero.relation, hero.star, rank, 0, *cap}) : std::nullopt;
}

Ptr<const ConfHeroUpgrade> HeroUpgradeRow(const ConfHero& hero, int rank) {
  const std::optional<int> key = HeroUpgradeKey(hero, rank);
  return key ? ConfHeroUpgrade::Get(*key) : nullptr;
}

Ptr<const ConfHeroEvolve> FindHeroEvolveRow(int star, int relation, int evolve_level) {
  return ConfHeroEvolve::FindFirst([&](const ConfHeroEvolve& row) {
    return row.star == star && row.relation == relation && row.evolveLevel == evolve_level;
  });
}

Ptr<const ConfHeroEvolve> HeroEvolveRowByKey(int star, int relation, int evolve_level) {
  if (evolve_level < 1) return nullptr;
  // Relation 1, star 5 and evolve level 3 read row 1503.
  return RowAtJoined<ConfHeroEvolve>({relation, star, {evolve_level, 2}});
}

int MaxHeroEvolveLevel(int star, int relation) {
  int top = 0;
  for (const ConfHeroEvolve& row : ConfHeroEvolve::array()) {
    if (row.star == star && row.relation == relation) top = std::max(top, row.evolveLevel);
  }
  return top;
}

Ptr<const ConfHeroBreak> NextHeroBreakRow(const ConfHero& hero, int rank, int break_level) {
  // The relation stands above the five digits of BreakKey, and the final 1 moves on to the next
  // step: relation 2, star 5, rank 1 and break level 3 read row 251004.
  return RowAt<ConfHeroBreak>(std::int64_t{hero.relation} * 100000 +
                              BreakKey(hero.star, rank, break_level) + 1);
}

Ptr<const ConfHeroBreakLevel> HeroBreakLevelRow(int star, int rank, int level, int break_level) {
  // Level and break level are added into the same digits: star 5, rank 2, level 60 and break level
  // 1 read row 52061.
  return RowAt<ConfHeroBreakLevel>(BreakKey(star, rank, level) + break_level);
}

Ptr<const ConfBreakThroughTask> NextBreakThroughTask(const ConfHero& hero, int break_count) {
  // The count of finished break-throughs is also the index of the next task, so none is left once
  // it reaches the list's size.
  if (break_count < 0 || break_count >= std::ssize(hero.heroTaskid)) return nullptr;
  return ConfBreakThroughTask::Get(hero.heroTaskid[break_count]);
}

Ptr<const ConfHeroBag> NextHeroBagRow(int purchases) {
  // Capping at the row count relies on rows numbered from 1 without gaps. With 10 rows, 3
  // purchases read row 4 and 15 read row 10.
  return RowAt<ConfHeroBag>(
      std::min(std::int64_t{purchases} + 1, std::ssize(ConfHeroBag::array())));
}

Ptr<const ConfTalentClassRelation> TalentClassRow(int hero_class, int star) {
  // Multiplying by 10 puts a zero before the star: class 3 and star 5 read row 305.
  return ConfTalentClassRelation::Get(JoinKey({std::int64_t{hero_class} * 10, star}).value_or(0));
}

// Grid 12 gives 12010.
int BalanceTalentId(int talent_grid_id) { return JoinKey({talent_grid_id, {1, 2}, 0}).value_or(0); }

Ptr<const ConfDisenchantLoot> DisenchantRow(int college_level, int star) {
  return RowAtJoined<ConfDisenchantLoot>({college_level, star});
}

int DispatchBracket(const ConfDispatchTask& task, int power) {
  if (power < 1) return 0;
  // The floors must be in rising order. With 100, 200 and 300, a power of 250 stops at index 2 and
  // gives 1. A power below the first floor gives 0, and one above them all gives the last index.
  const auto above = std::ranges::find_if(task.power, [&](int floor) { return floor > power; });
  return std::max(static_cast<int>(above - task.power.begin()) - 1, 0);
}

Ptr<const ConfTaskRefresh> DispatchLevelRow(int dispatch_level) {
  return ConfTaskRefresh::FindFirst(
      [&](const ConfTaskRefresh& row) { return row.dispatchLevel == dispatch_level; });
}

int TopDispatchLevel() {
  int top = 0;
  for (const ConfTaskRefresh& row : ConfTaskRefresh::array())
    top = std::max(top, row.dispatchLevel);
  return top;
}
