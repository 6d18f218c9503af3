#include <gmock/gmock.h>

#include "config/tables/conf_gift_chain_gifts.h"
#include "core/language_manager.h"
#include "player/model/player_model.h"
#include "protocol/gifts.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/gift_offers.h"
#include "shop/model/gift_chain_model.h"
#include "shop/model/gift_model.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/store_lists.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using testing::ElementsAre;
using GiftChains = PlayedGame;

constexpr int kReveal = WindowType::Window_CommonRevealGiftPackage;
constexpr int kChainWindow = WindowType::Window_CustomizedGiftPackage;

CustomizedGiftPackageModel& Chains() { return CustomizedGiftPackageModel::Instance(); }

msg::DGiftChainInfo Step(int gift, int chain, int bought = 0) {
  msg::DGiftChainInfo step;
  step.setGiftSn(gift);
  step.setSn(chain);
  step.setPurchaseCount(bought);
  step.setEndTime(int64_t{4102444800} * 1000);
  return step;
}

std::vector<int> Gifts() {
  std::vector<int> sns;
  for (const GiftChainStep& step : Chains().infos) sns.push_back(step->getGiftSn());
  return sns;
}

// The chain's window opened from the city, its first step bought (a step paid in money asks the
// store first), its reward seen, and the window closed.
void BuyTheFirstStepInTheChainsWindow(Driver& player, bool in_the_store) {
  player.Click("GameButton_gift_chain");
  player.WaitForWindow(kChainWindow);
  player.Click("CustomizedGiftPackageItem/GameButton_Buy");
  if (in_the_store) player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCGiftChainUpdate>();
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  player.Wait(3);
  player.Click("GameButton_Ok");
  player.Click("Rect_Top/GameButton_Close");
}

TEST_F(GiftChains, AChainIsFollowedStepByStepFromItsWindowAndItsPopUps) {
  player.Give(sandbox::ClaimedFirstPayLongAgo);
  ASSERT_THAT(Gifts(), ElementsAre(501));
  player.Click("GameButton_gift_chain");
  player.WaitForWindow(kChainWindow);
  EXPECT_EQ(player.Count("ScrollView/CustomizedGiftPackageItem"), 1);
  EXPECT_EQ(player.TextOf("CustomizedGiftPackageItem/Text_Money"), "$0.99");

  // Once the store step is paid, the window lists the next one, which costs gems.
  // Its reward shows over the window.
  player.Click("CustomizedGiftPackageItem/GameButton_Buy");
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCGiftChainUpdate>();
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  player.Wait(3);
  player.Click("GameButton_Ok");
  EXPECT_THAT(Gifts(), ElementsAre(501, 502));
  EXPECT_EQ(player.Count("ScrollView/CustomizedGiftPackageItem"), 1);
  EXPECT_EQ(player.TextOf("CustomizedGiftPackageItem/Text_Gem"), "200");
  player.Click("Rect_Top/GameButton_Close");

  // A screen that may show the waiting step asks the queue to look again.
  CustomizedGiftPackageMessageQueue::Instance().CheckMessageQueue();
  player.WaitForWindow(kReveal);
  EXPECT_TRUE(player.Sees("GameButton_Confirm/Rect_Gem"));
  EXPECT_EQ(player.TextOf("StockText"), Tr("sell_panel_in_stock_txt_001", 2));
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCBuyNoRechargeGift>();
  player.Settle();
  EXPECT_EQ(GiftModel::Instance().GetGift(502)->getBuyedAmount(), 1);
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems - 200);  // A step bought with gems pays none back.
}

// A step bought in the chain's window, as in its pop-up, is no new offer: it does not pop up at
// the queue's next look.
TEST_F(GiftChains, AStepBoughtInTheChainsWindowDoesNotPopUpAfterwards) {
  player.Give(sandbox::ClaimedFirstPayLongAgo);
  BuyTheFirstStepInTheChainsWindow(player, /*in_the_store=*/true);
  // The next step, new, pops up; it is put away unbought.
  CustomizedGiftPackageMessageQueue::Instance().CheckMessageQueue();
  player.WaitForWindow(kReveal);
  player.Click("GameButton_Close");
  player.Settle();

  BuyTheFirstStepInTheChainsWindow(player, /*in_the_store=*/false);
  CustomizedGiftPackageMessageQueue::Instance().CheckMessageQueue();
  player.Wait(2);
  EXPECT_FALSE(player.IsOpen(kReveal));
  EXPECT_THAT(CustomizedGiftPackageMessageQueue::Instance().Waiting(), testing::IsEmpty());
}

// The cell leaves its help to the script layer, which says how the trail goes on.
TEST_F(GiftChains, AStepsHelpSaysHowTheTrailGoesOn) {
  player.Click("GameButton_gift_chain");
  player.WaitForWindow(kChainWindow);
  player.Click("CustomizedGiftPackageItem/GameButton_Help");
  EXPECT_TRUE(player.SeesText(Tr("giftchain_help_text")));
}

// A step whose package the store does not list cannot be bought, in the list or in its pop-up.
TEST_F(GiftChains, AStepTheStoreDoesNotListHasNoBuyButtonLit) {
  ListNoneOfTheOffersPackages(player);
  player.Click("GameButton_gift_chain");
  player.WaitForWindow(kChainWindow);
  EXPECT_FALSE(player.Find<GameButton>("CustomizedGiftPackageItem/GameButton_Buy")->IsButtonEnable);
  player.Click("Rect_Top/GameButton_Close");
  WindowManager::ShowWindow(kReveal, Payload::List{1, 501});
  player.WaitForWindow(kReveal);
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Confirm")->IsButtonEnable);
}

// The window is kept for its next opening, and makes its rows again at each.
TEST_F(GiftChains, AReopenedChainWindowCountsItsStepsTimeDown) {
  for (int i = 0; i < 2; ++i) {
    player.Click("GameButton_gift_chain");
    player.WaitForWindow(kChainWindow);
    if (i == 0) player.Click("Rect_Top/GameButton_Close");
  }
  const std::string shown = player.TextOf("CustomizedGiftPackageItem/Text_Time");
  player.Wait(2);
  EXPECT_FALSE(shown.empty());
  EXPECT_NE(player.TextOf("CustomizedGiftPackageItem/Text_Time"), shown);
}

TEST_F(GiftChains, UpdatesReplaceTheirStepAndQueueEachOnceForTheScreensTheChainAllows) {
  SetRows<ConfGiftChainGifts>("sn,group,pushType\n1,1,1\n2,2,0\n");
  msg::SCGiftChain list;
  *list.add_infos() = Step(901, 1);
  *list.add_infos() = Step(902, 1);
  Chains().SCGiftChain(list);
  const GiftChainStep first = Chains().GetGiftChainInfoByID(901);

  msg::SCGiftChainUpdate update;
  *update.add_infos() = Step(902, 1, 1);  // Bought: no new offer, and not queued.
  *update.add_infos() = Step(905, 1);
  *update.add_infos() = Step(903, 2);
  *update.add_infos() = Step(904, 9);  // A chain without a row is never queued.
  player.Push(update);
  EXPECT_THAT(Gifts(), ElementsAre(901, 902, 905, 903, 904));
  EXPECT_EQ(Chains().infos[1]->getPurchaseCount(), 1);
  EXPECT_EQ(Chains().GetGiftChainInfoByID(901), first);
  // The index keeps its record and reads what came since: a pop-up opened from it counts a
  // purchase made in the chain's window.
  EXPECT_EQ(Chains().GetGiftChainInfoByID(902)->getPurchaseCount(), 1);
  // The first new step pops up at once in the city; the second, of a chain that pops up nowhere,
  // waits.
  player.WaitForWindow(kReveal);
  EXPECT_THAT(CustomizedGiftPackageMessageQueue::Instance().Waiting(), ElementsAre(903));
  EXPECT_FALSE(CustomizedGiftPackageMessageQueue::CheckUIShowState(1));
  // The shown step, bought, comes back counted and is not queued again; nor is the waiting step
  // queued twice. Once the player closes it, it does not come back.
  msg::SCGiftChainUpdate bought;
  *bought.add_infos() = Step(905, 1, 1);
  *bought.add_infos() = Step(903, 2);
  player.Push(bought);
  EXPECT_THAT(CustomizedGiftPackageMessageQueue::Instance().Waiting(), ElementsAre(903));
  EXPECT_EQ(Chains().GetGiftChainInfoByID(905)->getPurchaseCount(), 1);
  player.Click("GameButton_Close");
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(kReveal));
  EXPECT_THAT(CustomizedGiftPackageMessageQueue::Instance().Waiting(), ElementsAre(903));

  const std::tuple<int, bool> cases[] = {{0, false}, {1, true}, {2, true}, {4, true}};
  for (const auto& [push_type, at_home] : cases)
    EXPECT_EQ(CustomizedGiftPackageMessageQueue::CheckUIShowState(push_type), at_home);
}

}  // namespace
