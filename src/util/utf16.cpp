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
