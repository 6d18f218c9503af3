// Texts with numbers in them, as the player's language writes them: "1.5%" in English, "1,5 %" in
// German, and a row of its own for one of a thing where the language says it otherwise.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/language_manager.h"
#include "engine/base/number_style.h"

// How the current language writes numbers.
NumberStyle ShownNumbers();

// A percentage with `places` decimals: "12.5%", in German "12,5 %".
std::string ShownPercent(double percent, int places);
// A number that a table writes as text, such as "1.5%" or "0.25", in the player's language; any
// other text as it is.
std::string ShownNumberText(std::string_view text);

// `words` and then `text`, as the player's language writes the two together: a space between them
// unless `words` ends in one, and in German a count of days after "in", "vor" or "seit" in its
// dative ("Endet in" and "28 Tage" make "Endet in 28 Tagen").
std::string ShownPhrase(std::string_view words, std::string_view text);
// `text` as it reads after `words` that stand before it in a label of their own.
std::string ShownAfter(std::string_view words, std::string_view text);

// Whether the key has a row; asking raises no missing key.
bool HasText(std::string_view key);

// The text of a count, the first argument: the row "<key>_one" where the count is 1 and the
// language has one, as German has "vor 1 Tag" beside "vor 2 Tagen".
template <class... Args>
std::string TrCount(std::string_view key, int64_t count, const Args&... args) {
  if (count == 1) {
    const std::string one = std::string(key) + "_one";
    if (HasText(one)) return Tr(one, count, args...);
  }
  return Tr(key, count, args...);
}

// A pattern of the player's language, or `english` where the texts are not loaded.
template <class... Args>
std::string TrOr(std::string_view key, std::string_view english, const Args&... args) {
  if (HasText(key)) return Tr(key, args...);
  const std::initializer_list<FormatArg> list = {FormatArg(args)...};
  return FormatList(english, list, ShownNumbers());
}

// Numbers that the code writes into what a player reads: FormatShown("{0:F1}", 1.5) is "1,5" in
// German.
template <class... Args>
std::string FormatShown(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list = {FormatArg(args)...};
  return FormatList(pattern, list, ShownNumbers());
}
