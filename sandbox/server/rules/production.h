// The production buildings. For now the forge and the hunter lodge, which research formulas and
// then make items of them, one unit after another.
#pragma once

#include "sandbox/server/rules/exchange.h"

namespace sandbox {

// Each checks, charges, starts the job and pushes the building's new state.
void ResearchFormula(Player& player, int building_id, int formula_sn, Shortfall shortfall);
void ProduceFormula(Player& player, int building_id, int formula_sn, int count,
                    Shortfall shortfall);

}  // namespace sandbox
