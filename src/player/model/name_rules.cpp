/*
 * Checks a proposed name against the tables' limits and forbidden words, and strips unwanted
 * characters from typed text.
 */
#include "player/model/name_rules.h"

#include <algorithm>
#include <stdexcept>

#include "config/config_extend.h"
#include "config/tables/conf_filter_word.h"
#include "script/hot_fix.h"
#include "util/regex.h"
#include "util/utf16.h"

NameLengths NameLengths::FromTables() {
  HOTFIX_RETURN(nullptr);
  const std::vector<int> lengths = ConfigExtend::GetIntegerArr("PLAYER_NAME_CHARACTER_NUMBER");
  // Numbers after the second are ignored.
  if (lengths.size() < 2) throw std::runtime_error("PLAYER_NAME_CHARACTER_NUMBER is not min,max");
  return {lengths[0], lengths[1]};
}

bool HasForbiddenWord(std::string_view text) {
  // Every text holds the empty word, so a row without a word refuses every name.
  return std::ranges::any_of(ConfFilterWord::array(), [text](const ConfFilterWord& row) {
    // An exact search inside the text: the word "bad" refuses "badger" but not "Badger".
    return text.find(row.word) != std::string_view::npos;
  });
}

std::optional<std::string_view> FindNameFault(std::string_view name) {
  // Length goes first, so a name that is both short and forbidden is reported as short.
  if (TextUnits(name) < NameLengths::FromTables().min) return "invalit_name_error_desc_003";
  if (HasForbiddenWord(name)) return "invalit_name_error_desc_001";
  return std::nullopt;
}

std::string StripSystemEmoji(std::string_view text) {
  // Everything above U+FFFF goes, rare Chinese characters included.
  return Regex(R"([\x{10000}-\x{10FFFF}\p{Co}\p{Cn}\x{2702}-\x{27B0}])").Replace(text, "");
}
