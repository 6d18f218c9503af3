// What the mine car holds by now: it fills at a steady rate up to what the artifact furnace stores.
#pragma once

#include <cstdint>

#include "protocol/messages_fwd.h"

struct ConfBuilding;

struct MineCarState {
  double amount = 0;  // Capped at `capacity`.
  int capacity = 0;
  int64_t waitMs = 0;  // Until the car may be emptied; 0 or less once it may.
  bool CanCollect() const { return waitMs < 1 && amount > 0; }
};

// What the car holds at most before the player has an artifact furnace.
inline constexpr int kMineCarCapacityWithoutFurnace = 1000;

// The capacity that the player's highest artifact furnace gives, null for none. The server and
// every window that shows the car go by this one rule.
int MineCarCapacityOf(const ConfBuilding* furnace);
// The same for the player's own city.
int MineCarCapacity();
MineCarState MineCarAt(const msg::DMineCarInfo& car, int64_t nowMs, int capacity);
