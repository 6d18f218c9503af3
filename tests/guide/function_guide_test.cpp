// The guides that features start, played on the sample rows as a player meets them.
#include "guide/model/guide_manager.h"
#include "home/model/home_model.h"
#include "protocol/guide.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/rules/home.h"
#include "tests/support/played_game.h"
#include "troops/model/troop_selection.h"
#include "ui/framework/window_type.h"

namespace {

constexpr int kBarracksSlot = 1012;
constexpr int kBarracksLevel10 = 1010;
constexpr int kConversionGuide = 1280001;
constexpr int kConversionGuideEnd = 1280002;

GuideManager& Guide() { return GuideManager::Instance(); }

class TroopConversionGuide : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    // A player who has had no guide yet, with a barracks that can convert troops.
    player.Give([](sandbox::Player& account) {
      sandbox::PlaceBuilding(account, kBarracksSlot, kBarracksLevel10);
      account.Human().setClientSet("");
    });
    player.Restart();
  }
};

TEST_F(TroopConversionGuide, PointsAtTheBarracksMenuOnceAndNotAfterARestart) {
  ASSERT_TRUE(HomeModel::Instance().CheckTroopConvertAccwiz());
  player.WaitUntil([] { return static_cast<bool>(Guide().GetGuideTf()); }, "the menu's target");
  EXPECT_EQ(Guide().Id(), kConversionGuide);
  EXPECT_EQ(Guide().GetGuideTf()->Name(), "Btn_TroopsConvert");
  player.Wait(0.5);

  player.Click("Btn_TroopsConvert");
  player.WaitForWindow(WindowType::Window_TroopList);
  EXPECT_TRUE(TroopSelection::Instance().list.IsShowConvert);
  EXPECT_EQ(Guide().Id(), kConversionGuideEnd);
  player.Settle();
  Guide().Next();
  EXPECT_FALSE(Guide().IsGuide());
  player.Settle();
  EXPECT_THAT(player.Server().Requests<msg::CSSaveClientSet>().back().getSettings(),
              testing::HasSubstr(std::to_string(kConversionGuide)));

  player.Restart();
  EXPECT_FALSE(HomeModel::Instance().CheckTroopConvertAccwiz());
  EXPECT_FALSE(Guide().IsGuide());
}

}  // namespace
