// Cleans the texts that players type, and those that other players wrote.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/color.h"

struct TextUtil {
  // Masks each word of the filter table with one "*" for each of its 16-bit units.
  static std::string SentiWordsCheck(std::string_view content);
  // A typed message made ready to send: line breaks as "<br>", single blanks, emoji codes as
  // sprites, and sensitive words masked.
  static std::string RegexContent(std::string_view value);
  // Without size and style tags, and trimmed. With `filter_br`, "<br>" becomes a blank.
  static std::string FilterFontSizeTag(std::string_view content, bool filter_br = false);

  // Cut to `max_length` 16-bit units, and then followed by `end_with`. Throws if that is below 1.
  static std::string StringTruncat(std::string_view text, int max_length,
                                   std::string_view end_with = {});
  // Rank 0 is shown as "-".
  static std::string SetGlobalRankFormat(int rank);
  // A dotted version as a number, three digits to a part: "1.2.3" is 1002003. Throws for a part
  // that is no number.
  static int64_t GetClientVersion(std::string_view version);
  // White for a text that is no colour.
  static Color GetColorFromHtml(std::string_view value) {
    return Color::Parse(value).value_or(kWhite);
  }
};
