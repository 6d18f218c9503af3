// Decimals as tables and settings write them: always with a point, whatever the locale.
#pragma once

#include <optional>
#include <string_view>

// Digits and at most one point: no sign, exponent, separator or white space.
std::optional<float> ParsePlainDecimal(std::string_view text);
