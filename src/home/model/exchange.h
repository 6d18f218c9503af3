// Paying for an action with bag items and gems when the resource itself falls short.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/callback.h"

struct ItemUse {
  int sn = 0;
  int count = 0;
};

using ItemUses = std::vector<ItemUse>;

// The functions of HomeModel::CSExchangeFunc.
struct ExchangeFunc {
  static constexpr int kBuyBuilding = 1;       // slot, building row
  static constexpr int kUpgradeBuilding = 2;   // building
  static constexpr int kConvertBuilding = 19;  // building, target row
};

struct ResourcePrice {
  int resourceSn = 0;
  int amount = 0;
};

// True when the player can pay, and the caller sends its plain request. Otherwise the window that
// offers items and gems opens, and paying there sends the function with these parameters.
bool CanPayOrOfferExchange(ResourcePrice price, int functype, std::vector<int64_t> params);
