/*
 * Reads the attributes of one element as typed values and refuses malformed ones. The getters all
 * go through `Text`, which marks what was asked for, so `RefuseUnread` must come after the last of
 * them. An empty attribute counts as absent and yields the fallback or an empty result.
 */
#include "tools/packer/attributes.h"

#include <fmt/core.h>

#include "engine/base/numeric.h"
#include "engine/template/values.h"

namespace {
constexpr int kMaxCount = 100000;
}

std::string_view Attributes::Text(std::string_view name) {
  for (size_t i = 0; i < is_read_.size(); ++i) {
    if (element_.attributes[i].name != name) continue;
    // Marked even when the value is empty or turns out malformed. `is_read_` runs parallel to the
    // element's attributes.
    is_read_[i] = true;
    return element_.attributes[i].value;
  }
  return {};
}

bool Attributes::Flag(std::string_view name) {
  const std::string_view text = Text(name);
  if (!text.empty() && text != "true" && text != "false") Refuse(name, "true or false");
  return text == "true";
}

float Attributes::Number(std::string_view name, float fallback) {
  const std::vector<float> numbers = Numbers(name, 1, 1);
  return numbers.empty() ? fallback : numbers.front();
}

int Attributes::Count(std::string_view name, int fallback) {
  const std::string_view text = Text(name);
  if (text.empty()) return fallback;
  const std::optional<int64_t> count = ParseNumber<int64_t>(text);
  // Parsed in 64 bits, so 3000000000 is refused here by the limit, and the cast below cannot
  // overflow.
  if (!count || *count < 1 || *count > kMaxCount) Refuse(name, "a whole number above 0");
  return static_cast<int>(*count);
}

std::vector<float> Attributes::Numbers(std::string_view name, size_t least, size_t most) {
  const std::string_view text = Text(name);
  if (text.empty()) return {};
  auto numbers = ToNumbers(text);
  if (!numbers || numbers->size() < least || numbers->size() > most) {
    // `Number` asks for 1 to 1, so "1 2" is refused with "1 number(s)".
    Refuse(name, least == most ? fmt::format("{} number(s)", least)
                               : fmt::format("{} to {} numbers", least, most));
  }
  return std::move(*numbers);
}

std::optional<Color> Attributes::OneColor(std::string_view name) {
  const std::string_view text = Text(name);
  if (text.empty()) return std::nullopt;
  const std::optional<Color> color = Color::Parse(text);
  if (!color) Refuse(name, "a colour");
  return color;
}

void Attributes::Refuse(std::string_view name, std::string_view expected) const {
  // Must not return: `Count` and `Numbers` dereference their optional right after refusing.
  element_.Fail(fmt::format("{}=\"{}\": expected {}", name, element_.Get(name), expected));
}

void Attributes::RefuseUnread() const {
  for (size_t i = 0; i < is_read_.size(); ++i) {
    if (is_read_[i]) continue;
    element_.Fail(
        fmt::format("<{}> has no property \"{}\"", element_.tag, element_.attributes[i].name));
  }
}
