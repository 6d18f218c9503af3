/*
 * Computes eases from eight ease-in shapes, from which the out and in-out forms are derived by
 * mirroring. Eased and ParseEase both rely on the enum listing the families in table order, three
 * forms to each, after the linear one.
 */
#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Gives about 0.001 at 0, not 0; Eased answers for both ends itself.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // Peaks 10 % past the end.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

// Parabolic hops, each half as long as the one after it.
float Bounce(float t) {
  constexpr float kLength = 2.75f;
  float x = t * kLength;
  // The hops of 0.25, 0.5 and 1 leave a length of 1 for the final rise to 1. At t = 0.5, x is
  // 1.375, then 0.625 within the hop of 1, which gives 0.234.
  for (float hop = 0.25f; hop < 2; hop *= 2) {
    if (x < hop) return x * (hop - x);
    x -= hop;
  }
  return x * (2 - x);
}

// A family is defined by its ease-in shape; the other two forms are mirror images of it.
struct Family {
  std::string_view name;
  float (*in)(float);
};

// The order must match the enum's.
constexpr std::array<Family, 8> kFamilies = {{{"sine", Sine},
                                              {"quad", Quad},
                                              {"cubic", Cubic},
                                              {"expo", Expo},
                                              {"circ", Circ},
                                              {"back", Back},
                                              {"elastic", Elastic},
                                              {"bounce", Bounce}}};

enum Form { kIn, kOut, kInOut, kFormCount };
constexpr std::array<std::string_view, kFormCount> kFormPrefixes = {"in-", "out-", "in-out-"};

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::kLinear) return t;

  // kOutCubic is 8, so the index is 7: family 2, cubic, and form 1, out.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies.at(index / kFormCount).in;
  switch (index % kFormCount) {
    case kIn: return in(t);
    // For out-quad at 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
    case kOut: return 1 - in(1 - t);
    // Two half-size copies that meet at 0.5: in-out-quad gives 0.125 at 0.25 and 0.875 at 0.75.
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "linear") return Ease::kLinear;
  int value = 1;
  for (const Family& family : kFamilies) {
    for (std::string_view prefix : kFormPrefixes) {
      // The whole rest must match, so in-out-sine is not taken for the in- form: out-sine is no
      // family.
      if (name.starts_with(prefix) && name.substr(prefix.size()) == family.name) {
        return static_cast<Ease>(value);
      }
      ++value;
    }
  }
  return std::nullopt;
}
