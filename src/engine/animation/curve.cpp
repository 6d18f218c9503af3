/*
 * Parses keys, keeps them sorted by time and blends between the two around a given moment. The
 * sorting in the constructor is what lets Evaluate search by halves.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/base/numeric.h"

namespace {

// Takes the text up to the next colon off the front of `rest`.
std::string_view TakeField(std::string_view& rest) {
  const std::string_view field = rest.substr(0, rest.find(':'));
  // Takes the colon too, if there is one: 0.3:1:out-back gives 0.3 and leaves 1:out-back.
  rest.remove_prefix(std::min(field.size() + 1, rest.size()));
  return field;
}

std::optional<float> TakeNumber(std::string_view& rest) {
  const auto number = ParseNumber<float>(TakeField(rest));
  // Infinity and NaN are refused; a NaN time would also break the sorting.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

Curve::Key ParseKey(const std::string& word) {
  std::string_view rest = word;
  const auto time = TakeNumber(rest);
  const auto value = TakeNumber(rest);
  const auto ease = rest.empty() ? Ease::kLinear : ParseEase(rest);
  if (!time || !value || !ease) {
    throw std::invalid_argument("'" + word +
                                "' is not a curve key (time:value or time:value:ease)");
  }
  return {*time, *value, *ease};
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Stable, so keys at the same time keep their written order, which decides the direction of a
  // step.
  std::ranges::stable_sort(keys_, {}, &Key::time);
}

Curve Curve::Parse(std::string_view text) {
  std::vector<Key> keys;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) keys.push_back(ParseKey(word));
  return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // The first key later than `time`. With keys 1:0 and 1:5, time 1 is past both and gives 5.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys_.end()) return last.value;
  // Never divides by 0: `next` is later than `time`, and `last` is not.
  const float progress = (time - last.time) / (next->time - last.time);
  return std::lerp(last.value, next->value, Eased(next->ease, progress));
}

bool ParseField(std::string_view text, Curve& curve) {
  try {
    // Parse throws before the assignment, so bad text leaves the curve as it was.
    curve = Curve::Parse(text);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}
