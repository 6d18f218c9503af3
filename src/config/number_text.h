// Numbers as tables and settings write them: always with a point, whatever the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// An optional sign and digits; white space around them is allowed.
std::optional<int> ParseTableInt(std::string_view text);
std::optional<std::int64_t> ParseTableLong(std::string_view text);
// The same with a fraction and an exponent.
std::optional<double> ParseTableNumber(std::string_view text);
// Digits and at most one point: no sign, exponent, separator or white space.
std::optional<float> ParsePlainDecimal(std::string_view text);
