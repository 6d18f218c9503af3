/*
 * Trims, splits, replaces and changes case on UTF-8 text byte by byte, without a locale. The case
 * functions share two helpers, one for ASCII alone and one that also knows two-byte Latin-1
 * letters. Trim and Split return views into their input, while the others build new strings.
 */
#include "engine/base/strings.h"

#include <algorithm>

namespace {

// The letters of Latin-1 are two bytes in UTF-8, 0xC3 and then 0x80-0x9E in upper case or 0xA0-0xBE
// in lower case; the multiplication and division signs and the sharp s have no other case.
constexpr unsigned char kLatinLead = 0xC3;
constexpr unsigned char kLatinUpper = 0x80;
constexpr unsigned char kLatinLower = 0xA0;
// Offsets 0 to 0x1E. Offset 0x1F is left out: it is the sharp s in one row and, in the other, a y
// with diaeresis, whose capital lies outside Latin-1.
constexpr unsigned char kLatinCount = 0x1F;
// The offset of both signs: 0x97 is multiplication, 0xB7 division.
constexpr unsigned char kLatinUncased = 0x17;

std::string ShiftAscii(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result)
    if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
  return result;
}

// `from` is 'a' or 'A' and also picks the direction for the Latin-1 letters.
std::string ShiftLetters(std::string_view text, char from, char to) {
  const bool up = from == 'a';
  const unsigned char latin_from = up ? kLatinLower : kLatinUpper;
  const unsigned char latin_to = up ? kLatinUpper : kLatinLower;
  std::string result(text);
  for (std::size_t i = 0; i < result.size(); ++i) {
    char& c = result[i];
    if (c >= from && c <= from + ('z' - 'a')) {
      c = static_cast<char>(c - from + to);
    } else if (static_cast<unsigned char>(c) == kLatinLead && i + 1 < result.size()) {
      const auto next = static_cast<unsigned char>(result[i + 1]);
      const int letter = next - latin_from;
      // To upper case, 0xC3 0xA9 has offset 9 and becomes 0xC3 0x89. A letter already in the
      // wanted case falls outside the range: 0x89 gives -0x17 here, and 0xA9 gives 0x29 on the way
      // to lower case.
      if (letter >= 0 && letter < kLatinCount && letter != kLatinUncased)
        result[i + 1] = static_cast<char>(latin_to + letter);
      // Steps over the second byte, which belongs to this letter.
      ++i;
    }
  }
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Text of blanks alone has no first character to cut from.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest after the last separator, even when empty: "a," gives "a" and "".
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 without end, so the text is returned unchanged. Inserted text
  // is not searched again: "aa" to "a" turns "aaaa" into "aa".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string UpperFirst(std::string_view text) {
  if (text.empty()) return {};
  // A Latin-1 letter is two bytes; whatever else is not ASCII keeps its case.
  const std::size_t first = static_cast<unsigned char>(text[0]) == kLatinLead ? 2 : 1;
  // The min matters for a lone lead byte, where substr(2) on one byte would throw.
  return ToUpper(text.substr(0, first)) + std::string(text.substr(std::min(first, text.size())));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::string AsciiToLower(std::string_view text) { return ShiftAscii(text, 'A', 'a'); }

std::string AsciiToUpper(std::string_view text) { return ShiftAscii(text, 'a', 'A'); }

std::string KeptWhole(std::string_view text) {
  // Tabs and line breaks stay as they are.
  return ReplaceAll(ReplaceAll(text, " ", "\u00a0"), "-", "\u2011");
}
