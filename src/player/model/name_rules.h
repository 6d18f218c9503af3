// What a player may be called. The server has the last word.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct NameLengths {
  static NameLengths FromTables();

  // In text units, as the name's field counts them; its last character may take a name one over.
  int min = 0;
  int max = 0;
};

bool HasForbiddenWord(std::string_view text);
// The key of the text that says why a name is refused; nothing for a good one.
std::optional<std::string_view> FindNameFault(std::string_view name);
// Without the pictures and unassigned characters that a device's keyboard can type.
std::string StripSystemEmoji(std::string_view text);
