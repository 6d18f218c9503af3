// The notation of attribute values.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The trimmed, non-empty pieces between any of the separators. They point into `text`.
std::vector<std::string_view> SplitList(std::string_view text, std::string_view separators);

// Nothing unless the whole text is a finite number.
std::optional<float> ToNumber(std::string_view text);
// Separated by blanks or commas.
std::optional<std::vector<float>> ToNumbers(std::string_view text);
