// An English player reads the thousands of every amount marked with commas, whether the game's own
// texts or its code write them.
#include <gmock/gmock.h>

#include "config/tables/conf_key.h"
#include "tests/support/played_game.h"
#include "util/num_helper.h"
#include "util/regex.h"
#include "util/time_helper.h"

namespace {

class InEnglish : public PlayedInLanguage {
 protected:
  InEnglish() : PlayedInLanguage("en") {}
};

// A short count keeps its "K" or "M", and the digits before it are marked as any other amount's.
TEST_F(InEnglish, ShortCountsMarkTheirThousands) {
  const std::pair<std::string, std::string_view> cases[] = {
      {NumHelper::ToNumberString(99'999), "99,999"},
      {NumHelper::ToNumberString(100'000), "100K"},
      {NumHelper::ToNumberString(1'040'000), "1,040K"},
      {NumHelper::ToNumberString(9'999'999), "9,999K"},
      {NumHelper::ToNumberString(12'345'678'901), "12,345M"},
      {NumHelper::ToBoxNumberString(10'000), "10K"},
      {NumHelper::ToTokenSummonNumberString(500, 0), "K"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// A text of the table that names an amount of four digits or more marks its thousands ("1,200
// Gems"); a placeholder, a time ("12:30") or a code ("F4241") is none.
TEST_F(InEnglish, TheTextsMarkTheThousandsOfTheirAmounts) {
  const Regex bare(R"((?<![\d.,:{]|[A-Za-z])\d{4,}(?![\d.,:}]))");
  for (const ConfKey& row : ConfKey::array()) {
    const std::string_view text = row.English;
    EXPECT_FALSE(bare.IsMatch(text)) << row.sn << ": " << text;
  }
}

// How long ago a thing happened is written as the timers write a time, "10d" and "1h", with "ago".
TEST_F(InEnglish, TimesAgoAreWrittenAsTheTimersWriteThem) {
  const DateTime now = DateTime::Now();
  const std::pair<std::string, std::string_view> cases[] = {
      {TimeHelper::GetDateText3(now.AddSeconds(-5 * 60 - 1)), "5m ago"},
      {TimeHelper::GetDateText3(now.AddSeconds(-3'600 - 1)), "1h ago"},
      {TimeHelper::GetDateText3(now.AddSeconds(-6 * 3'600 - 40 * 60)), "6h ago"},
      {TimeHelper::GetDateText3(now.AddDays(-10)), "10d ago"},
      {TimeHelper::GetDateText3(now.AddDays(-1.5)), "1d ago"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// A player meets one word for one thing: the cups won in raids are medals wherever they show, in
// the raids as in the alliance's requirement and the profile, and a hero's raised level cap is a
// breakthrough on its window's title as on the button that opens it. The campaign's fights are
// stages in the profile, the sweep and the items' sources as on the map, and the account link
// keeps the player's realm safe in the settings as in its dialog.
TEST_F(InEnglish, EachThingHasOneName) {
  const std::pair<std::string_view, std::string_view> kOthers[] = {
      {"troph", "medal"},
      {"Troph", "Medal"},
      // A hyphen at the end of a line only splits the word to fit a narrow button.
      {"reak-T", "Breakthrough"},
      {"reak-t", "Breakthrough"},
      {"Break Through", "Breakthrough"},
      {"levels won", "stage"},
      {"campaign level", "stage"},
      {"level's loot", "stage"},
      {"levels of a chapter", "stage"},
      {"Wins a level", "stage"},
      {", level {", "stage"},
      {"level cannot be swept", "stage"},
      {"hard levels", "stage"},
      {"legend levels", "stage"},
      {"Progress Safe", "Keep Your Realm Safe"},
  };
  for (const ConfKey& row : ConfKey::array()) {
    const std::string_view text = row.English;
    for (const auto& [other, name] : kOthers) {
      EXPECT_EQ(text.find(other), text.npos)
          << row.sn << " says \"" << other << "\" for \"" << name << "\": " << text;
    }
  }
}

}  // namespace
