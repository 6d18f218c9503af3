#include "engine/template/values.h"

#include <charconv>
#include <cmath>

#include "engine/base/strings.h"

namespace {

template <class T>
std::optional<T> Whole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string_view> SplitList(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const size_t end = text.find_first_of(separators);
    const std::string_view piece = Trim(text.substr(0, end));
    if (!piece.empty()) pieces.push_back(piece);
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
  }
  return pieces;
}

std::optional<int64_t> ToInteger(std::string_view text) { return Whole<int64_t>(text); }

std::optional<float> ToNumber(std::string_view text) {
  const std::optional<float> number = Whole<float>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::vector<float>> ToNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string_view piece : SplitList(text, " ,")) {
    const std::optional<float> number = ToNumber(piece);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}
