#include "troops/model/troop_bonuses.h"

#include "config/tables/conf_buff_up.h"
#include "config/tables/conf_troops_evolve.h"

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
