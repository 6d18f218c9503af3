// The tarot's layout, for tests and pictures that want another than the sample's.
#pragma once

#include "protocol/activities.pb.h"
#include "sandbox/server/player.h"

namespace sandbox {

// Lays the player's tarot out for four cards, two picks from the first suit and one from each
// other, and returns its state for the caller to go on with and send.
msg::SCActivityTarotInit& LayOutFourCards(Player& player);

}  // namespace sandbox
