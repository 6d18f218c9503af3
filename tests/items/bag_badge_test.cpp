#include "protocol/common.pb.h"
#include "sandbox/server/player.h"
#include "tests/support/played_game.h"

namespace {

using BagBadge = PlayedGame;

constexpr int kFoodBasket = 4201;

// The bag's badge counts what came in since the player last looked, and looking puts it out.
TEST_F(BagBadge, ItCountsWhatIsNewAndGoesOutOnceTheBagWasSeen) {
  player.Give(
      [](sandbox::Player& account) { account.Grant({sandbox::Goods::Item(kFoodBasket, 2)}); });
  player.Settle();
  ASSERT_TRUE(player.Sees("GameButton_bag/RedDot"));
  EXPECT_NE(player.TextOf("GameButton_bag/RedDot/Text_Num"), "0");

  player.Click("GameButton_bag");
  player.WaitForWindow(WindowType::WINDOW_BAG);
  player.Click("GameButton_Back");
  player.Settle();
  EXPECT_FALSE(player.Sees("GameButton_bag/RedDot"));

  // Something new lights it again.
  player.Give(
      [](sandbox::Player& account) { account.Grant({sandbox::Goods::Item(kFoodBasket, 1)}); });
  player.Settle();
  EXPECT_EQ(player.TextOf("GameButton_bag/RedDot/Text_Num"), "1");
}

// What the player looked at stays looked at when the game starts again; only what came since
// counts.
TEST_F(BagBadge, WhatWasSeenIsNotNewAgainAfterARestart) {
  player.Give(
      [](sandbox::Player& account) { account.Grant({sandbox::Goods::Item(kFoodBasket, 2)}); });
  player.Settle();
  ASSERT_TRUE(player.Sees("GameButton_bag/RedDot"));
  player.Click("GameButton_bag");
  player.WaitForWindow(WindowType::WINDOW_BAG);
  player.Click("GameButton_Back");
  player.Settle();
  ASSERT_FALSE(player.Sees("GameButton_bag/RedDot"));

  player.Restart();
  player.Settle();
  EXPECT_FALSE(player.Sees("GameButton_bag/RedDot"));

  player.Give(
      [](sandbox::Player& account) { account.Grant({sandbox::Goods::Item(kFoodBasket, 1)}); });
  player.Restart();
  player.Settle();
  EXPECT_EQ(player.TextOf("GameButton_bag/RedDot/Text_Num"), "1");
}

}  // namespace
