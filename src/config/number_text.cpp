#include "config/number_text.h"

#include <charconv>
#include <cmath>

#include "engine/base/strings.h"

namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseTableInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<std::int64_t> ParseTableLong(std::string_view text) {
  return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseTableNumber(std::string_view text) { return ParseWhole<double>(text); }

std::optional<float> ParsePlainDecimal(std::string_view text) {
  if (text.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
  return ParseWhole<float>(text);
}
