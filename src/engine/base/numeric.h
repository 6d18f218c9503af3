// Conversions and arithmetic that stay defined for any value that data can hold.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/base/strings.h"

// Truncates toward zero and clamps to the range of To. NaN gives 0.
template <std::integral To, class From>
constexpr To SaturateCast(From value) {
  constexpr To kMin = std::numeric_limits<To>::min();
  constexpr To kMax = std::numeric_limits<To>::max();
  if constexpr (std::floating_point<From>) {
    if (value != value) return 0;
    if (value <= static_cast<From>(kMin)) return kMin;
    if (value >= static_cast<From>(kMax)) return kMax;
  } else {
    if (std::cmp_less(value, kMin)) return kMin;
    if (std::cmp_greater(value, kMax)) return kMax;
  }
  return static_cast<To>(value);
}

int FloorToInt(std::floating_point auto value) { return SaturateCast<int>(std::floor(value)); }
int CeilToInt(std::floating_point auto value) { return SaturateCast<int>(std::ceil(value)); }
// Halves go to the even neighbour.
int RoundToInt(std::floating_point auto value) { return SaturateCast<int>(std::nearbyint(value)); }

// Sums and differences of values from data, clamped to the range of their type.
template <std::integral T>
constexpr T SaturateAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturateSubtract(T a, T b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// Integer division by a value from data; throws where the processor would trap.
template <std::integral A, std::integral B>
constexpr auto CheckedDivide(A dividend, B divisor) {
  using Result = decltype(dividend / divisor);
  if (divisor == 0) throw std::domain_error("division by zero");
  if (std::cmp_equal(divisor, -1) && std::cmp_equal(dividend, std::numeric_limits<Result>::min())) {
    return std::numeric_limits<Result>::max();
  }
  return dividend / divisor;
}

// The whole text as a number, with blanks around it and a leading plus allowed.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
