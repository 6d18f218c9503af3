// Begins purchases. One for money goes: an order id from the server, payment in the platform's
// store, and then the server's push with the goods. A player who is banned from paying is told so.
#pragma once

#include "engine/base/callback.h"

struct ShopGemsItem;

struct ShopNetManager {
  // In the store.
  static void RequestRechargeOrder(int sn);
  // In the store or with gems, as the package is sold.
  static void RequestRechargeOrder(const ShopGemsItem& item);
  // The same, but with vouchers in the place of the store while the server offers that.
  static void RequestVoucherRechargeOrder(const ShopGemsItem& item, const Action& gemNotEnoughTip);

  static void ExcuteDataCollection(const ShopGemsItem& item);
};
