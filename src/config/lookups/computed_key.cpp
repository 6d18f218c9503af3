/*
 * Pads and concatenates the parts as text, then parses the digits, so leading zeros within the key
 * survive.
 */
#include "config/lookups/computed_key.h"

#include <fmt/format.h>

#include "engine/base/numeric.h"

std::optional<int> JoinKey(std::initializer_list<KeyPart> parts) {
  fmt::memory_buffer digits;
  for (const KeyPart& part : parts) {
    fmt::format_to(std::back_inserter(digits), "{:0{}}", part.value, part.width);
  }
  return ParseNumber<int>({digits.data(), digits.size()});
}
