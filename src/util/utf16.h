// Texts are UTF-8. What a player types is counted and limited in text units (below), by the fields
// and the server alike; some layouts still measure in 16-bit units.
#pragma once

#include <string>
#include <string_view>

// Bytes that are not UTF-8 become U+FFFD.
std::u16string ToUtf16(std::string_view text);
// So does half a character.
std::string FromUtf16(std::u16string_view units);
int Utf16Length(std::string_view text);
// The room that a text takes in a field: 1 for each character, 2 for one that is drawn two wide
// (the ideographs, kana and hangul of East Asia, fullwidth forms and emoji) and 2 for "?". Bytes
// that are not UTF-8 count as the U+FFFD that they become.
int TextUnits(std::string_view text);
// The first `units` units, less half a character at the end.
std::string Utf16Prefix(std::string_view text, int units);
