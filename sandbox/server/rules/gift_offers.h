// The limited offers of the gift windows, granted in series some minutes into play, a few at a
// time.
#pragma once

#include "sandbox/server/player.h"

namespace sandbox {

// How long a new player plays in a quiet city before the offers open, counted while online.
inline constexpr int64_t kGiftOffersDelay = 10LL * 60 * 1000;
// Then the series come one after another, this much play apart, while fewer than a few run.
inline constexpr int64_t kGiftOffersSpacing = 5LL * 60 * 1000;
inline constexpr int kRunningSeries = 3;

// Opens every series that is not running now, its first offers held and the rest announced, as
// tests and pictures want them all at once.
void OpenGiftOffers(Player& player);

// As for a player who paid long ago and has claimed the first-pay bonus: a payment brings no
// bonus, for tests of purchases that are about something else.
void ClaimedFirstPayLongAgo(Player& player);

}  // namespace sandbox
