// How a troop's values address its tables.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/ptr.h"

struct ConfBuffUp;
struct ConfTroops;
struct ConfTroopsEvolve;
struct ConfTroopsTransform;
struct ConfTroopsUpLevel;

// A trainer is only good as level-up material.
bool IsTrainerTroop(const ConfTroops& troop);

Ptr<const ConfTroopsUpLevel> TroopLevelRow(const ConfTroops& troop, int level);
Ptr<const ConfBuffUp> TroopBonusRow(const ConfTroops& troop, int level);
// Empty below evolve level 1.
Ptr<const ConfTroopsEvolve> TroopEvolveRow(const ConfTroops& troop, int evolve_level);
// Nothing when the barracks level has no row or the star grade no column.
std::optional<int> TroopLevelCap(int barracks_level, int star);

struct ClassMaterial {
  int item = 0;
  int count = 0;
};
// What a legend troop pays for the tenth levels it reaches on the way up.
ClassMaterial TroopClassMaterial(const ConfTroops& troop, int from_level, int to_level);

// The legend troops that this troop can be converted into.
std::vector<Ptr<const ConfTroops>> TroopConversionTargets(const ConfTroops& troop);
Ptr<const ConfTroopsTransform> TroopConversionCost(const ConfTroops& target);
// The lowest level at which a troop is offered for the next conversion.
int TroopConversionLevel(int conversions_made);
