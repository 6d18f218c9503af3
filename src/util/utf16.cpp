#include "util/utf16.h"

#include <utf8.h>

#include <algorithm>
#include <utility>

std::u16string ToUtf16(std::string_view text) {
  return utf8::utf8to16(utf8::replace_invalid(text));
}

int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

namespace {

// The characters drawn two wide: East Asian Wide and Fullwidth, and the emoji of the supplementary
// planes. A letter of a Latin, Greek or Cyrillic script is one wide, accents, umlauts and ß
// included, so "Grüße" takes as much room as "Gruse" and a German name loses none of its limit.
constexpr std::pair<char32_t, char32_t> kWide[] = {
    {0x1100, 0x115F},    // hangul leading consonants
    {0x2E80, 0x303E},    // CJK radicals, ideographic description, CJK symbols and punctuation
    {0x3041, 0x33FF},    // kana, bopomofo, hangul compatibility jamo, enclosed and compatibility
    {0x3400, 0x4DBF},    // CJK ideographs, extension A
    {0x4E00, 0xA4CF},    // CJK ideographs, Yi
    {0xA960, 0xA97F},    // hangul jamo extended
    {0xAC00, 0xD7A3},    // hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE10, 0xFE19},    // vertical forms
    {0xFE30, 0xFE6F},    // CJK compatibility forms, small form variants
    {0xFF01, 0xFF60},    // fullwidth forms
    {0xFFE0, 0xFFE6},    // fullwidth signs
    {0x16FE0, 0x18CFF},  // Tangut and the like
    {0x1B000, 0x1B2FF},  // kana supplement and extensions
    {0x1F200, 0x1F2FF},  // enclosed ideographic supplement
    {0x1F300, 0x1F64F},  // pictographs, emoticons
    {0x1F680, 0x1F6FF},  // transport and map symbols
    {0x1F900, 0x1F9FF},  // supplemental pictographs
    {0x1FA70, 0x1FAFF},  // pictographs extended
    {0x20000, 0x3FFFD},  // CJK ideographs, extensions B and later
};

bool IsWide(char32_t c) {
  return std::ranges::any_of(
      kWide, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

}  // namespace

int TextUnits(std::string_view text) {
  int units = 0;
  for (const char32_t c : utf8::utf8to32(utf8::replace_invalid(text))) {
    units += c == U'?' || IsWide(c) ? 2 : 1;
  }
  return units;
}

std::string Utf16Prefix(std::string_view text, int units) {
  std::u16string prefix = ToUtf16(text).substr(0, std::max(units, 0));
  const bool ends_in_half = !prefix.empty() && (prefix.back() & 0xFC00) == 0xD800;
  if (ends_in_half) prefix.pop_back();
  return utf8::utf16to8(prefix);
}

std::string FromUtf16(std::u16string_view units) {
  const auto is_half = [&](size_t at, char16_t kind) {
    return at < units.size() && (units[at] & 0xFC00) == kind;
  };
  std::string text;
  for (size_t at = 0; at < units.size();) {
    const size_t size = is_half(at, 0xD800) && is_half(at + 1, 0xDC00) ? 2 : 1;
    const bool lone = size == 1 && (is_half(at, 0xD800) || is_half(at, 0xDC00));
    text += lone ? "\uFFFD" : utf8::utf16to8(std::u16string(units.substr(at, size)));
    at += size;
  }
  return text;
}
