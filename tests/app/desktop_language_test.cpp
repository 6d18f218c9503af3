// A first start on a German desktop is a German game, down to what the stand-in servers write.
#include <gmock/gmock.h>

#include "engine/controls/dropdown.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "player/model/player_model.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/world.h"
#include "tests/support/german_world.h"
#include "tests/support/played_game.h"

namespace {

class GermanDesktop : public testing::Test {
 protected:
  void SetUp() override {
    // As the program's own sandbox does: new accounts speak what their client asks for.
    player.Server().GetWorld().new_account_language.clear();
  }

  Driver player{{}, "de"};
};

TEST_F(GermanDesktop, GetsAGermanGameFromTheFirstWindowOn) {
  player.Launch();
  EXPECT_TRUE(player.SeesText("Hisse dein Banner"));
  player.LogIn();
  EXPECT_EQ(PlayerModel::Instance().LanguageSetting(), "German");

  ExpectTheWorldInGerman(player);
  player.Back();
  player.Back();
  player.Click("GameButton_chat");
  EXPECT_TRUE(player.SeesText("Deutsch"));
  player.Back();

  player.Sdk().Call("Pay", {"", "", "Edelsteine", "", 0.99, "", "USD", ""});
  EXPECT_TRUE(player.SeesText("Gratis kaufen"));
  player.Click("Button_StoreCancel");

  player.Sdk().Call("ShowAd", {"video"});
  EXPECT_TRUE(player.SeesText("BEISPIELWERBUNG"));
  player.Click("Button_CloseAd");

  player.Sdk().Call("goMarket", {});
  EXPECT_TRUE(player.SeesText("Die Sandbox hat keine Store-Seite"));
}

// The sample world names its players and alliances in German, and an alliance's score is one
// figure in the rankings and in its own info, which flies the flag of the language it writes.
TEST_F(GermanDesktop, TheRankingsNameTheSampleWorldInGerman) {
  player.LogIn();
  player.Click("GameButton_rank");
  player.WaitForWindow(WindowType::Window_Rank);
  // Every by-name that means something reads in German; a name alone stays as it is.
  for (const auto& [german, english] :
       {std::pair{"Edric der Kühne", "Edric the Bold"},
        std::pair{"Aldric Sturmfluch", "Aldric Stormbane"},
        std::pair{"Bryn Eisensang", "Bryn Ironsong"}, std::pair{"Rowena", "Rowena"}}) {
    EXPECT_TRUE(player.SeesText(german)) << german;
    if (german != std::string_view(english)) EXPECT_FALSE(player.SeesText(english)) << english;
  }
  player.Click("Toggle_Alliance");
  player.Settle();
  std::string score;
  for (int i = 0; i < player.Count("AllianceList/Item"); ++i) {
    const std::string item = "AllianceList/Item[" + std::to_string(i) + "]";
    if (player.TextOf(item + "/mAllianceNameText") != "Silberraben") continue;
    score = player.TextOf(item + "/mAllianceScoreText");
    player.Click(item + "/mViewBtn");
  }
  ASSERT_FALSE(score.empty());
  player.WaitForWindow(WindowType::Window_AllianceInfo);
  EXPECT_EQ(player.TextOf("Image_Bg2/Score"), score);
  const std::shared_ptr<Sprite> flag = player.Find<Image>("Image_Bg1/Language/Image")->GetSprite();
  ASSERT_TRUE(flag);
  EXPECT_THAT(flag->name, testing::EndsWith("icon_flag_de"));
}

// Without the platform's login the device still says which language it speaks.
TEST_F(GermanDesktop, TheDeveloperLoginIsGermanToo) {
  player.UseSettings(R"({"GameConfig": {"HideSDKLogin": true}})");
  player.Launch();
  player.WaitUntil([&] { return player.IsOpen(WindowType::WINDOW_LOGIN); }, "the login window");
  EXPECT_TRUE(player.SeesText("Hisse dein Banner"));
  // The server it offers first, unless the settings name their own, as they name it.
  player.WaitUntil([&] { return player.Sees("ServerSelect"); }, "the developer login");
  EXPECT_THAT(player.Find<Dropdown>("ServerSelect")->Options(),
              testing::ElementsAre("Dieser Rechner", "Anderer Server"));
  player.Quit();
  player.UseSettings(
      R"({"GameConfig": {"HideSDKLogin": true},
          "DeveloperServers": [{"name": "Test rig", "Ip": "127.0.0.1"}]})");
  player.Launch();
  player.WaitUntil([&] { return player.Sees("ServerSelect"); }, "the developer login");
  EXPECT_THAT(player.Find<Dropdown>("ServerSelect")->Options(),
              testing::ElementsAre("Test rig", "Anderer Server"));
}

TEST_F(GermanDesktop, KeepsTheLanguageThatThePlayerChoseThere) {
  LaunchAgainIn(player, "en");
  EXPECT_TRUE(player.SeesText("Raise your banner"));
}

}  // namespace
