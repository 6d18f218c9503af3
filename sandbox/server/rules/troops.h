// Growing troops, which the exchange of missing food and iron also does. Each sends its reply,
// and then the pushes of what it changed.
#pragma once

#include <vector>

#include "sandbox/server/rules/exchange.h"

namespace sandbox {

// Feeds the troops `materials` to `target`.
void LevelUpTroop(Player& player, int target, const std::vector<int>& materials,
                  Shortfall shortfall);
// Raises the troop's grade, giving up `materials`, troops of its very kind.
void EvolveTroop(Player& player, int troop, const std::vector<int>& materials, Shortfall shortfall);
// Turns a four-star troop into the legend `target_sn`, keeping its id.
void ConvertTroop(Player& player, int troop, int target_sn, Shortfall shortfall);

}  // namespace sandbox
