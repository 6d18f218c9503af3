#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "protocol/session.pb.h"
#include "tests/activities/first_chapter.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using ActivityRow = PlayedGame;

// From the city, through the sign-in entry, the first day's reward claimed and both windows shut.
void ClaimTheFirstDay(Driver& player) {
  player.Click("GameButton_sign_in");
  player.WaitForWindow(WindowType::Window_SignIn);
  player.Click("ScrollView/Item[0]/GameButton_Fetch");
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  WindowManager::HideWindow(WindowType::Window_SummonBoxGetReward);
  WindowManager::HideWindow(WindowType::Window_SignIn);
  player.Settle();
}

// The puzzle, which is won on the second map, begins when that map is reached, not with the other
// activities after the first chapter.
TEST_F(ActivityRow, ItLeadsToThePuzzleOnceItsMapIsReachedAndTheSignInBadgeClearsWithTheClaim) {
  EXPECT_FALSE(player.Sees("ActivityRow/GameButton_puzzle"));
  PassFirstChapter(player);
  EXPECT_TRUE(player.Sees("GameButton_sign_in/RedDot"));
  EXPECT_FALSE(player.Sees("ActivityRow/GameButton_puzzle"));
  PassTheFirstMap(player);
  player.Click("ActivityRow/GameButton_puzzle");
  player.WaitForWindow(WindowType::Window_PuzzleGift);
  player.Click("GameButton_Close");

  ClaimTheFirstDay(player);
  EXPECT_FALSE(player.Sees("GameButton_sign_in/RedDot"));

  // The next day opens at midnight, and the badge comes back with it.
  player.Server().MoveClock(std::chrono::hours(12));
  // The client learns the new time from the next ping.
  player.WaitFor<msg::SCPing>();
  player.Wait(3);
  EXPECT_TRUE(player.Sees("GameButton_sign_in/RedDot"));
}

// A new account's first day can be claimed before the sign-in's pop-up comes (that waits for the
// first chapter): its entry says so from the start, a restart included, until the day is claimed.
TEST_F(ActivityRow, TheSignInEntryOfANewAccountShowsTheFirstDayUntilItIsClaimed) {
  constexpr char kBadge[] = "GameButton_sign_in/RedDot";
  player.Settle();
  EXPECT_TRUE(player.Sees(kBadge));
  player.Restart();
  EXPECT_TRUE(player.Sees(kBadge));

  ClaimTheFirstDay(player);
  EXPECT_FALSE(player.Sees(kBadge));
  player.Restart();
  EXPECT_FALSE(player.Sees(kBadge));
}

// An entry whose window would have nothing to show is not offered: before the first purchase of
// gems there is no seven-day gift, neither for a new account nor past the first chapter.
TEST_F(ActivityRow, EntriesShowOnlyWhereTheyLeadSomewhere) {
  player.Settle();
  EXPECT_FALSE(player.Sees("GameButton_seven_day"));
  PassFirstChapter(player);
  EXPECT_FALSE(player.Sees("GameButton_seven_day"));
}

// The pass's entry keeps its own badge, which follows the rewards waiting to be claimed; one that
// is gone follows them no more.
TEST_F(ActivityRow, ThePassEntryShowsTheRewardsWaitingToBeClaimed) {
  PassFirstChapter(player);
  ASSERT_TRUE(player.Sees("ActivityRow/GameButton_pass"));
  RedDotManager& dots = RedDotManager::Instance();
  dots.SetPoint(RedDotType::BattlePass, 3);
  player.Settle();
  EXPECT_TRUE(player.Sees("ActivityRow/GameButton_pass/RedDot"));
  dots.SetPoint(RedDotType::BattlePass, 0);
  player.Settle();
  EXPECT_FALSE(player.Sees("ActivityRow/GameButton_pass/RedDot"));

  player.Find<GameButton>("ActivityRow/GameButton_pass")->GetNode().Destroy();
  player.Step();
  dots.SetPoint(RedDotType::BattlePass, 2);
  player.Settle();
}

}  // namespace
