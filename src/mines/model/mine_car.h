// What the mine car holds by now: it fills at a steady rate up to what the artifact furnace stores.
#pragma once

#include <cstdint>

#include "protocol/messages_fwd.h"

struct MineCarState {
  double amount = 0;  // Capped at `capacity`.
  int capacity = 0;
  int64_t waitMs = 0;  // Until the car may be emptied; 0 or less once it may.
  bool CanCollect() const { return waitMs < 1 && amount > 0; }
};

// `fallback` is the capacity when the player has no artifact furnace.
int MineCarCapacity(int fallback);
MineCarState MineCarAt(const msg::DMineCarInfo& car, int64_t nowMs, int capacity);
