/*
 * Plays purchases through a simulated player and checks what the shop, gift and player models hold
 * afterwards. An order goes out through ShopNetManager or a buy button, the store sheet is
 * answered by a click or a scripted callback, and the credited gems, queues and open windows are
 * compared. Other tests push server messages directly and read the models back. The models and the
 * window manager are singletons reached through Instance() or static calls, so steps within a test
 * build on one another and their order matters.
 */
#include <gmock/gmock.h>

#include "campaign/reward_box.h"
#include "config/tables/conf_recharge_package.h"
#include "config/tables/conf_sell.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/gift_offers.h"
#include "shop/gifts/gift_windows.h"
#include "shop/model/gift_model.h"
#include "shop/model/shop_model.h"
#include "shop/model/shop_net_manager.h"
#include "shop/params.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tools/driver/sample_offers.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Shopping = PlayedGame;

constexpr int kGemPack = 2;

int64_t Gems() { return PlayerModel::Instance().Gem(); }
std::vector<int> OpenWindows() { return WindowManager::Navigator().ActiveWindows(); }

TEST_F(Shopping, APurchaseRunsFromTheOrderToCreditedGems) {
  player.Give(sandbox::ClaimedFirstPayLongAgo);
  EXPECT_EQ(ShopModel::Instance().GetShopGemsItem(kGemPack)->uiPrice, "$4.99");
  // Read before the order, so the check is on the gain and holds for whatever balance the account
  // starts with.
  const int64_t before = Gems();
  ShopNetManager::RequestRechargeOrder(kGemPack);
  player.Click("Button_StoreBuy");
  player.WaitUntil([&] { return Gems() > before; });
  player.Settle();
  EXPECT_EQ(Gems(), before + 550);
  // The credited amount stays queued here, because no result window has opened to show it.
  EXPECT_THAT(ShopModel::Instance().gemQueue, ElementsAre(550));
  EXPECT_THAT(OpenWindows(), IsEmpty());
}

// Three attempts share one starting balance, which is compared only at the end, so gems credited
// by any of them would show.
TEST_F(Shopping, ARefusedFailedOrCancelledPurchaseLeavesNothingHanging) {
  const int64_t before = Gems();
  ShopNetManager::RequestRechargeOrder(999);
  player.Settle();
  EXPECT_TRUE(player.SeesText("This offer has ended."));

  // A failure offers help in case the player was charged; a cancel says only that it was one.
  player.Sdk().Script("Pay", "OnPayFailed", "");
  // The scripted failure answers this payment only; the next order reaches the store sheet again.
  ShopNetManager::RequestRechargeOrder(kGemPack);
  player.WaitForWindow(WindowType::Window_RechargeError);
  EXPECT_EQ(player.TextOf("Image_Title/Text_Title"), "Purchase Incomplete");
  EXPECT_TRUE(player.Sees("GameButton_Claim"));
  player.Click("GameButton_Close");
  EXPECT_THAT(OpenWindows(), IsEmpty());

  ShopNetManager::RequestRechargeOrder(kGemPack);
  player.Click("Button_StoreCancel");
  player.WaitForWindow(WindowType::Window_RechargeError);
  EXPECT_THAT(OpenWindows(), ElementsAre(WindowType::Window_RechargeError));
  EXPECT_EQ(player.TextOf("Image_Title/Text_Title"), "Purchase Cancelled");
  EXPECT_EQ(player.TextOf("Text_Des"), "You cancelled the payment, and nothing was charged.");
  EXPECT_FALSE(player.Sees("GameButton_Claim"));
  EXPECT_EQ(Gems(), before);
}

// A payment called off in the store leaves the offer it was made from open under the message, and
// the offer can be bought from again.
TEST_F(Shopping, ACancelledPaymentLeavesItsOfferOpenToTryAgain) {
  using W = WindowType;
  // Expects the offer to be open already. `offer` lists the windows that must remain, bottom to
  // top, and the comparison is exact, so a leftover message or a closed offer fails it. The second
  // round also ends in a cancel, leaving the same windows as the first.
  const auto cancel = [&](const std::string& buy, const std::vector<int>& offer) {
    player.Click(buy);
    player.Click("Button_StoreCancel");
    player.WaitForWindow(W::Window_RechargeError);
    EXPECT_EQ(player.TextOf("Image_Title/Text_Title"), "Purchase Cancelled");
    player.Click("Image_Bg/GameButton_Close");
    player.Wait(2);
    EXPECT_EQ(OpenWindows(), offer);
    // Tried again from the start, it reaches the store.
    player.Click(buy);
    EXPECT_TRUE(player.Sees("StoreSheet"));
    player.Click("Button_StoreCancel");
    player.Click("Image_Bg/GameButton_Close");
    player.Wait(2);
    EXPECT_EQ(OpenWindows(), offer);
  };

  // The starter chest, as it pops up.
  OpenSampleOffers(player);
  MessageQueueManager::Instance().AddMessage(MessageQueueType::NewbieGift, true);
  player.WaitForWindow(W::Window_NewbieGift);
  player.Wait(1);
  cancel("Offer/GameButton_Confirm", {W::Window_NewbieGift});

  // An offer opened from the city, and the VIP pass over the shop.
  WindowManager::HideAllWindow();
  player.Settle();
  ASSERT_TRUE(gift_windows::Show(W::Window_Diamond1Gift));
  player.WaitForWindow(W::Window_Diamond1Gift);
  cancel("Offer/GameButton_Confirm", {W::Window_Diamond1Gift});
  // The cancelled offer is still open and would otherwise head the exact list expected for the
  // shop and the VIP pass.
  WindowManager::HideAllWindow();
  player.Open(W::Window_Shop, ShopParam{OpenShopType::Gems});
  player.Click("scrollViewLoop_ShopList/Item2/GameButton_Get");
  player.WaitForWindow(W::Window_BuyVip);
  cancel("Scroll View/Item[0]/GameButton_Get", {W::Window_Shop, W::Window_BuyVip});
}

TEST_F(Shopping, GiftResultsAreShownOneAtATimeAndLeaveNoPopUpBehind) {
  constexpr int kGiftPack = 7;
  SetRows<ConfRechargePackage>(
      "sn,type,name,priority,sellType,priceId,showPrice,coinNumber\n7,3,recharge_gems,1,1,1,9.99,"
      "0");
  ShopModel& shop = ShopModel::Instance();
  shop.SCRechargePackageList({});
  // Different amounts make the order of display visible: 100 has to come before 200.
  for (const int gems : {100, 200}) {
    msg::SCRechargeSuccessVipAndGift push;
    push.setProductSn(kGiftPack);
    push.setTransId(std::to_string(gems));
    push.mutable_dropinfo()->setDiamond(gems);
    player.Push(push);
  }
  EXPECT_THAT(OpenWindows(), IsEmpty());
  EXPECT_EQ(shop.giftQueue.size(), 2);

  // Called once for both results: the pushes only queue them, and closing the first window is
  // enough to bring up the second.
  MessageQueueManager::Instance().CheckMessageQueue();
  const auto shown_gems = [&] {
    player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
    const auto& box = WindowManager::GetWindowData(WindowType::Window_SummonBoxGetReward)->Data;
    return box.As<RewardBoxParam>().DDropInfo.getDiamond();
  };
  EXPECT_EQ(shown_gems(), 100);
  player.Wait(5);
  player.Click("GameButton_Ok");
  // Checked right after the click, so the wait below cannot be satisfied by the first window still
  // being open.
  EXPECT_THAT(OpenWindows(), IsEmpty());
  EXPECT_EQ(shown_gems(), 200);
  player.Wait(5);
  player.Click("GameButton_Ok");
  player.Wait(2);
  EXPECT_THAT(OpenWindows(), IsEmpty());
  EXPECT_TRUE(shop.giftQueue.empty());
  EXPECT_FALSE(MessageQueueManager::Instance().IsContainKey(MessageQueueType::BuyGiftSuccess));
}

TEST_F(Shopping, VipDaysAreCountedBackFromItsEnd) {
  constexpr int kDay = 24 * 60 * 60;
  // Part days round up: 86400 seconds left give 1 day and 86401 give 2. An end that is reached
  // gives -1, not 0.
  const std::pair<int, int> cases[] = {{kDay, 1}, {kDay + 1, 2}, {0, -1}};
  for (const auto& [seconds_left, days] : cases) {
    const int64_t end = PlayerInfoModel::Instance().CurrentTimestamp() + seconds_left;
    // The clock counts seconds but the expiry is set in milliseconds.
    PlayerModel::Instance().SetVipExpireTime(end * 1000);
    EXPECT_EQ(ShopModel::GetVipRemainDay(), days);
    EXPECT_EQ(ShopModel::IsVipReceive(), days > 0);
  }
}

TEST_F(Shopping, OffersFollowUpdatesAndAreListedByPriority) {
  // Gifts 1 and 2 share type 301 with priorities 2 and 1, gift 3 is alone in type 302, and the 4
  // added below has no row.
  SetRows<ConfSell>("sn,type,priority\n1,301,2\n2,301,1\n3,302,1\n");
  msg::SCGiftUpdate update;
  for (const int sn : {1, 2, 3, 4}) update.add_adds()->setSn(sn);
  // Gift 3 is added and deleted in the same update, and the deletion wins.
  update.add_dels(3);
  for (const int sn : {3, 2, 1}) update.add_giftshowinfos(sn);
  player.Push(update);

  const GiftModel& gifts = GiftModel::Instance();
  // The single lookup returns gift 1, of priority 2, while the list starts with gift 2, of
  // priority 1.
  EXPECT_EQ(gifts.GetGift(GiftType::Diamond1Gift)->getSn(), 1);
  EXPECT_EQ(gifts.GetGiftInfoList(GiftType::Diamond1Gift).at(0).getSn(), 2);
  EXPECT_FALSE(gifts.GetGift(3));
  // Sent as 3, 2, 1, the shown gifts come back as 1, 2: the order sent is not kept, and 3 is
  // absent, being deleted and of another type.
  EXPECT_THAT(gifts.GetShowGiftList(301), ElementsAre(1, 2));
}

}  // namespace
