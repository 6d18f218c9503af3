// What an evolution step raises, as the evolution window foresees it and its result shows it: the
// healing, critical and penetration bonuses, and the value of a legend's skill.
#pragma once

#include "engine/scene/node.h"
#include "troops/model/troop_data.h"

// Empties the holder at once and fills it with the three bonuses at grade `to`, each with its gain
// since grade `from`, on top of the troop's level.
void ShowEvolutionBuffRows(const Ref<Node>& holder, const TroopData& troop, int from, int to);

// The skill at grade `to`, with its gain since `from`, in the block's "Image_SkillIcon",
// "Text_SkillName" and "Text_SkillInfo". False, and the block hidden, without a skill whose rates
// reach both grades.
bool ShowEvolutionSkill(Node& block, const TroopData& troop, int from, int to);
