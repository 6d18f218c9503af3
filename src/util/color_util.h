// The colours of qualities, countries and multiples, as 0xRRGGBB.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct ColorUtil {
  static uint32_t getColorByQuality(int quality);
  // "#53bbe3".
  static std::string getColorByQualityHtml(int quality);
  static uint32_t getColorByCountry(uint32_t country);
  static uint32_t getColorByMultiple(int multiple);
  static std::string addHtmlColor(std::string_view color, std::string_view text);
};
