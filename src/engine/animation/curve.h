// A number that changes over time, given as keys with an ease between each two.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/ease.h"

class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::kLinear;  // Of the stretch that leads up to this key.
  };

  Curve() = default;
  // Two keys at the same time make a step.
  explicit Curve(std::vector<Key> keys);

  // Reads keys written as time:value or time:value:ease, as in "0:0 0.7:1.2:out-sine 1:1".
  // Throws std::invalid_argument on anything else.
  static Curve Parse(std::string_view text);

  // Holds the first value before the first key and the last after the last; 0 without keys.
  float Evaluate(float time) const;

  const std::vector<Key>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }
  float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Key> keys_;
};

// Lets a template set a curve.
bool ParseField(std::string_view text, Curve& curve);
