// The records that the shop's windows are opened with.
#pragma once

#include <memory>
#include <string>

#include "assets/icons/icon_type.h"
#include "engine/base/callback.h"
#include "engine/base/payload.h"

struct DiamondGiftBagInfo;
struct ShopGemsItem;

enum class OpenShopType {
  Featured,
  Gems,
  Resources,
  BattleItems,
  Gems1,  // With the other tabs disabled.
  FirstPay,
};

struct ShopParam {
  ::OpenShopType OpenShopType = ::OpenShopType::Featured;
  // Run in this order when the player closes the shop.
  Action CloseCallBack;
  Action CloseCallBack2;
};

// For the windows that pay a package with vouchers, and that choose the way to buy vouchers.
struct VoucherPayParam {
  std::shared_ptr<::ShopGemsItem> ShopGemsItem;
  Action NotEnoughTip;  // When the package costs gems and they are too few.
  int BackWindowType = 0;
  Action closeCallBack;
  Payload WindowData;
};

// A store purchase that came to nothing; a cancel says so, rather than that the payment failed.
struct RechargeErrorParam {
  bool cancelled = false;
};

struct VoucherGetDiamondParam {
  int DiamondCount = 0;
};

struct GetVoucherParam {
  int VoucherCount = 0;
};

// For the window that confirms the purchase of one resource entry of the shop table.
struct BuyResItemParam {
  ::IconType IconType{};
  std::string IconName;
  std::string Title;  // The key of a text.
  std::string Info;   // Localised, with {0} for the energy's maximum or the hero slots chosen.
  int Now = 0;
  int Add = 0;
  int Sn = 0;
  int NeedGem = 0;
  Action ShopAc;  // Leads to the gems when the player has too few.
};

// For the window that shows one thing bought with gems.
struct GetAwardParam {
  std::string Title;
  ::IconType IconType{};
  std::string IconName;
  std::string Count;
  Action Action_Confirm;  // Takes the place of closing, for both buttons.
  std::string Name;       // What was received, under its count; no line when empty.
  int ItemSn = 0;         // An item received stands in the slot of its grade; 0 for anything else.
};

// For the window that buys one diamond gift bag.
struct BuyGiftBagParam {
  std::shared_ptr<const ::DiamondGiftBagInfo> DiamondGiftBagInfo;
};

// The offer that a gift offer window opens on: a sale number of the Sell table, of the held offers
// and of the store's packages at once.
struct GiftOfferParam {
  int giftId = 0;
};
