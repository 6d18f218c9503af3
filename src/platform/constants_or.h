// Game constants that have a value of their own when their row is missing or no number.
#pragma once

#include <string>

#include "config/tables/conf_constants.h"
#include "engine/base/numeric.h"

inline std::string ConstantTextOr(std::string_view key, std::string_view fallback) {
  const auto row = ConfConstants::Get(key);
  return row ? row->value : std::string(fallback);
}

template <class T>
T ConstantOr(std::string_view key, T fallback) {
  return ParseNumber<T>(ConstantTextOr(key, "")).value_or(fallback);
}
