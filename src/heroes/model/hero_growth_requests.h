// The requests that make a hero grow, and paying for them when food runs short.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/callback.h"
#include "heroes/model/hero_data.h"

// The functions of CSExchangeFunc that grow heroes.
struct HeroExchangeFunc {
  static constexpr int kLevelUp = 9;        // target, then the materials
  static constexpr int kEvolve = 21;        // target, then the type and id of each entry
  static constexpr int kBreakLevelUp = 22;  // as kLevelUp
};

// Feeds the materials to the target, in the order chosen.
void CSHeroUpgrade(const HeroData& target, const HeroList& materials);
std::vector<int64_t> LevelUpExchangeParams(const HeroData& target, const HeroList& materials);

// True when the player has the food, and the caller sends its request. Otherwise the window that
// offers items and gems for the rest opens, and paying there sends the function; `on_send` runs
// just before it goes.
bool OfferFoodExchange(int64_t food, int func, std::vector<int64_t> params, Action on_send);

// A level-up item raises its hero by its number of levels, up to the cap of the hero's rank.
struct LevelUpByItem {
  int targetLevel = 0;
  int gain = 0;  // What the cap leaves of the item's levels.
  HeroStats stats;
};
LevelUpByItem PreviewLevelUpByItem(const HeroData& hero, int item_levels);
// The request's `type` when an item pays for the whole level-up.
inline constexpr int kLevelUpPaidWithItem = 1;
void SendUpgradeWithItem(int hero_id, int item_sn);
