// What a package of the store gives, whichever way it was paid.
#pragma once

#include <optional>

#include "protocol/common.pb.h"
#include "protocol/shop.pb.h"
#include "sandbox/server/player.h"

struct ConfRechargePackage;

namespace sandbox {

// Raised with the package's sn when one is delivered, for the features that sell packages.
inline constexpr char kPackageBought[] = "package bought";

struct Delivery {
  int64_t amount = 0;  // Gems or vouchers.
  std::optional<msg::DDropInfo> drop;
};

// Offers a gift until `end`, or takes it back; the caller tells the client with SCGiftUpdate.
msg::DGiftInfo HoldGift(Player& player, int sn, int64_t end);
void DropGift(Player& player, int sn);

// Credits the package and, for a gift that the player holds, counts the purchase. It is noted
// in the recent rewards with its price: nothing in goods when it was paid with money.
Delivery Deliver(Player& player, const ConfRechargePackage& package, const GoodsList& price = {});

}  // namespace sandbox
