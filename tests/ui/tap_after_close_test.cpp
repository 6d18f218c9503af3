// A quick hand taps the next button in the frame after a window closes, and the tap counts.
#include "campaign/reward_box.h"
#include "engine/input/input.h"
#include "tests/support/played_game.h"
#include "tools/driver/target.h"
#include "ui/framework/window_manager.h"

namespace {

using W = WindowType;

class TapsAfterAClose : public PlayedGame {
 protected:
  // Down in one frame and up in the next, with no wait for anything to settle.
  void TapAt(Vec2 point) {
    Service<Input>().Feed(PointerInput{PointerInput::kDown, point});
    player.Step();
    Service<Input>().Feed(PointerInput{PointerInput::kUp, point});
    player.Step();
  }
  void TapAtOnce(const char* button) { TapAt(ScreenCentreOf(*player.Find(button))); }
  void BackAtOnce() {
    Service<Input>().Feed(KeyInput{Key::kBack});
    player.Step();
  }
};

TEST_F(TapsAfterAClose, Count) {
  player.Settle();
  struct Case {
    const char* what;
    std::function<void()> open_and_close;
    const char* next;
    std::function<bool()> reached;
  };
  const Case cases[] = {
      {"the summon hub, left by Back",
       [&] {
         player.Click("GameButton_summon");
         player.WaitForWindow(W::Window_Summon);
         BackAtOnce();
       },
       "GameButton_summon", [&] { return player.IsOpen(W::Window_Summon); }},
      {"a reward, left by its OK",
       [&] {
         player.Open(W::Window_SummonBoxGetReward, RewardBoxParam{.FromType = FromType::FROM_GIFT});
         player.WaitUntil([&] { return player.CanClick("GameButton_Ok"); });
         TapAtOnce("GameButton_Ok");
       },
       "GameButton_tournament", [&] { return player.IsOpen(W::WINDOW_TOURNAMENTBATTLELOG); }},
      {"the bag, left by Back",
       [&] {
         player.Click("GameButton_bag");
         player.WaitForWindow(W::WINDOW_BAG);
         BackAtOnce();
       },
       "GameButton_map", [&] { return player.Screen() == ScreenType::SELECT_GATE; }},
  };
  for (const Case& each : cases) {
    player.Settle();
    const Vec2 next = ScreenCentreOf(*player.Find(each.next));
    each.open_and_close();
    TapAt(next);
    player.Wait(2);
    EXPECT_TRUE(each.reached()) << each.what;
    for (int backs = 0; backs < 3 && (player.Screen() != ScreenType::HOME_SCREEN ||
                                      !WindowManager::Navigator().ActiveWindows().empty());
         ++backs) {
      player.Back();
      player.Wait(1);
    }
  }
}

// Back, and a tap so quick that it comes in the same frame: the window goes first, as the player
// closed it first.
TEST_F(TapsAfterAClose, CountAlsoInTheFrameOfTheBackThatClosesTheWindow) {
  struct Case {
    const char* opener;
    int window;
    const char* next;
    std::function<bool()> reached;
  };
  const Case cases[] = {
      {"GameButton_bag", W::WINDOW_BAG, "GameButton_map",
       [&] { return player.Screen() == ScreenType::SELECT_GATE; }},
      {"GameButton_mail", W::Window_Email, "GameButton_bag",
       [&] { return player.IsOpen(W::WINDOW_BAG); }},
  };
  for (const Case& each : cases) {
    player.Settle();
    const Vec2 next = ScreenCentreOf(*player.Find(each.next));
    player.Click(each.opener);
    player.WaitForWindow(each.window);
    Service<Input>().Feed(KeyInput{Key::kBack});
    Service<Input>().Feed(PointerInput{PointerInput::kDown, next});
    player.Step();
    Service<Input>().Feed(PointerInput{PointerInput::kUp, next});
    player.Step();
    player.Wait(2);
    EXPECT_FALSE(player.IsOpen(each.window)) << each.opener;
    EXPECT_TRUE(each.reached()) << each.next;
    while (player.Screen() != ScreenType::HOME_SCREEN ||
           !WindowManager::Navigator().ActiveWindows().empty()) {
      player.Back();
      player.Wait(1);
    }
  }
}

}  // namespace
