// What a building shows of its record: its art or its scaffolding, its signs, and a farm's sails.
#pragma once

#include "engine/scene/node.h"

struct HomeBuildingData;

struct HomeBuildingCheck {
  static void ShowInfo(const Node& building, const HomeBuildingData& data);
  // The part that follows the player's means and the open ring, and so is checked now and then.
  static void SetMarkShow(const Node& building, const HomeBuildingData& data);
  // Reads the invitation of an idle workshop again, in the language just chosen.
  static void LanguageChange(const Node& building, const HomeBuildingData& data);
};
