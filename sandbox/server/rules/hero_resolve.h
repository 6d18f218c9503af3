// Resolving heroes, which the exchange of missing food and iron also does.
#pragma once

#include <vector>

#include "sandbox/server/rules/exchange.h"

namespace sandbox {

// Takes the heroes and gives the items of their classes.
void ResolveHeroes(Player& player, const std::vector<int>& ids, Shortfall shortfall);

}  // namespace sandbox
