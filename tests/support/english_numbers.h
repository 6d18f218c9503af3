// Whole numbers as an English player reads them: a comma between each three digits from 1,000 on.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// `number` with its thousands marked: 7200 is "7,200", -4518 is "-4,518", 999 stays "999".
inline std::string InEnglish(int64_t number) {
  const bool below_zero = number < 0;
  // Written from its last digit on, so that a comma follows each third one.
  uint64_t rest = below_zero ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
  std::string digits;
  for (int written = 0; written == 0 || rest > 0; ++written, rest /= 10) {
    if (written > 0 && written % 3 == 0) digits.insert(digits.begin(), ',');
    digits.insert(digits.begin(), static_cast<char>('0' + rest % 10));
  }
  return below_zero ? "-" + digits : digits;
}

// The count that `text` begins with, read over its thousands marks: "40,600" and "40.600 Nahrung"
// are 40600. A mark counts as one only between a digit and three more, so "1.5" reads 1; a text
// that begins with no digit reads 0.
inline int64_t ShownCount(std::string_view text) {
  const auto digit = [&](size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
  };
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  const bool below_zero = at < text.size() && text[at] == '-';
  if (below_zero || (at < text.size() && text[at] == '+')) ++at;
  std::string digits;
  for (; digit(at); ++at) {
    digits += text[at];
    const bool mark = at + 1 < text.size() && (text[at + 1] == ',' || text[at + 1] == '.');
    if (mark && digit(at + 2) && digit(at + 3) && digit(at + 4) && !digit(at + 5)) ++at;
  }
  const int64_t count = digits.empty() ? 0 : std::strtoll(digits.c_str(), nullptr, 10);
  return below_zero ? -count : count;
}
