/*
 * Draws a troop's bonuses as rows under up to three parents, and a legend's skill into a block
 * that already exists. A table decides which bonus columns a normal troop or a legend shows; each
 * value is the bonus of the level plus that of the evolution, with the level-up gain looked up by
 * column. Rows are rebuilt from nothing on each call, so callers need not keep or clear them.
 */
#include "troops/ui/troop_buff_rows.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_buff_up.h"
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

constexpr int kLegendStar = 5;

struct BuffRow {
  int column;
  const char* icon;
  int evolve_column;  // The evolution bonus that it adds.
  enum Shown { kAlways, kNormalOnly, kLegendClass } shown;
};
// A normal troop draws from columns 1 to 7. A legend leaves out 4, 5 and 7 and adds 8 to 10, which
// go to the class parent.
constexpr BuffRow kRows[] = {
    {1, "icon_Troop_atk", 1, BuffRow::kAlways},
    {2, "icon_Troop_defense", 2, BuffRow::kAlways},
    {3, "icon_Troop_health", 3, BuffRow::kAlways},
    {4, "icon_Troop_heal", 4, BuffRow::kNormalOnly},
    {5, "icon_Troop_critical", 5, BuffRow::kNormalOnly},
    {6, "icon_Troop_mana", 6, BuffRow::kAlways},
    {7, "Ui_icon_common_pass_buff", 7, BuffRow::kNormalOnly},
    {8, "icon_Troop_atk", 1, BuffRow::kLegendClass},
    {9, "icon_Troop_defense", 2, BuffRow::kLegendClass},
    {10, "icon_Troop_health", 4, BuffRow::kLegendClass},
};

// Gains are keyed by column name, so column 3 is looked up as "buff3"; a column that is absent
// gains 0.
int GainOf(const std::map<std::string, int>& gains, int column) {
  const auto found = gains.find("buff" + std::to_string(column));
  return found == gains.end() ? 0 : found->second;
}

void ClearNow(const Ref<Node>& parent) {
  for (const Ref<Node>& child : parent->Children()) child->Destroy();
}

Ptr<const ConfImpact> FirstImpact(const std::vector<int>& impacts) {
  return impacts.empty() ? nullptr : ConfImpact::Get(impacts.front());
}

}  // namespace

void ShowTroopBuffRows(const TroopBuffRowParents& parents, const TroopData& troop,
                       const std::map<std::string, int>& gains, const TroopBuffRowLook& look) {
  const bool is_legend = troop.Star == kLegendStar;
  ClearNow(parents.normal);
  ClearNow(parents.legend);
  ClearNow(parents.classes);
  // The parents are already empty here, so a troop without a bonus row shows no bonuses instead of
  // those of the troop before it.
  const Ptr<const ConfBuffUp> buffs = troop.ConfBuffUp;
  if (!buffs) return;
  // Grade 0 is the state before any evolution, so it passes no evolution row and adds no bonus.
  const auto evolve = troop.GradeLevel > 0 ? troop.ConfTroopsEvolve : nullptr;
  for (const BuffRow& row : kRows) {
    if ((row.shown == BuffRow::kNormalOnly && is_legend) ||
        (row.shown == BuffRow::kLegendClass && !is_legend)) {
      continue;
    }
    const int value = BuffColumn(*buffs, row.column);
    // The test is on the level's own bonus: a column at 0 gets no row even if the evolution or the
    // gain would raise it.
    if (value == 0) continue;
    const bool is_class = row.shown == BuffRow::kLegendClass;
    const Ref<Node>& parent = is_class    ? parents.classes
                              : is_legend ? parents.legend
                                          : parents.normal;
    TroopBuffScript::GetBuffItem(parent)->InitBuff(
        row.icon, value + EvolveBonus(evolve, row.evolve_column), GainOf(gains, row.column),
        look.gray_gains && !is_class, look.add_gains, is_legend, is_legend ? look.legend_scale : 1);
  }
  if (!is_legend) return;
  const auto talent = ConfSkill::Get(troop.ConfTroops->talentSkill);
  // Only the first friendly impact of the talent is shown, and only with a positive value and an
  // icon. It has no gain, so it stays a plain value.
  const auto impact = talent ? FirstImpact(talent->impactFriend) : nullptr;
  if (impact && impact->data1 >= 1 && !impact->buffIcon.empty()) {
    TroopBuffScript::GetBuffItem(parents.classes)
        ->InitBuff(impact->buffIcon, impact->data1, 0, false, true, true, look.legend_scale,
                   IconType::Buff);
  }
}

bool ShowTroopSkill(Node& block, const TroopData& troop, const std::string& state, Color tint) {
  const auto skill = ConfSkill::Get(troop.ConfTroops->skillID);
  const auto impact = skill ? FirstImpact(skill->impactEnemy) : nullptr;
  const int grade = troop.GradeLevel;
  // The grade indexes the rates directly: with three rates, grades 0 to 2 are drawn and grade 3 is
  // refused before anything in the block is touched.
  if (!impact || grade < 0 || grade >= std::ssize(impact->rate)) return false;
  const int value = impact->rate[grade];
  SetIcon(block.Find("Image_SkillIcon")->Require<Image>(), IconType::Buff, skill->icon);
  const Ref<Label> title = block.Find("Text_SkillName")->Require<Label>();
  title->SetText(FormatShown("{0} ({1})", Tr(skill->name), state));
  title->SetTint(tint);
  const Ref<Label> info = block.Find("Text_SkillInfo")->Require<Label>();
  info->SetText(Tr(skill->des, value, value));
  info->SetTint(tint);
  return true;
}
