// How a rule takes its price, so that one rule serves the plain request and CSExchangeFunc.
#pragma once

#include "sandbox/server/player.h"

namespace sandbox {

enum class Shortfall { kRefuse, kBuyWithGems };

// Takes an amount of a resource.
void Pay(Player& player, int resource, int64_t amount, Shortfall shortfall);

}  // namespace sandbox
