// The production buildings, which research formulas and then make things of them, one unit after
// another: the forge and the hunter lodge make items, the training ground heroes.
#pragma once

#include <utility>
#include <vector>

#include "sandbox/server/rules/exchange.h"

namespace sandbox {

// What one unit of a formula costs: items, and resources with their amounts.
struct UnitCost {
  GoodsList items;
  std::vector<std::pair<int, int>> resources;
};

// Milliseconds until then, and at least 0.
int64_t LeftOf(const Player& player, int64_t ends_at);
// The gems that finish a job of `units` units now, as the client prices it.
int GemsToFinish(Player& player, int64_t ends_at, int unit_seconds, int unit_gems, int64_t units);
void PayUnits(Player& player, const UnitCost& cost, int64_t count, Shortfall shortfall);
void RefundUnits(Player& player, const UnitCost& cost, int64_t count);

// Each checks, charges, starts the job and pushes the building's new state.
void ResearchFormula(Player& player, int building_id, int formula_sn, Shortfall shortfall);
void ProduceFormula(Player& player, int building_id, int formula_sn, int count,
                    Shortfall shortfall);
// The same at the training ground, whose functions are in training.cpp.
void ResearchTraining(Player& player, int building_id, int formula_sn, Shortfall shortfall);
void TrainHeroes(Player& player, int building_id, int formula_sn, int count, Shortfall shortfall);

}  // namespace sandbox
