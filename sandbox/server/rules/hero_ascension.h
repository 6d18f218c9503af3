// Raising a hero a rank, which the exchange of missing food also does.
#pragma once

#include "sandbox/server/rules/exchange.h"

namespace sandbox {

// Charges food and materials, raises the rank, then replies before the roster's push, since the
// client reads the hero's old values from its roster.
void AscendHero(Player& player, int hero_id, Shortfall shortfall);

}  // namespace sandbox
