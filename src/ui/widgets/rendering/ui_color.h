// The named colours of texts and marks that code sets.
#pragma once

#include "engine/base/color.h"

// Fixes a palette at compile time, so the colours are usable in constant expressions and need no
// instance. The numbers only tell shades of one hue apart and follow no scale: red2 is paler than
// both red1 and red3.
struct UIColor {
  static constexpr Color blue1 = Color::FromBytes(161, 202, 236);
  static constexpr Color blue2 = Color::FromBytes(78, 207, 255);
  static constexpr Color gray = Color::FromBytes(155, 155, 156);
  static constexpr Color org1 = Color::FromBytes(250, 131, 3);
  static constexpr Color white1 = Color::FromBytes(240, 240, 240);
  static constexpr Color red1 = Color::FromBytes(178, 49, 61);
  static constexpr Color red2 = Color::FromBytes(238, 187, 187);
  static constexpr Color red3 = Color::FromBytes(246, 83, 86);
  static constexpr Color green1 = Color::FromBytes(173, 255, 49);
  static constexpr Color yellow1 = Color::FromBytes(255, 241, 165);
};
