/*
 * Compares values with table rows: medals with the minimum of each rank, and a hero with the lists
 * of a rule. The team checks share Allows, where an empty list admits everyone.
 */
#include "config/lookups/arena_rows.h"

#include <algorithm>

#include "config/tables/conf_class.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_raid_rank.h"
#include "config/tables/conf_special_attack.h"

namespace {

bool Allows(const std::vector<int>& allowed, int value) {
  return allowed.empty() || std::ranges::count(allowed, value) != 0;
}

}  // namespace

int MedalLevel(int medals) {
  const auto ranks = ConfRaidRank::array();
  // Searches from the top down, so the first hit is the highest rank. With minimums 0, 100 and
  // 300, 150 medals give 2. The first row is not tested, and an empty table also gives 1.
  for (std::size_t level = ranks.size(); level > 1; --level) {
    if (ranks[level - 1].min <= medals) return static_cast<int>(level);
  }
  return 1;
}

bool AllowsClass(const ConfSpecialAttack& rule, const ConfHero& hero) {
  // A restricted rule also demands that the hero's class has a row of its own; an unrestricted one
  // skips that lookup.
  return rule.par1.empty() || (ConfClass::Get(hero.heroClass) && Allows(rule.par1, hero.heroClass));
}

bool AllowsElement(const ConfSpecialAttack& rule, const ConfHero& hero) {
  return Allows(rule.par2, hero.relation);
}

bool AllowsElementInTournament(const ConfSpecialAttack& rule, const ConfHero& hero) {
  return Allows(rule.par3, hero.relation);
}
