// The resources that the activities' reward rows show of a drop, ahead of its bonuses.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "protocol/messages_fwd.h"

struct DropTokens {
  // Token numbers, as the reward cells take them.
  enum Token { kGems = 1, kFood = 2, kIron = 3, kFarmers = 4, kExp = 101 };

  // Gems, food, iron, farmers and experience, in that order, each only when above 0.
  static std::vector<std::pair<Token, int64_t>> Of(const msg::DDropInfo& drop);
};
