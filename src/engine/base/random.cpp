/*
 * Draws from one generator shared as a service, seeded from random_device until Seed is called.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/service.h"

namespace {

struct Generator {
  std::mt19937_64 engine{std::random_device()()};
};

}  // namespace

void Random::Seed(std::uint64_t seed) { Service<Generator>().engine.seed(seed); }

int Random::Range(int min, int max) {
  // Keeps the bounds below in order, and max - 1 from overflowing.
  if (max <= min) return min;
  // The distribution includes both bounds, so Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, max - 1)(Service<Generator>().engine);
}

float Random::Range(float min, float max) {
  const float unit = std::uniform_real_distribution<float>()(Service<Generator>().engine);
  return min + (max - min) * unit;
}
