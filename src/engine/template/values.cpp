/*
 * Splits attribute text into trimmed pieces and reads them as finite numbers, refusing a whole
 * list when one piece is bad.
 */
#include "engine/template/values.h"

#include <cmath>

#include "engine/base/numeric.h"
#include "engine/base/strings.h"

std::vector<std::string_view> SplitList(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const size_t end = text.find_first_of(separators);
    // With no separator left, this takes the rest. In "1, 2" split at blanks and commas, the empty
    // piece between comma and blank is dropped.
    const std::string_view piece = Trim(text.substr(0, end));
    if (!piece.empty()) pieces.push_back(piece);
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
  }
  return pieces;
}

std::optional<float> ToNumber(std::string_view text) {
  const std::optional<float> number = ParseNumber<float>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::vector<float>> ToNumbers(std::string_view text) {
  std::vector<float> numbers;
  // Empty text gives an empty list and not a failure, so callers check the count.
  for (const std::string_view piece : SplitList(text, " ,")) {
    const std::optional<float> number = ToNumber(piece);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}
