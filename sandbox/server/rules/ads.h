// Rewarded ads as other features pay them: a feature whose reward comes by a message of its own
// redeems the ticket that starting the ad gave.
#pragma once

namespace sandbox {

class Player;

// Refuses the request unless an ad of this AdType was started and not yet paid.
void RedeemAd(Player& player, int type);
// Whether another ad of this type may be watched today.
bool HasAdsLeft(Player& player, int type);

}  // namespace sandbox
