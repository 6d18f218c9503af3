// Growing heroes, which the exchange of missing food also does.
#pragma once

#include <vector>

#include "protocol/hero_growth.pb.h"
#include "sandbox/server/rules/exchange.h"

namespace sandbox {

// Feeds the heroes `materials` to `target`, and sends the level-up's reply, then its pushes.
void FeedHeroes(Player& player, int target, const std::vector<int>& materials, Shortfall shortfall);
// Raises the evolution grade, for the copies, assistants or special item named.
void Evolve(Player& player, int target, const std::vector<msg::DHeroGrowUpItem>& main,
            const std::vector<msg::DHeroGrowUpItem>& sub, Shortfall shortfall);
// The same, named as the exchange of missing food names it: the target, then the type and id of
// each main entry and then of each assistant.
void EvolveByExchange(Player& player, const std::vector<int64_t>& params, Shortfall shortfall);
// The same for the break levels of a hero that has broken through.
void FeedHeroesPastTheCap(Player& player, int target, const std::vector<int>& materials,
                          Shortfall shortfall);

}  // namespace sandbox
