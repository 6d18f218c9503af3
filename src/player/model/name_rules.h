// What a player may be called. The server has the last word.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct NameLengths {
  static NameLengths FromTables();

  int min = 0;  // in 16-bit units
  int max = 0;  // as ValidateInput counts
};

bool HasForbiddenWord(std::string_view text);
// The key of the text that says why a name is refused; nothing for a good one.
std::optional<std::string_view> FindNameFault(std::string_view name);
// Without the pictures and unassigned characters that a device's keyboard can type.
std::string StripSystemEmoji(std::string_view text);
