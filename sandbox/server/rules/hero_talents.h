// Learning a talent, which the exchange of missing food and iron also does.
#pragma once

#include "sandbox/server/rules/exchange.h"

namespace sandbox {

// Checks the node against the hero's tree, charges it and learns it.
void LearnTalent(Player& player, int hero_id, int talent_grid, bool with_orbs, Shortfall shortfall);

}  // namespace sandbox
