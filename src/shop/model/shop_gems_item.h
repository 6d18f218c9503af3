// One package that can be bought, in the platform's store or with gems.
#pragma once

#include <memory>
#include <string>

struct ShopGemsItem {
  enum Type { kGems = 1, kVip = 2, kCustom = 8, kHiddenVouchers = 98, kVouchers = 99 };

  bool IsGift() const { return type == 3 || type == 4 || type == 6; }
  bool IsSoldInStore() const { return sellType == 1; }
  // Whether a first purchase gives twice the gems.
  bool IsDouble() const;
  std::string GoodsName() const;

  int sn = 0;
  int type = 0;
  std::string name;  // Keys of texts.
  std::string desc;
  std::string rechargeImage;
  std::string bgImage;
  std::string layout;
  int priority = 0;
  int sellType = 0;
  std::string priceId;
  std::string showPrice;  // A decimal amount of money, or a number of gems.
  int coinNumber = 0;
  std::string labelDesc;
  std::string labelColor;
  int discount = 0;
  int limitType = 0;
  int limitNum = 0;
  int dropId = 0;
  int allianceGift = 0;
  int voucherCount = 0;

  // From the price table, and then from the store.
  std::string iapName;
  std::string productId;
  std::string voucherPrice;
  std::string currenctCode = "USD";
  std::string uiPrice;

  bool isDouble = false;
};

// Windows may hold a package after a new list has replaced it.
using ShopPackage = std::shared_ptr<ShopGemsItem>;
