// Texts are UTF-8, but their lengths are limited and counted in 16-bit units, as the server counts.
#pragma once

#include <string>
#include <string_view>

// Bytes that are not UTF-8 become U+FFFD.
std::u16string ToUtf16(std::string_view text);
// So does half a character.
std::string FromUtf16(std::u16string_view units);
int Utf16Length(std::string_view text);
// The first `units` units, less half a character at the end.
std::string Utf16Prefix(std::string_view text, int units);
