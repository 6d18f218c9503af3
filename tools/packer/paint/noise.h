// Repeatable randomness: a recipe paints the same picture on every machine.
#pragma once

#include <cstdint>

// From 0 up to 1, and always the same for the same pair.
inline float Noise(int a, int b) {
  uint64_t bits = uint64_t{static_cast<uint32_t>(a)} << 32 | static_cast<uint32_t>(b);
  for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 31) * 0x9E3779B97F4A7C15 + 1;
  return static_cast<float>(bits >> 40) / (1 << 24);
}
