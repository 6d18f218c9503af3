// A German player sees prices and times written the German way, as a German device and the
// game's own German texts write them.
#include <gmock/gmock.h>

#include "config/tables/conf_key.h"
#include "shop/params.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_type.h"
#include "util/time_helper.h"

namespace {

class InGerman : public testing::Test {
 protected:
  void SetUp() override { player.LogIn(); }

  Driver player{{}, "de"};
};

TEST_F(InGerman, TheStoreWritesItsPricesWithADecimalCommaAndTheSignAfter) {
  player.Open(WindowType::Window_Shop, ShopParam{OpenShopType::Gems});
  const std::string price = player.TextOf("GemRow[0]/Gems1/price");
  EXPECT_THAT(price, testing::MatchesRegex("[0-9]+,[0-9][0-9] \\$")) << price;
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
      {T::ToTimeText4(14 * 86'400), "14 T 0 Std "},
      {T::ToTimeText4(43'140), "11 Std 59 Min "},
      {T::ToTimeText4(3'660), "1 Std 01 Min "},
      {T::ToTimeText4(125), "2 Min 5 Sek"},
      {T::ToTimeText4(59), "59 Sek"},
      {T::ToTimeText7(90'061), "1 T 1 Std"},
      {T::ToTimeText7(3'660), "1 Std 1 Min"},
      {T::ToTimeText10(86'400), "1 T "},
      {T::ToTimeText10(100), "1 Std "},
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
      {"Std.", "Std"},
      {"Min.", "Min"},
      {"Überfall", "Raubzug"},
      {"Beschwörungskreis", "Portal"},
      {"Beschwörungshalle", "Portal"},
      {"Beschwörungstor", "Portal"},
      {"Item", "Gegenstand"},
  };
  // Where the English names a thing by one word, the German does too.
  const std::pair<std::string_view, std::string_view> kNames[] = {
      {"Quests", "Aufgaben"},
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
  }
}

}  // namespace
