// What the farms, mines, advanced houses and the watchtower gather while they are idle.
#pragma once

#include "protocol/messages_fwd.h"
#include "sandbox/server/player.h"

namespace sandbox {

// Stores what it has gathered by now; for the moment before its rate or state changes.
void SettleStock(Player& player, const msg::DCommonBuilding& building);
// It gathers on from that time, with the stock that it has stored.
void RestartStock(Player& player, const msg::DCommonBuilding& building, int64_t since);

// The building with its stock, in the message for its kind.
void SendSnapshot(Player& player, const msg::DCommonBuilding& building);

// Holds the watchtower's stock as it is when an advert begins.
void HoldWatchtowerForAd(Player& player);
// Collects the stock held for the advert, multiplied.
void CollectWatchtowerForAd(Player& player);

}  // namespace sandbox
