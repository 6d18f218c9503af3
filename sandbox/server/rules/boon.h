// The boon's side of a battle on its map.
#pragma once

#include <cstdint>

#include "config/tables/conf_level_info.h"
#include "sandbox/server/player.h"

namespace sandbox {

// What a battle of `level` costs in energy: while the boon runs on the level's map, the constant
// "RUROZUVIGIFT_ENERGY" less, as the level window shows it.
int64_t BattleEnergy(Player& player, const ConfLevelInfo& level);

}  // namespace sandbox
