// Keys that are computed from several numbers. One that does not fit an int finds no row.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/base/ptr.h"

// One number of a joined key, written with at least `width` digits.
struct KeyPart {
  KeyPart(std::int64_t value, int width = 1) : value(value), width(width) {}
  std::int64_t value;
  int width;
};

// The parts written one after another and read as a number: {5, 2, 0, {7, 2}} is 52007.
std::optional<int> JoinKey(std::initializer_list<KeyPart> parts);

template <class Conf>
Ptr<const Conf> RowAt(std::int64_t key) {
  return std::in_range<int>(key) ? Conf::Get(static_cast<int>(key)) : nullptr;
}

template <class Conf>
Ptr<const Conf> RowAtJoined(std::initializer_list<KeyPart> parts) {
  const std::optional<int> key = JoinKey(parts);
  return key ? Conf::Get(*key) : nullptr;
}

// The row of `step` in a table keyed group * 100 + step.
template <class Conf>
Ptr<const Conf> RowInGroup(std::int64_t group, std::int64_t step) {
  return RowAt<Conf>(group * 100 + step);
}
