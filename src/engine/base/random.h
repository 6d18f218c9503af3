// The game's source of chance, which tests seed. Main thread only, and not for secrets.
#pragma once

#include <cstdint>

class Random {
 public:
  static void Seed(std::uint64_t seed);

  // From `min` up to but not including `max`; `min` when the range is empty.
  static int Range(int min, int max);
  static float Range(float min, float max);

  // From 0 up to 1.
  static float Value() { return Range(0.0F, 1.0F); }
};
