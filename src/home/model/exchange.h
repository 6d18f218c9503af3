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

// An action that costs food and iron, with one exchange function for each resource short alone
// and another for both short at once.
struct FoodAndIronPrice {
  int64_t food = 0;
  int64_t iron = 0;
  int64_t held_food = 0;
  int64_t held_iron = 0;
};
struct FoodAndIronFuncs {
  int both = 0;
  int one = 0;
  // The window is told the shortfall as the amount needed, as the troop windows tell it, rather
  // than the whole cost.
  bool need_is_shortfall = false;
};

// True when both are held. Otherwise the window offers the food that is short, or else the iron.
// With both short it offers the food, and its price in gems covers the iron too, since the server
// then buys both.
// `on_shop_return` runs when the shop that the window leads to is closed.
bool CanPayOrOfferExchange(const FoodAndIronPrice& price, FoodAndIronFuncs funcs,
                           std::vector<int64_t> params, Action on_shop_return = nullptr);
