// The bonus rows of the level-up window and of its result: the seven bonuses of a troop's level,
// raised by its evolution, each with what the level-up adds; a legend shows fewer of them, with
// its class bonuses and its talent beside.
#pragma once

#include <map>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/node.h"
#include "troops/model/troop_data.h"

struct TroopBuffRowParents {
  Ref<Node> normal;
  Ref<Node> legend;
  Ref<Node> classes;
};

struct TroopBuffRowLook {
  bool gray_gains = false;  // Shows a gain of nothing on the seven bonuses.
  bool add_gains = true;    // Counts the gain into the value.
  float legend_scale = 0.7F;
};

// Empties the parents at once and fills the ones that suit the troop.
void ShowTroopBuffRows(const TroopBuffRowParents& parents, const TroopData& troop,
                       const std::map<std::string, int>& gains, const TroopBuffRowLook& look);

// A legend's skill at the troop's grade: its icon, its name with `state`, and what it does, in
// `tint`. False, and nothing drawn, without a skill whose rates reach that grade.
bool ShowTroopSkill(Node& block, const TroopData& troop, const std::string& state, Color tint);
