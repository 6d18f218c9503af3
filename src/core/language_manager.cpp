#include "core/language_manager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "config/tables/conf_key.h"
#include "core/log_util.h"
#include "core/player_facts.h"
#include "core/shown_numbers.h"
#include "engine/base/numeric.h"
#include "engine/storage/preferences.h"

namespace {

constexpr std::string_view kDefaultLanguageId = "en";

const TableText& Cell(const ConfKey& row, std::string_view language) {
  static constexpr std::pair<std::string_view, TableText ConfKey::*> kColumns[] = {
      {"English", &ConfKey::English},       {"Chinese", &ConfKey::Chinese},
      {"German", &ConfKey::German},         {"French", &ConfKey::French},
      {"Italian", &ConfKey::Italian},       {"Russian", &ConfKey::Russian},
      {"Polish", &ConfKey::Polish},         {"Korean", &ConfKey::Korean},
      {"Spanish", &ConfKey::Spanish},       {"Japanese", &ConfKey::Japanese},
      {"Portuguese", &ConfKey::Portuguese},
  };
  for (const auto& [name, column] : kColumns) {
    if (name == language) return row.*column;
  }
  return row.English;
}

// How the languages write numbers. English and German mark the thousands of every amount from
// 1,000 on, as their prices and counts already do ("32,000", "32.000"); German writes its decimals
// with a comma and sets its percent sign apart by a space that no line ever breaks at
// ("1,5\u00a0%"). Any other language keeps its digits bare.
constexpr std::pair<std::string_view, NumberStyle> kNumberStyles[] = {
    {"English", {.group_from = 4}},
    {"German", {.decimal_mark = ',', .group_mark = '.', .group_from = 4, .percent = "\u00a0%"}},
};

NumberStyle NumbersOf(std::string_view language) {
  for (const auto& [name, style] : kNumberStyles) {
    if (language == name) return style;
  }
  return {};
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80) != 0; }

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// German takes the dative after "in", "vor", "seit" and "nach": "in 28 Tagen". A count of days
// ("28 Tage") comes into such a sentence whole, so its plural is mended where it follows one.
std::string WithDativeDays(std::string text) {
  // The count stands apart from its unit by a plain space or by one that no line breaks at.
  constexpr std::string_view kDays = "Tage";
  constexpr std::string_view kSpaces[] = {" ", "\u00a0"};
  constexpr std::string_view kPrepositions[] = {"in", "In", "vor", "seit", "nach", "binnen"};
  for (std::size_t found = text.find(kDays); found != std::string::npos;
       found = text.find(kDays, found + 1)) {
    const std::string_view head = std::string_view(text).substr(0, found);
    const auto space = std::ranges::find_if(kSpaces, [&](auto s) { return head.ends_with(s); });
    if (space == std::end(kSpaces)) continue;
    const std::size_t at = found - space->size();
    const std::size_t end = found + kDays.size();
    if (end < text.size() && IsLetter(text[end])) continue;
    std::size_t start = at;
    while (start > 0 &&
           (std::isdigit(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '.')) {
      --start;
    }
    if (start == at) continue;
    std::string_view before = std::string_view(text).substr(0, start);
    if (before.empty() || !IsSpace(before.back())) continue;
    while (!before.empty() && IsSpace(before.back())) before.remove_suffix(1);
    const bool after_preposition = std::ranges::any_of(kPrepositions, [&](std::string_view word) {
      return before.ends_with(word) &&
             (before.size() == word.size() || !IsLetter(before[before.size() - word.size() - 1]));
    });
    if (after_preposition) text.insert(end, "n");
  }
  return text;
}

bool InGerman() { return PlayerFacts::Instance().language_setting().value_or("") == "German"; }

}  // namespace

NumberStyle ShownNumbers() {
  return NumbersOf(PlayerFacts::Instance().language_setting().value_or(""));
}

std::string ShownPercent(double percent, int places) {
  const NumberStyle style = ShownNumbers();
  const FormatArg number[] = {percent};
  return FormatList(Format("{{0:N{0}}}", places), number, style).append(style.percent);
}

std::string ShownNumberText(std::string_view text) {
  const bool percent = text.ends_with('%');
  const std::string_view number = text.substr(0, text.size() - percent);
  const std::optional<double> value = ParseNumber<double>(number);
  if (!value) return std::string(text);
  const std::size_t point = number.find('.');
  const int places = point == number.npos ? 0 : static_cast<int>(number.size() - point - 1);
  if (percent) return ShownPercent(*value, places);
  const FormatArg arg[] = {*value};
  return FormatList(places == 0 ? std::string("{0}") : Format("{{0:F{0}}}", places), arg,
                    ShownNumbers());
}

namespace {

// `words`, a space unless they end in one, and `text`; and where `text` begins in it.
std::pair<std::string, std::size_t> Joined(std::string_view words, std::string_view text) {
  std::string phrase(words);
  if (!phrase.empty() && !text.empty() && !IsSpace(phrase.back())) phrase += ' ';
  const std::size_t lead = phrase.size();
  phrase += text;
  return {InGerman() ? WithDativeDays(std::move(phrase)) : std::move(phrase), lead};
}

}  // namespace

std::string ShownPhrase(std::string_view words, std::string_view text) {
  return Joined(words, text).first;
}

// The dative changes only the days, which lie in `text`, so the words keep their length.
std::string ShownAfter(std::string_view words, std::string_view text) {
  auto [phrase, lead] = Joined(words, text);
  return phrase.substr(lead);
}

bool HasText(std::string_view key) { return static_cast<bool>(ConfKey::Get(key)); }

void LanguageManager::Init() { language_type_ = GameConfigManager::Instance().LanguageType; }

std::string LanguageManager::OwnLanguageText(std::string_view key,
                                             std::span<const FormatArg> args) {
  if (key.empty()) return {};
  const auto row = ConfKey::Get(key);
  if (!row) {
    on_missing_key.Emit(key);
    return std::string(key);
  }
  const std::string language = CurrentLanguage();
  const TableText& text = Cell(*row, language);
  if (args.empty()) return text;
  if (auto formatted = TryFormatList(text, args, NumbersOf(language))) {
    return language == "German" ? WithDativeDays(std::move(*formatted)) : std::move(*formatted);
  }
  LogUtil::LogErrorFormat("key表 文本{0}Error:{1}", key,
                          Format("\"{0}\" does not fit {1} argument(s)", text, args.size()));
  return {};
}

void LanguageManager::SetLanguageType(std::string_view language_id) {
  language_sn_ = language_id;
  Service<Preferences>().SetString(saveLanguageTypeName, language_id);
}

std::string LanguageManager::CurrentLanguage() {
  const PlayerFacts& player = PlayerFacts::Instance();
  if (auto language = player.language_setting()) return std::move(*language);
  const std::string saved = Service<Preferences>().GetString(saveLanguageTypeName);
  player.set_language_setting(saved.empty() ? std::string(kDefaultLanguageId) : saved);
  return player.language_setting().value_or("");
}
