/*
 * Refuses every character but digits and points before ParseNumber reads the text.
 */
#include "config/number_text.h"

#include "engine/base/numeric.h"

std::optional<float> ParsePlainDecimal(std::string_view text) {
  if (text.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
  return ParseNumber<float>(text);
}
