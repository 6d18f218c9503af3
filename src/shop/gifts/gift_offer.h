// One offer as its window shows it: the record that the server holds for the player, its Sell row
// and its package, always taken together and read again by sale number.
#pragma once

#include <optional>

#include "engine/base/ptr.h"
#include "protocol/shop.pb.h"
#include "shop/model/shop_gems_item.h"

struct ConfSell;
class Label;
struct Color;

// A title's underlay: the halo under its outline, in the row's colour.
void SetUnderlay(Label& label, Color colour);

struct GiftOffer {
  // How the seconds left are counted from the end time in milliseconds.
  enum class Rounding {
    kWhole,     // The end in whole seconds, less now.
    kTruncate,  // The difference, cut toward 0: an offer ends a whole second past its time.
  };

  // The held offer of `sn`, or one with its row and package but no record.
  static GiftOffer Read(int sn);
  static GiftOffer Of(const msg::DGiftInfo& info);

  bool IsHeld() const { return info.has_value() && sell; }
  int Sn() const;
  // What may still be bought; 0 or less once sold out, and 0 when not held.
  int Stock() const;
  bool SoldOut() const;
  // Below 0 once it has ended, and when it is not held.
  int SecondsLeft(Rounding rounding) const;
  // After the server changed it: a record that is gone leaves the offer ended.
  void Reread();
  void Clear();

  std::optional<msg::DGiftInfo> info;
  Ptr<const ConfSell> sell;
  ShopPackage package;
};
