// Evolution and conversion: what the barracks windows offer, and what the server checks again.
#pragma once

#include "engine/base/ptr.h"
#include "troops/model/troop_data.h"

struct ConfTroopsEvolve;

// The functions of HomeModel::CSExchangeFunc that grow troops. Evolution and conversion have one
// for food and iron both short, and one for either short alone.
struct TroopExchangeFunc {
  static constexpr int kLevelUp = 8;       // troop, materials
  static constexpr int kEvolveBoth = 23;   // troop, materials
  static constexpr int kEvolveOne = 24;    // troop, materials
  static constexpr int kConvertBoth = 25;  // troop, target kind
  static constexpr int kConvertOne = 26;   // troop, target kind
};

// The row of the grade after the troop's own; none past the last.
Ptr<const ConfTroopsEvolve> NextEvolveRow(const TroopData& troop);
// The bonus of the troop's own grade; none at grade 0.
Ptr<const ConfTroopsEvolve> CurrentEvolveRow(const TroopData& troop);

// Only troops of the very same kind feed an evolution.
bool IsEvolutionMaterial(const TroopData& evolving, const TroopData& other);
// The other troops of the evolving troop's element, trainers aside. Those in teams come first,
// then those that can be used, then by stars and level downwards and by kind; the rest keep the
// order they are given in. Troops that cannot be used stay, to be shown with the reason.
TroopList EvolutionCandidates(const TroopData& evolving, const TroopList& troops);

// A troop at level 1 of each kind that the troop can be turned into.
TroopList ConversionTargets(const TroopData& source);
