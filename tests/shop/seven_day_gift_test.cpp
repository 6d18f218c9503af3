#include <gmock/gmock.h>

#include "config/tables/conf_hero.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "items/model/drop_helper.h"
#include "items/model/reward.h"
#include "player/model/player_model.h"
#include "protocol/common.pb.h"
#include "protocol/gifts.pb.h"
#include "protocol/recharge.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/gift_offers.h"
#include "shop/model/seven_day_gift_model.h"
#include "shop/model/shop_net_manager.h"
#include "tests/support/day_counts.h"
#include "tests/support/played_game.h"
#include "tests/support/store_lists.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using SevenDayGift = PlayedGame;

constexpr int kWindow = WindowType::WINDOW_SEVENDAYGIFT;
constexpr int kFirstGemPack = 1;

SevenDayGiftModel& Gift() { return SevenDayGiftModel::Instance(); }

// The sandbox offers the gift once gems have been bought. The account has had its first-pay
// bonus, which would pop up before the gift.
void BuyGems(Driver& player) {
  player.Give(sandbox::ClaimedFirstPayLongAgo);
  ShopNetManager::RequestRechargeOrder(kFirstGemPack);
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCGiftSignInInit>();
  player.Settle();
}

// Buys the gift from its open window through the store's sheet: the purchase is confirmed over
// the window, which shows the gift as bought once the confirmation is closed.
void BuyAndConfirm(Driver& player) {
  player.Click("Root/Button_Buy");
  player.Click("Button_StoreBuy");
  player.WaitForWindow(WindowType::Window_GetAward);
  EXPECT_EQ(player.TextOf("Window_GetAward/Text_Title"), Tr("putchase_completed_txt"));
  EXPECT_EQ(player.TextOf("Window_GetAward/Image_Bg/Text_Nums"), "x1");
  EXPECT_EQ(player.Find<Image>("Window_GetAward/Image_Bg/Image_Icon")->GetSprite()->name,
            "icon_recharge_seven_day");
  // The calendar alone does not say what was bought.
  EXPECT_TRUE(player.Sees("Window_GetAward/Image_Bg/Text_Name"));
  EXPECT_EQ(player.TextOf("Window_GetAward/Image_Bg/Text_Name"), "Seven-Day Gift");
  EXPECT_TRUE(player.IsOpen(kWindow));
  player.Wait(1);
  player.Click("Window_GetAward/GameButton_Claim");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_GetAward));
  EXPECT_EQ(WindowManager::CurrentWindow(), kWindow);
}

TEST_F(SevenDayGift, TheGiftIsBoughtAndItsDaysAreClaimedAsTheyUnlock) {
  EXPECT_FALSE(Gift().CanSign());
  BuyGems(player);
  ASSERT_TRUE(Gift().CanSign());
  EXPECT_EQ(Gift().SevenDailyInfos.size(), 7);
  player.Click("GameButton_seven_day");
  player.WaitForWindow(kWindow);
  EXPECT_TRUE(player.Sees("Root/Button_Buy"));
  EXPECT_EQ(player.TextOf("ListView/Item[0]/Button_Receive"), Tr("UI_gift_btn_unlock"));
  EXPECT_FALSE(player.Find<GameButton>("ListView/Item[0]/Button_Receive")->IsButtonEnable);
  player.Click("ListView/Item[0]/Button_Receive");  // Grey, it says why.
  EXPECT_TRUE(player.SeesText(Tr("seven_day_gift_locked_tips")));

  // The purchase pays only what its days show, and no empty reward window comes of it.
  const int64_t before = PlayerModel::Instance().Gem();
  BuyAndConfirm(player);
  EXPECT_TRUE(Gift().HaveBuyed);
  EXPECT_EQ(PlayerModel::Instance().Gem(), before);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonBoxGetReward));
  EXPECT_FALSE(player.Sees("Root/Button_Buy"));
  EXPECT_FALSE(player.Sees("Root/Rect_Top/Time"));
  EXPECT_EQ(player.TextOf("ListView/Item[0]/Button_Receive"), Tr("reward_box_btn_001"));
  EXPECT_FALSE(
      player.Find<GameButton>("ListView/Item[1]/Button_Receive")->IsButtonEnable);  // Tomorrow.
  player.Click("ListView/Item[1]/Button_Receive");
  EXPECT_TRUE(player.SeesText("This day's gift can be claimed in "));
  EXPECT_FALSE(player.SeesText(" ."));  // The count-down's trailing blank is not kept.
  EXPECT_TRUE(player.Server().Requests<msg::CSObtainGiftSignInReward>().empty());
  EXPECT_TRUE(Gift().GetCanFetchDailyInfo());

  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("ListView/Item[0]/Button_Receive");
  player.WaitFor<msg::SCObtainGiftSignInReward>();
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  player.Settle();
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems + 200);
  EXPECT_EQ(Gift().SevenDailyInfos[0].getStatus(), SevenDayGiftModel::kClaimed);
  EXPECT_FALSE(Gift().GetCanFetchDailyInfo());
  player.Wait(3);
  player.Click("GameButton_Ok");
  EXPECT_EQ(player.TextOf("ListView/Item[0]/Text_Receive"), Tr("signIn7_12"));
  EXPECT_FALSE(player.Sees("ListView/Item[0]/Button_Receive"));
  // The claimed day's label, in the button's place, says so when tapped, and claims nothing.
  player.Click("ListView/Item[0]/Text_Receive");
  EXPECT_TRUE(player.SeesText("You have already claimed this day's gift."));
  EXPECT_EQ(player.Server().Requests<msg::CSObtainGiftSignInReward>().size(), 1);
}

// The city's entry is lit while a bought day can be claimed, and goes dark once it is.
// Whether a start brings the gift up among its pop-ups, each closed as it comes.
bool PopsUpAtStart(Driver& player) {
  bool shown = false;
  player.Restart();
  player.Wait(3);
  while (WindowManager::CurrentWindow() > 0) {
    shown = shown || WindowManager::CurrentWindow() == kWindow;
    WindowManager::HideWindow(WindowManager::CurrentWindow());
    player.Wait(1);
  }
  return shown;
}

// On sale, or with a bought day to claim, it pops up once a day, not at every start.
TEST_F(SevenDayGift, ItPopsUpOnceADay) {
  BuyGems(player);
  EXPECT_TRUE(PopsUpAtStart(player));
  EXPECT_FALSE(PopsUpAtStart(player));
  player.Server().MoveClock(std::chrono::days(1));
  EXPECT_TRUE(PopsUpAtStart(player));
}

TEST_F(SevenDayGift, ItsEntryIsLitWhileADayCanBeClaimed) {
  BuyGems(player);
  player.Open(kWindow);
  player.Click("Root/GameButton_Close");
  EXPECT_TRUE(player.Sees("GameButton_seven_day"));
  EXPECT_FALSE(player.Sees("GameButton_seven_day/RedDot"));  // Not bought: nothing to claim.

  player.Open(kWindow);
  BuyAndConfirm(player);
  player.Click("Root/GameButton_Close");
  EXPECT_TRUE(player.Sees("GameButton_seven_day/RedDot"));

  player.Click("GameButton_seven_day");
  player.WaitForWindow(kWindow);
  player.Click("ListView/Item[0]/Button_Receive");
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  player.Wait(3);
  player.Click("GameButton_Ok");
  player.Click("Root/GameButton_Close");
  EXPECT_FALSE(player.Sees("GameButton_seven_day/RedDot"));  // Tomorrow's day is still locked.
}

// Bought from the pop-up that a start brings, as a player meets it first.
TEST_F(SevenDayGift, BoughtFromItsStartPopUpItIsConfirmedThereAndReadsAsBought) {
  BuyGems(player);
  player.Restart();
  player.Wait(3);
  while (WindowManager::CurrentWindow() > 0 && WindowManager::CurrentWindow() != kWindow) {
    WindowManager::HideWindow(WindowManager::CurrentWindow());
    player.Wait(1);
  }
  ASSERT_EQ(WindowManager::CurrentWindow(), kWindow);
  BuyAndConfirm(player);
  EXPECT_FALSE(player.Sees("Root/Button_Buy"));
  EXPECT_FALSE(player.Sees("Root/Rect_Top/Time"));
  EXPECT_EQ(player.TextOf("ListView/Item[0]/Button_Receive"), Tr("reward_box_btn_001"));
  EXPECT_TRUE(player.Find<GameButton>("ListView/Item[0]/Button_Receive")->IsButtonEnable);
}

// Before the purchase the days stop above the buy button; once bought they take its room, down to
// the panel's inner edge, which lies as far from its bottom as from its sides.
TEST_F(SevenDayGift, BoughtItsDaysFillTheRoomTheBuyButtonLeaves) {
  BuyGems(player);
  player.Open(kWindow);
  player.Settle();
  const auto list = [&] { return player.Find("Root/ListView")->CanvasRect(); };
  EXPECT_GE(list().min.y, player.Find("Root/Button_Buy")->CanvasRect().max.y);

  BuyAndConfirm(player);
  const Rect panel = player.Find("Root")->CanvasRect();
  const float inner_bottom = panel.min.y + (list().min.x - panel.min.x);
  EXPECT_NEAR(list().min.y, inner_bottom, 4);
  EXPECT_GT(list().min.y, panel.min.y);
}

// A day's gem cell stands larger than the others, and its count reads in the others' size, on
// their line.
TEST_F(SevenDayGift, EveryCountOfADayStandsOnOneLineInOneSize) {
  BuyGems(player);
  player.Open(kWindow);
  player.Settle();
  ExpectCountsOfADayAlike(
      player.Find("ListView/Item[0]/Rect_RewardList/Viewport/Content")->Children());
}

// Without its package in the store's list the gift cannot be bought, and its button says nothing.
TEST_F(SevenDayGift, AGiftTheStoreDoesNotListHasNoBuyButtonLit) {
  BuyGems(player);
  ListNoneOfTheOffersPackages(player);
  player.Open(kWindow);
  EXPECT_EQ(player.TextOf("Root/Button_Buy/Text_Price"), "");
  EXPECT_FALSE(player.Find<GameButton>("Root/Button_Buy")->IsButtonEnable);
}

TEST_F(SevenDayGift, ARefusedClaimIsToldAndOpensNoRewardWindow) {
  msg::SCObtainGiftSignInReward refused;
  refused.setResult(false);
  refused.mutable_dropinfo();
  player.Push(refused);
  player.Settle();
  EXPECT_TRUE(TipManager::IsShown(TipsType::ErrorTips));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonBoxGetReward));
}

TEST_F(SevenDayGift, UpdatesChangeKnownDaysAndAddOthers) {
  msg::SCGiftSignInInit init;
  init.setGiftSn(701);
  init.setBuyed(false);
  init.add_infos()->setSn(1);
  player.Push(init);
  msg::SCGiftSignInUpdate update;
  update.setGiftSn(701);
  msg::DSevenDailyInfo& known = *update.add_mods();
  known.setSn(1);
  known.setStatus(SevenDayGiftModel::kClaimable);
  update.add_mods()->setSn(9);
  update.add_mods()->setSn(10);
  SetLogThreshold(LogLevel::Warning);
  int warnings = 0;  // One for each day added.
  const LogSink sink([&](LogLevel level, std::string_view line) {
    warnings += level == LogLevel::Warning && line.find("add new seven day gift info") != line.npos;
  });
  player.Push(update);
  ASSERT_EQ(Gift().SevenDailyInfos.size(), 3);
  EXPECT_EQ(warnings, 2);
  EXPECT_EQ(Gift().SevenDailyInfos[0].getStatus(), SevenDayGiftModel::kClaimable);
  EXPECT_FALSE(Gift().HaveBuyed);  // The update did not say.
  EXPECT_FALSE(Gift().CanSign());  // No offer is held.
}

// The hero that heads the offer comes with one of its days: the offer says nothing it does not pay.
TEST_F(SevenDayGift, TheHeroItShowsComesWithOneOfItsDays) {
  BuyGems(player);
  const auto sale = ConfSell::Get(Gift().GiftSn);
  ASSERT_TRUE(sale && ConfHero::Get(sale->bgHumanId));
  int heroes = 0;
  for (const msg::DSevenDailyInfo& day : Gift().SevenDailyInfos) {
    const auto drop = DropHelper::GetDropInfo(day.getDroppId());
    ASSERT_TRUE(drop) << "day " << day.getSn();
    for (const msg::DBonus& bonus : drop->getBonus()) {
      heroes += bonus.getType() == RewardKind::kHero && bonus.getAmountType() == sale->bgHumanId;
    }
  }
  EXPECT_EQ(heroes, 1);
}

}  // namespace
