/*
 * Draws what a step between two grades brings: the bonus rows and the skill block. Callers pass
 * the grades themselves, so the evolution window asks for the present and the next one, while the
 * result asks for the old and the new. Nothing is kept between calls.
 */
#include "troops/ui/troop_evolution_rows.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/lookups/troop_rows.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_skill.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "troops/model/troop_bonuses.h"
#include "troops/ui/troop_buff.h"

namespace {

// The columns of the level's bonuses and of the grade's, by the order of the rows.
struct EvolutionRow {
  const char* icon;
  // The same number picks the column in the level's row and in the grade's row.
  int column;
};
constexpr EvolutionRow kRows[] = {
    {"icon_Troop_heal", 4}, {"icon_Troop_critical", 5}, {"Ui_icon_common_pass_buff", 7}};

}  // namespace

void ShowEvolutionBuffRows(const Ref<Node>& holder, const TroopData& troop, int from, int to) {
  for (const Ref<Node>& child : holder->Children()) child->Destroy();
  // Checked after the emptying, so a troop without a table row leaves no rows of an earlier one.
  if (!troop.ConfTroops) return;
  const auto before = TroopEvolveRow(*troop.ConfTroops, from);
  const auto after = TroopEvolveRow(*troop.ConfTroops, to);
  for (const EvolutionRow& row : kRows) {
    // A level bonus of 10 with grade bonuses of 3 and then 5 is passed on as 13 with a gain of 2.
    // Without a level row the base is 0.
    const int base = troop.ConfBuffUp ? BuffColumn(*troop.ConfBuffUp, row.column) : 0;
    const int now = EvolveBonus(before, row.column);
    TroopBuffScript::GetBuffItem(holder)->InitBuff(
        row.icon, base + now, EvolveBonus(after, row.column) - now, false, true, false, 1.0F);
  }
}

bool ShowEvolutionSkill(Node& block, const TroopData& troop, int from, int to) {
  const auto skill = troop.ConfTroops ? ConfSkill::Get(troop.ConfTroops->skillID) : nullptr;
  const auto impact =
      skill && !skill->impactEnemy.empty() ? ConfImpact::Get(skill->impactEnemy.front()) : nullptr;
  // Rates are indexed by grade from 0, so both grades must lie inside the list: with five rates, 3
  // to 4 is shown and 4 to 5 hides the block.
  const bool shown = impact && from >= 0 && to >= 0 && from < std::ssize(impact->rate) &&
                     to < std::ssize(impact->rate);
  block.SetActive(shown);
  if (!shown) return false;
  const int now = impact->rate[from];
  const int after = impact->rate[to];
  SetIcon(block.Find("Image_SkillIcon")->Require<Image>(), IconType::Buff, skill->icon);
  block.Find("Text_SkillName")->Require<Label>()->SetText(Tr(skill->name));
  block.Find("Text_SkillInfo")
      ->Require<Label>()
      ->SetText(FormatShown("{0}:<color=#ADFF31>{1}{2}</color>", Tr("UI_troop_evolution_01"),
                            Tr("UI_Window_EditTeamScript_16", after),
                            Tr("UI_Window_HeroLevelUp_12", after - now)));
  return true;
}
