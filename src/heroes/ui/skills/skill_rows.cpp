/*
 * Rebuilds a list of skill text by cloning a model row for each line.
 */
#include "heroes/ui/skills/skill_rows.h"

#include "engine/text/label.h"
#include "script/hot_fix.h"

void SkillRows::Show(const SkillLines& lines, bool is_learned) const {
  HOTFIX(this, lines, is_learned);
  list->DestroyChildren();
  for (const SkillLine& line : lines) {
    const bool is_impact = line.kind == SkillLine::Kind::kImpact;
    const Ref<Node> row = (is_impact || !title_model ? row_model : title_model)->Clone(list);
    const Ref<Label> label = row->ChildAt(1)->Require<Label>();
    label->SetText(line.text);
    if (is_impact && !is_learned) label->SetTint(kGrey);
    // An impact's marker shows that the skill is learned, while a title has one only if it is a
    // lead title.
    row->ChildAt(0)->SetActive(is_impact ? is_learned : line.kind == SkillLine::Kind::kLeadTitle);
    row->SetActive(true);
  }
}
