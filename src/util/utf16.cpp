#include "util/utf16.h"

#include <utf8.h>

#include <algorithm>

std::u16string ToUtf16(std::string_view text) {
  return utf8::utf8to16(utf8::replace_invalid(text));
}

int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

std::string Utf16Prefix(std::string_view text, int units) {
  std::u16string prefix = ToUtf16(text).substr(0, std::max(units, 0));
  const bool ends_in_half = !prefix.empty() && (prefix.back() & 0xFC00) == 0xD800;
  if (ends_in_half) prefix.pop_back();
  return utf8::utf16to8(prefix);
}
