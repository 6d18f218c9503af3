// Where something smaller sits inside a rectangle.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/geometry.h"

enum class Align {
  kTopLeft,
  kTop,
  kTopRight,
  kLeft,
  kCenter,
  kRight,
  kBottomLeft,
  kBottom,
  kBottomRight,
};

// As templates spell them, in the order of the values.
inline constexpr std::array<std::string_view, 9> kAlignNames = {
    "top-left", "top",         "top-right", "left",        "center",
    "right",    "bottom-left", "bottom",    "bottom-right"};

// The share of the spare room that is left of the content (x) and above it (y).
inline Vec2 SpareRoomBefore(Align align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, index / 3) * 0.5F;
}
