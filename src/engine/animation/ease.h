// The standard easing functions: how a tween spreads its change over its time.
#pragma once

#include <optional>
#include <string_view>

// Each family comes as in, out and in-out, in that order.
enum class Ease {
  kLinear,
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInExpo,
  kOutExpo,
  kInOutExpo,
  kInCirc,
  kOutCirc,
  kInOutCirc,
  kInBack,
  kOutBack,
  kInOutBack,
  kInElastic,
  kOutElastic,
  kInOutElastic,
  kInBounce,
  kOutBounce,
  kInOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::kOutQuad;

// Exactly 0 for t <= 0 and exactly 1 for t >= 1; back and elastic overshoot in between.
float Eased(Ease ease, float t);

// Reads "linear", "in-sine", "out-back", "in-out-circ" and so on.
std::optional<Ease> ParseEase(std::string_view name);
