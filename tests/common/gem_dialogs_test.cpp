#include "common/gem_dialogs.h"

#include "engine/text/label.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "tests/support/played_game.h"

namespace {

constexpr int kCostQuestion = WindowType::Window_TokTwiceNotarize;

class GemDialogs : public PlayedGame {
 protected:
  static Action Count(int& calls) {
    return {Owner::Forever(), [&calls] { ++calls; }};
  }

  int paid_ = 0;
  int declined_ = 0;
};

TEST_F(GemDialogs, ThePriceIsRedOnlyWhenItIsNotCovered) {
  const struct {
    int64_t gems;
    int price;
    bool covered;
  } cases[] = {{50, 50, true}, {50, 51, false}, {int64_t{1} << 32, 52, true}};
  // The dialog stays open throughout, so each price also replaces the last.
  for (const auto& [gems, price, covered] : cases) {
    PlayerModel::Instance().SetGem(gems);
    ConfirmGemCost(price, Count(paid_), Count(declined_));
    player.WaitForWindow(WindowType::Window_TwiceTokenConfirm);
    EXPECT_EQ(player.TextOf("Text_NeedTokenNum"), std::to_string(price));
    EXPECT_EQ(player.Find<Label>("Text_NeedTokenNum")->Tint() == kWhite, covered) << price;
  }
  player.Click("GameButton_Confirm");
  EXPECT_EQ(paid_, 1);
  EXPECT_EQ(declined_, 0);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceTokenConfirm));
}

// A price that falls as a timer runs is followed on every opening of the dialog, not only the first
// (it stays made when closed), and a tap takes it; once it is gone, the dialog closes.
TEST_F(GemDialogs, AFallingPriceIsFollowedOnEveryOpening) {
  PlayerModel::Instance().SetGem(100);
  int price = 0;
  const Callback<int()> price_now(Owner::Forever(), [&price] { return price; });
  const auto shown = [this] { return player.TextOf("Window_TwiceTokenConfirm/Text_NeedTokenNum"); };
  for (int opening = 1; opening <= 3; ++opening) {
    price = 3;
    ConfirmGemCost(price_now, Count(paid_));
    player.WaitForWindow(WindowType::Window_TwiceTokenConfirm);
    price = 2;
    player.Settle();
    EXPECT_EQ(shown(), "2") << opening;
    if (opening == 3) break;
    player.Click("Window_TwiceTokenConfirm/GameButton_Confirm");
    player.Wait(0.5);  // A tap as a second turns is sent after it.
    EXPECT_EQ(paid_, opening);
    EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceTokenConfirm)) << opening;
  }
  price = 0;
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceTokenConfirm));
  EXPECT_EQ(paid_, 2);
}

// The server takes the price of the second in which a request reaches it, later than our clock
// says: a tap just before a second turns must still be charged what the dialog shows.
TEST_F(GemDialogs, AFallingPriceIsChargedAsShownWhenTheTapComesAsASecondTurns) {
  constexpr int64_t kServerAhead = 200;  // ms
  PlayerModel::Instance().SetGem(1000);
  const PlayerInfoModel& clock = PlayerInfoModel::Instance();
  const int64_t opened = clock.CurrentTimestamp();
  // One gem less each second.
  const auto price_at = [opened](int64_t second) {
    return static_cast<int>(100 - (second - opened));
  };
  const Callback<int()> price_now(Owner::Forever(),
                                  [&] { return price_at(clock.CurrentTimestamp()); });
  int charged = 0;
  std::string shown_when_sent;
  ConfirmGemCost(price_now,
                 {Owner::Forever(), [&] {
                    charged = price_at((clock.CurrentTimestampMiSecond() + kServerAhead) / 1000);
                    shown_when_sent = player.TextOf("Window_TwiceTokenConfirm/Text_NeedTokenNum");
                  }});
  player.WaitForWindow(WindowType::Window_TwiceTokenConfirm);
  player.Wait(1);
  while (clock.CurrentTimestampMiSecond() % 1000 < 1000 - kServerAhead / 2) player.Step();
  player.Click("Window_TwiceTokenConfirm/GameButton_Confirm");
  player.Wait(0.5);
  ASSERT_GT(charged, 0);
  EXPECT_EQ(std::to_string(charged), shown_when_sent);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceTokenConfirm));
}

TEST_F(GemDialogs, TheCostQuestionTurnsIntoTheNoticeWhenGemsAreShort) {
  player.Open(kCostQuestion, TokTwiceNotarizeParam{.CloseAc = Count(declined_),
                                                   .NotarizeAc = Count(paid_),
                                                   .TokenIcon = "icon_resource_gem",
                                                   .TokenNum = 50});
  PlayerModel::Instance().SetGem(50);
  player.Click("GameButton_Notarize");
  EXPECT_EQ(paid_, 1);

  PlayerModel::Instance().SetGem(49);
  player.Click("GameButton_Notarize");
  EXPECT_EQ(paid_, 1);
  EXPECT_FALSE(player.IsOpen(kCostQuestion));
  EXPECT_TRUE(player.SeesText("Not Enough Gems"));

  player.Click("GameButton_Close");
  EXPECT_EQ(declined_, 1);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceNotarize));
}

}  // namespace
