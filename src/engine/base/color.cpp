/*
 * Reads a colour from a name, matched exactly and in lower case, or from hex digits after a '#',
 * whose count decides how they are split into channels.
 */
#include "engine/base/color.h"

#include <charconv>
#include <utility>

namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"grey", kGrey},
    {"gray", kGrey},
    {"red", kRed},
    {"green", kGreen},
    {"blue", kBlue},
    {"yellow", kYellow},
    {"clear", kClear},
    {"orange", Color::FromRgb(0xFFA500)},
    {"purple", Color::FromRgb(0xA020F0)},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, color] : kNamedColors) {
    if (text == name) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  std::uint32_t bits = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  switch (text.size()) {
    // Times 0x11 doubles a hex digit: "#F80" gives 0xFF, 0x88 and 0x00.
    case 3: return FromBytes((bits >> 8) * 0x11, (bits >> 4 & 0xF) * 0x11, (bits & 0xF) * 0x11);
    case 6: return FromRgb(bits);
    // Alpha is the lowest byte, so it is shifted off before the rest is read as RGB; "#FF000080"
    // is red at 128/255.
    case 8: return FromRgb(bits >> 8).WithAlpha(static_cast<float>(bits & 0xFF) / 255);
    default: return std::nullopt;
  }
}
