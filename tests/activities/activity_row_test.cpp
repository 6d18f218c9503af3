#include <gmock/gmock.h>

#include "tests/activities/first_chapter.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_manager.h"

namespace {

using ActivityRow = PlayedGame;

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
