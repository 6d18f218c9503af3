#include <gmock/gmock.h>

#include "sandbox/server/player.h"
#include "sandbox/server/rules/campaign.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_manager.h"

namespace {

using ActivityRow = PlayedGame;

// Past the first chapter, where the activities begin; the map learns of it at the next login.
void PassFirstChapter(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (int level = 10101; level <= 10106; ++level) sandbox::PassLevel(account, level);
  });
  player.Restart();
  while (WindowManager::CurrentWindow() > 0) {
    WindowManager::HideWindow(WindowManager::CurrentWindow());
    player.Settle();
  }
}

TEST_F(ActivityRow, ItLeadsToThePuzzleAndTheSignInBadgeClearsWithTheClaim) {
  EXPECT_FALSE(player.Sees("ActivityRow/GameButton_puzzle"));
  PassFirstChapter(player);
  EXPECT_TRUE(player.Sees("GameButton_sign_in/RedDot"));
  player.Click("ActivityRow/GameButton_puzzle");
  player.WaitForWindow(WindowType::Window_PuzzleGift);
  player.Click("GameButton_Close");

  player.Click("GameButton_sign_in");
  player.WaitForWindow(WindowType::Window_SignIn);
  player.Click("ScrollView/Item[0]/GameButton_Fetch");
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  WindowManager::HideWindow(WindowType::Window_SummonBoxGetReward);
  WindowManager::HideWindow(WindowType::Window_SignIn);
  player.Settle();
  EXPECT_FALSE(player.Sees("GameButton_sign_in/RedDot"));
}

}  // namespace
