// The colours of the lines that show a unit's stats and skills as it grows.
#pragma once

#include "engine/base/color.h"

struct StatColors {
  static constexpr Color kIdle{0.6F, 0.6F, 0.6F};  // Locked, or gaining nothing.
  static constexpr Color kGain{69 / 255.0F, 227 / 255.0F, 78 / 255.0F};
  static constexpr Color kRaised{173 / 255.0F, 1, 49 / 255.0F};
};
