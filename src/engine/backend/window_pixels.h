// The size of a window, as a player asks for it.
#pragma once

#include <string_view>

// A window's size as a player writes it, "720x960": width and height in pixels, each from
// `kSmallestWindowSide` to `kLargestWindowSide`. Throws std::invalid_argument, saying why, if not.
struct WindowPixels {
  static constexpr int kSmallestWindowSide = 180;
  static constexpr int kLargestWindowSide = 16384;
  static WindowPixels Parse(std::string_view text);

  int width = 0;
  int height = 0;
};
