// What feeding troops to a troop would do: the experience they give, the levels it would gain
// below its cap, the price, and what its bonuses would gain. The barracks window previews it, and
// the server applies the same walk.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/lookups/troop_rows.h"
#include "troops/model/troop_data.h"

struct TroopLevelUpPreview {
  int supply = 0;                // The experience that the materials give.
  int change = 0;                // Levels gained, at most as many as the cap leaves.
  int rest = 0;                  // Experience inside the level reached.
  std::vector<int> passed;       // The experience of each level passed, in order.
  bool has_high_rarity = false;  // A material has more than two stars.
  int64_t food = 0;
  int64_t iron = 0;
  ClassMaterial item;   // What a legend pays at the tenth levels it reaches.
  bool is_max = false;  // The cap is reached, and more material would be wasted.
};

// The walk stops at the first level that the experience cannot pay, and at the table's last level.
TroopLevelUpPreview PreviewTroopLevelUp(int star, const ConfTroops& kind, int level, int exp,
                                        const TroopList& materials, int levels_left);
TroopLevelUpPreview PreviewTroopLevelUp(const TroopData& target, const TroopList& materials,
                                        int levels_left);

// The level of the player's highest barracks, which caps the troops' levels; 0 without one.
int BarracksLevel();

// The buff columns ("buff1" to "buff10") that the level `levels` higher raises, by how much.
std::map<std::string, int> TroopBuffGains(const ConfTroops& kind, int level, int levels);
