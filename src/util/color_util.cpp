#include "util/color_util.h"

#include <fmt/core.h>

#include <span>

namespace {

constexpr uint32_t kWhiteRgb = 0xFFFFFF;
constexpr uint32_t kGreyRgb = 0x999999;

// The tables count from 1.
uint32_t Pick(std::span<const uint32_t> colors, int64_t number, uint32_t fallback) {
  return number >= 1 && number <= std::ssize(colors) ? colors[number - 1] : fallback;
}

}  // namespace

uint32_t ColorUtil::getColorByQuality(int quality) {
  constexpr uint32_t kColors[] = {kWhiteRgb, 0x53BBE3,  0x73AE46,  0xE5B54C,  0xED0000, 0xD48DFF,
                                  0xB9B9B9,  kWhiteRgb, kWhiteRgb, kWhiteRgb, 0xD48DFF};
  return Pick(kColors, quality, kWhiteRgb);
}

std::string ColorUtil::getColorByQualityHtml(int quality) {
  return fmt::format("#{:06x}", getColorByQuality(quality));
}

uint32_t ColorUtil::getColorByCountry(uint32_t country) {
  constexpr uint32_t kColors[] = {0x2666D1, 0x0CFF00, 0xFF7E00, 0xDD54FF, 0x2666D1, 0xFF7E00,
                                  0x2666D1, 0x0CFF00, 0xFF7E00, 0xFFFF00, 0xFFFF00};
  return Pick(kColors, country, kGreyRgb);
}

uint32_t ColorUtil::getColorByMultiple(int multiple) {
  constexpr uint32_t kColors[] = {kWhiteRgb, 0xFFCC00, 0xFF5400, 0xFF5400, 0xFF5EF9,
                                  0xFF5EF9,  0xFF5EF9, 0xFF5EF9, 0xFF5EF9, 0xFF5EF9};
  return Pick(kColors, multiple, kGreyRgb);
}

std::string ColorUtil::addHtmlColor(std::string_view color, std::string_view text) {
  return fmt::format("<font color='{}'>{}</font>", color, text);
}
