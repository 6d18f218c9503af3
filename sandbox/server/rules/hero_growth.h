// Growing heroes, which the exchange of missing food also does.
#pragma once

#include <vector>

#include "sandbox/server/rules/exchange.h"

namespace sandbox {

// Feeds the heroes `materials` to `target`, and sends the level-up's reply, then its pushes.
void FeedHeroes(Player& player, int target, const std::vector<int>& materials, Shortfall shortfall);
// The same for the break levels of a hero that has broken through.
void FeedHeroesPastTheCap(Player& player, int target, const std::vector<int>& materials,
                          Shortfall shortfall);

}  // namespace sandbox
