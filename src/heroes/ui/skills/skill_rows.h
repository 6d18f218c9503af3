// Shows the lines of a skill's text as rows. A row is a copy of a model whose first child is a
// marker and whose second a label.
#pragma once

#include "engine/scene/node.h"
#include "heroes/model/skill_text.h"

struct SkillRows {
  // In the place of the rows that were there. The impacts of a skill not yet learned are grey.
  void Show(const SkillLines& lines, bool is_learned = true) const;

  Ref<Node> list;
  Ref<Node> row_model;
  Ref<Node> title_model;  // Without one, titles are plain rows.
};
