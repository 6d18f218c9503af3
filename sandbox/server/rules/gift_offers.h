// The limited offers of the gift windows, granted in series some minutes into play.
#pragma once

#include "sandbox/server/player.h"

namespace sandbox {

// How long a new player plays in a quiet city before the offers open, counted while online.
inline constexpr int64_t kGiftOffersDelay = 10LL * 60 * 1000;

// Opens the first offers of every series now and announces the rest, as the rule does once the
// delay has passed. Nothing happens when they are open already.
void OpenGiftOffers(Player& player);

}  // namespace sandbox
