// Alphabetical order as a reader expects it, the same on every device.
#pragma once

#include <string>
#include <string_view>

// Keys compare as their texts should: case and Latin accents count only between otherwise equal
// texts.
std::string CollationKey(std::string_view text);
