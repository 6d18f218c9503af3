// Where something smaller sits inside a rectangle.
#pragma once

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

// The share of the spare room that is left of the content (x) and above it (y).
inline Vec2 SpareRoomBefore(Align align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, index / 3) * 0.5F;
}
