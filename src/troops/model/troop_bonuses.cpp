/*
 * Works out a troop's stats from its kind, level and evolution row, and gives each stat its icon
 * and tip texts. Stats are numbered from 1 in the column helpers and from 0 in the arrays, in one
 * shared order.
 */
#include "troops/model/troop_bonuses.h"

#include "config/lookups/troop_rows.h"
#include "config/tables/conf_buff_up.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_troops_evolve.h"
#include "troops/model/troop_data.h"

// The entries must follow the order of EvolveBonus's columns, attack first and defence bypass
// last.
const std::array<TroopStatLook, kTroopStats> kTroopStatLooks = {{
    {"icon_Troop_atk", "ui_tips_title_Attack", "ui_tips_content_Attack"},
    {"icon_Troop_defense", "ui_tips_title_Defense", "ui_tips_content_Defense"},
    {"icon_Troop_health", "ui_tips_title_Health", "ui_tips_content_Health"},
    {"icon_Troop_heal", "ui_tips_title_HealingBonus", "ui_tips_content_HealingBonus"},
    {"icon_Troop_critical", "ui_tips_title_Critical", "ui_tips_content_Critical"},
    {"icon_Troop_mana", "ui_tips_title_ManaBonus", "ui_tips_content_ManaBonus"},
    {"Ui_icon_common_pass_buff", "bypass_def_buff_tips_title", "bypass_def_buff_tips_desc"},
}};

int BuffColumn(const ConfBuffUp& row, int column) {
  static constexpr int ConfBuffUp::* kColumns[] = {
      &ConfBuffUp::buff1, &ConfBuffUp::buff2, &ConfBuffUp::buff3, &ConfBuffUp::buff4,
      &ConfBuffUp::buff5, &ConfBuffUp::buff6, &ConfBuffUp::buff7, &ConfBuffUp::buff8,
      &ConfBuffUp::buff9, &ConfBuffUp::buff10};
  // Column 1 reads buff1 and 10 reads buff10; 0 or 11 gives 0 rather than reading past the array.
  if (column < 1 || column > std::ssize(kColumns)) return 0;
  return row.*kColumns[column - 1];
}

int EvolveBonus(Ptr<const ConfTroopsEvolve> row, int column) {
  static constexpr int ConfTroopsEvolve::* kColumns[] = {
      &ConfTroopsEvolve::atkUP,      &ConfTroopsEvolve::defUP,  &ConfTroopsEvolve::hpUP,
      &ConfTroopsEvolve::healthUP,   &ConfTroopsEvolve::critUP, &ConfTroopsEvolve::manaUP,
      &ConfTroopsEvolve::penetrateUP};
  if (!row || column < 1 || column > std::ssize(kColumns)) return 0;
  return (*row).*kColumns[column - 1];
}

std::array<int, kTroopStats> TroopStats(const ConfTroops& kind, int id, int level,
                                        Ptr<const ConfTroopsEvolve> grade) {
  std::array<int, kTroopStats> stats{};
  // Below the first owned id, the level plays no part: the kind's three basic values are used and
  // the other stats stay 0.
  if (id < TroopData::kFirstOwnedId) {
    const int basics[] = {kind.buff1, kind.buff2, kind.buff3};
    for (int stat = 1; stat <= 3; ++stat)
      stats[stat - 1] = basics[stat - 1] + EvolveBonus(grade, stat);
    return stats;
  }
  const auto buffs = TroopBonusRow(kind, level);
  if (!buffs) return stats;
  for (int stat = 1; stat <= kTroopStats; ++stat) {
    const int base = BuffColumn(*buffs, stat);
    // Evolution raises only stats the row already has: 50 with a bonus of 10 gives 60, but 0 with
    // 10 stays 0.
    if (base != 0) stats[stat - 1] = base + EvolveBonus(grade, stat);
  }
  return stats;
}
