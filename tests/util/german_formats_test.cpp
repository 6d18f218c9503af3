// A German player sees prices and times written the German way, as a German device and the
// game's own German texts write them.
#include <gmock/gmock.h>

#include <cctype>
#include <cstdlib>
#include <ctime>

#include "config/tables/conf_key.h"
#include "core/shown_numbers.h"
#include "shop/params.h"
#include "tests/activities/first_chapter.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_type.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace {

class InGerman : public PlayedInLanguage {
 protected:
  InGerman() : PlayedInLanguage("de") {}
};

TEST_F(InGerman, TheStoreWritesItsPricesWithADecimalCommaAndTheSignAfter) {
  player.Open(WindowType::Window_Shop, ShopParam{OpenShopType::Gems});
  const std::string price = player.TextOf("GemRow[0]/Gems1/price");
  EXPECT_THAT(price, testing::MatchesRegex("[0-9]+,[0-9][0-9] \\$")) << price;
}

// The gem packs name their gems as German writes a count: "14.000 Edelsteine".
TEST_F(InGerman, TheGemPacksWriteTheirGemsWithAThousandsPoint) {
  player.Open(WindowType::Window_Shop, ShopParam{OpenShopType::Gems});
  player.ScrollTo("scrollViewLoop_ShopList", "GemRow[1]");
  EXPECT_EQ(player.TextOf("GemRow[0]/Gems1/name"), "100 Edelsteine");
  EXPECT_EQ(player.TextOf("GemRow[1]/Gems2/name"), "14.000 Edelsteine");
}

TEST_F(InGerman, TheStoreSheetAsksThePriceThatTheShopShows) {
  player.Open(WindowType::Window_Shop, ShopParam{OpenShopType::Gems});
  const std::string price = player.TextOf("GemRow[0]/Gems1/price");
  player.Click("GemRow[0]/Gems1/payBtn");
  player.WaitUntil([this] { return player.Sees("StoreSheet"); }, "the store");
  EXPECT_EQ(player.TextOf("StoreSheet/Panel/Order/Text_Price"), price);
}

TEST_F(InGerman, DurationsUseTheGermanUnits) {
  using T = TimeHelper;
  const std::pair<std::string, std::string_view> cases[] = {
      {T::ToTimeText4(14 * 86'400), "14\u00a0Tage 0\u00a0Std. "},
      {T::ToTimeText4(86'400 + 3'600), "1\u00a0Tag 1\u00a0Std. "},
      {T::ToTimeText4(43'140), "11\u00a0Std. 59\u00a0Min. "},
      {T::ToTimeText4(3'660), "1\u00a0Std. 01\u00a0Min. "},
      {T::ToTimeText4(125), "2\u00a0Min. 5\u00a0Sek."},
      {T::ToTimeText4(59), "59\u00a0Sek."},
      {T::ToTimeText7(90'061), "1\u00a0Tag 1\u00a0Std."},
      {T::ToTimeText7(3'660), "1\u00a0Std. 1\u00a0Min."},
      {T::ToTimeText10(86'400), "1\u00a0Tag "},
      {T::ToTimeText10(3 * 86'400), "3\u00a0Tage "},
      {T::ToTimeText10(100), "1\u00a0Std. "},
      // How long ago counts the whole hours and minutes gone, as in English.
      {T::GetDateText3(DateTime::Now().AddSeconds(-59 * 60 - 59)), "vor 59\u00a0Min."},
      {T::GetDateText3(DateTime::Now().AddSeconds(-6 * 3'600 - 40 * 60)), "vor 6\u00a0Std."},
      {T::GetDateText3(DateTime::Now().AddDays(-1.5)), "vor 1\u00a0Tag"},
      {T::GetDateText3(DateTime::Now().AddDays(-3)), "vor 3\u00a0Tagen"},
      {T::GetDateText5(DateTime::Now().AddDays(2.5)), "2\u00a0Tage"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// A date reads day first with points, and its time without seconds, as on a German device.
TEST_F(InGerman, AnExpiredCodeNamesItsDayTheGermanWay) {
  setenv("TZ", "UTC0", 1);
  tzset();
  player.Open(WindowType::Window_GiftCode);
  player.Type("Input_Field_CDKey", "HARVEST");
  player.Click("GameButton_Confirm");
  EXPECT_TRUE(player.SeesText("Dieser Code ist am 01.01.2024 00:00 abgelaufen."));
  EXPECT_EQ(TimeHelper::GetTipByTimestamp(1'709'627'400'000), "05.03.2024 08:30");
}

// "in" and "vor" take the dative: "in 28 Tagen", however the count of days came into the text.
TEST_F(InGerman, DaysAfterInTakeTheDative) {
  using T = TimeHelper;
  const std::pair<std::string, std::string_view> cases[] = {
      {Tr("custom_gift_deadline", T::GetDateText5(DateTime::Now().AddDays(28.5))),
       "Endet in 28\u00a0Tagen"},
      {Tr("mail_main_panel_desc_002", T::ToTimeText4(2 * 86'400 + 3'600)),
       "Läuft ab in 2\u00a0Tagen 1\u00a0Std. "},
      {Tr("custom_gift_deadline", T::ToTimeText4(86'400 + 60)), "Endet in 1\u00a0Tag 0\u00a0Std. "},
      {Tr("summon_main_panel_desc_002", T::ToTimeText4(28 * 86'400)),
       "Endet in 28\u00a0Tagen 0\u00a0Std. "},
      {Tr("signIn7_13", 3), "Öffnet in 3\u00a0Tagen"},
      {Tr("signIn7_13_one", 1), "Öffnet in 1\u00a0Tag"},
      {Tr("use_relic_panel_desc", "Schild", T::GetDateText5(DateTime::Now().AddDays(3.5))),
       "Dein Schild läuft noch 3\u00a0Tage, und ein neuer Bonus würde ihn ersetzen. "
       "Gegenstand "
       "trotzdem benutzen?"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// A time left that a caption or a label of its own introduces with "in" reads as one sentence,
// whether the two are joined into one label or stand side by side.
TEST_F(InGerman, DaysAfterACaptionEndingInInTakeTheDative) {
  using T = TimeHelper;
  const std::pair<std::string, std::string_view> cases[] = {
      {ShownPhrase("Endet in ", T::ToTimeText4(28 * 86'400 + 16 * 3'600)),
       "Endet in 28\u00a0Tagen 16\u00a0Std. "},
      {ShownPhrase("Beginnt in", T::ToTimeText4(3 * 86'400)),
       "Beginnt in 3\u00a0Tagen 0\u00a0Std. "},
      {ShownPhrase("Das nächste in\n", T::ToTimeText4(2 * 86'400)),
       "Das nächste in\n2\u00a0Tagen 0\u00a0Std. "},
      {ShownAfter("Endet in", T::ToTimeText4(28 * 86'400)), "28\u00a0Tagen 0\u00a0Std. "},
      {ShownAfter("Gehalten seit", "2 Tage 1 Std."), "2 Tagen 1 Std."},
      {ShownAfter("Noch", "2 Tage 1 Std."), "2 Tage 1 Std."},
      {ShownAfter("Termin", "2 Tage"), "2 Tage"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

  PassFirstChapter(player);
  player.Open(WindowType::Window_BattlePass);
  if (player.IsOpen(WindowType::Window_BattlePassTwiceNotarize)) player.Click("GameButton_Close");
  EXPECT_THAT(player.TextOf("Rect_Top/Rect_Time/Image_Bg/Layout_Time/Text"),
              testing::MatchesRegex("Endet in [0-9]+\u00a0Tagen [0-9]+\u00a0Std\\. "));
  player.Open(WindowType::Window_Shop, ShopParam{OpenShopType::Gems});
  EXPECT_THAT(player.TextOf("scrollViewLoop_ShopList/Item1/Time/Text_Time"),
              testing::MatchesRegex("[0-9]+\u00a0Tagen [0-9]+\u00a0Std\\. "));
}

// Decimals take a comma, thousands a point, a percent sign stands apart, and counts are written
// whole or in millions ("Mio."), never with an English "K".
TEST_F(InGerman, NumbersAreWrittenTheGermanWay) {
  const std::pair<std::string, std::string_view> cases[] = {
      {NumHelper::ToNumberString(20'000), "20.000"},
      {NumHelper::ToNumberString(40'733), "40.733"},
      {NumHelper::ToNumberString(150'000), "150.000"},
      {NumHelper::ToNumberString(123'456'789), "123 Mio."},
      {NumHelper::ToBoxNumberString(10'000), "10.000"},
      {NumHelper::ToTokenSummonNumberString(1'500, 1'000), "1.500"},
      {NumHelper::WholeNumber(7'430), "7.430"},
      {ShownPercent(50, 2), "50,00\u00a0%"},
      {ShownNumberText("1.5%"), "1,5\u00a0%"},
      {ShownNumberText("70%"), "70\u00a0%"},
      {ShownNumberText("0.25"), "0,25"},
      {ShownNumberText("1200"), "1.200"},
      // Every amount from 1.000 on, whether a text or the code writes it; a year or an id that
      // asks for bare digits keeps them.
      {Tr("use_item_desc_food", 1200), "Gibt <color=#8cf06a>1.200</color> Nahrung."},
      {FormatShown("x{0} {1}/{2}", 2000, 4518, 5060), "x2.000 4.518/5.060"},
      {FormatShown("{0} {1:D}", 999, 2026), "999 2026"},
      {ShownNumberText("Held"), "Held"},
      {FormatShown("{0:P2}", 0.5), "50,00\u00a0%"},
      {Tr("shop_recharge_gems_more_001", 10.5), "+10,5\u00a0%"},
      // A place in a ranking and a building's level, as the rows over them write them.
      {Tr("rank_place_and_name", 1, "Jürgen Größ"), "1. Jürgen Größ"},
      {Tr("building_level_short", 5), "St. 5"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(InGerman, TheSettingsBearTheNameOfTheirButtonInTheCity) {
  const std::string name = player.TextOf("GameButton_settings/Text_Name");
  player.Click("GameButton_settings");
  EXPECT_EQ(player.TextOf("Window_GameSetting/Rect_Top/Header/Text_Title"), name);
}

// A player meets one word for one thing, and one way of writing a unit.
TEST_F(InGerman, EachThingAndUnitHasOneName) {
  const std::pair<std::string_view, std::string_view> kOthers[] = {
      {"Überfall", "Raubzug"},
      {"Beschwörungskreis", "Portal"},
      {"Beschwörungshalle", "Portal"},
      {"Beschwörungstor", "Portal"},
      {"Item", "Gegenstand"},
      {"Trophäe", "Medaille"},
      {"Sichere deinen Fortschritt", "Sichere dein Reich"},
  };
  // Where the English names a thing by one word, the German does too.
  const std::pair<std::string_view, std::string_view> kNames[] = {
      {"Quests", "Aufgaben"},
      {"Breakthrough", "Durchbruch"},
  };
  for (const ConfKey& row : ConfKey::array()) {
    for (const auto& [english, german] : kNames) {
      if (row.English == english) EXPECT_EQ(row.German, german) << row.sn;
    }
    const std::string_view text = row.German;
    for (const auto& [other, name] : kOthers) {
      EXPECT_EQ(text.find(other), text.npos)
          << row.sn << " says \"" << other << "\" for \"" << name << "\": " << text;
    }
    // A unit of time is abbreviated with its point: "2 Std. 5 Min.".
    for (const std::string_view unit : {"Std", "Min", "Sek"}) {
      for (size_t at = text.find(unit); at != text.npos; at = text.find(unit, at + 1)) {
        const auto letter = [&](size_t i) {
          const auto c = static_cast<unsigned char>(text[i]);
          return std::isalpha(c) || c >= 0x80;
        };
        const size_t after = at + unit.size();
        const bool word = (at > 0 && letter(at - 1)) || (after < text.size() && letter(after));
        EXPECT_TRUE(word || text.substr(after).starts_with("."))
            << row.sn << " writes \"" << unit << "\" without its point: " << text;
      }
    }
  }
}

}  // namespace
