// Purchases as a player meets them where they are made: the result shows there, what was bought
// reads as owned, and a start brings only the pop-ups that are due.
#include <gmock/gmock.h>

#include "activities/params.h"
#include "activities/season_pass/battle_pass_model.h"
#include "engine/input/input.h"
#include "player/model/player_model.h"
#include "protocol/gifts.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "sandbox/server/rules/gift_offers.h"
#include "shop/gifts/gift_windows.h"
#include "shop/model/offer_pop_ups.h"
#include "shop/model/shop_net_manager.h"
#include "shop/params.h"
#include "tests/activities/first_chapter.h"
#include "tests/support/played_game.h"
#include "tests/support/start_pop_ups.h"
#include "tools/driver/sample_offers.h"
#include "tools/driver/target.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

using PurchaseFlow = PlayedGame;
using W = WindowType;

constexpr int kFirstGemPack = 1;
constexpr int kNewcomersChest = 10101;

// Down in one frame and up in the next, as a quick hand taps the next thing it wants.
void TapAtOnce(Driver& player, const char* button) {
  const Vec2 point = ScreenCentreOf(*player.Find(button));
  Service<Input>().Feed(PointerInput{PointerInput::kDown, point});
  player.Step();
  Service<Input>().Feed(PointerInput{PointerInput::kUp, point});
  player.Step();
}

// From the shop's Gems tab, open, through the pass's offer and the store's sheet.
void BuyThePassInTheShop(Driver& player) {
  player.Click("scrollViewLoop_ShopList/Item1/GameButton_Get");
  player.WaitForWindow(W::Window_BattlePassGift);
  player.Click("GameButton_Confirm");
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCRechargeSuccessVipAndGift>();
  player.Wait(2);
}

// Bought from the shop's banner, the pass shows its rewards at once over its offer, which then
// reads as owned and sells nothing more.
TEST_F(PurchaseFlow, APassBoughtFromTheShopIsConfirmedThereAndReadsAsOwned) {
  PassFirstChapter(player);
  player.Open(W::Window_Shop, ShopParam{OpenShopType::Gems});
  BuyThePassInTheShop(player);
  EXPECT_TRUE(player.IsOpen(W::Window_SummonBoxGetReward));
  EXPECT_TRUE(BattlePassModel::Instance().IsPayFlag());
  WindowManager::HideWindow(W::Window_SummonBoxGetReward);
  player.Settle();
  ASSERT_TRUE(player.IsOpen(W::Window_BattlePassGift));
  EXPECT_EQ(player.TextOf("GameButton_Confirm/Text"), "Owned");
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Confirm")->IsButtonEnable);
  EXPECT_TRUE(player.Sees("Rect_Reward/Items/Scroll View/Viewport/Content/Item"));

  // Its pop-up, queued before the purchase, no longer shows.
  WindowManager::HideAllWindow();
  player.Settle();
  MessageQueueManager::Instance().AddMessage(MessageQueueType::BattlePassGift, true);
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_BattlePassGift));
}

// The pass's gems show in the shop's bar the moment they are given, as a gem pack's do.
TEST_F(PurchaseFlow, APassBoughtFromTheShopRaisesItsGemCounterAtOnce) {
  PassFirstChapter(player);
  player.Open(W::Window_Shop, ShopParam{OpenShopType::Gems});
  const int64_t before = PlayerModel::Instance().Gem();
  ASSERT_EQ(player.TextOf("Text_GemNum"), NumHelper::WholeNumber(before));
  BuyThePassInTheShop(player);
  ASSERT_TRUE(player.IsOpen(W::Window_SummonBoxGetReward));
  ASSERT_GT(PlayerModel::Instance().Gem(), before);
  const std::string now = NumHelper::WholeNumber(PlayerModel::Instance().Gem());
  EXPECT_EQ(player.TextOf("Window_Shop/Text_GemNum"), now);
  WindowManager::HideWindow(W::Window_SummonBoxGetReward);
  player.Settle();
  WindowManager::HideWindow(W::Window_BattlePassGift);
  player.Settle();
  ASSERT_TRUE(player.IsOpen(W::Window_Shop));
  EXPECT_EQ(player.TextOf("Text_GemNum"), now);
}

// The season's notice leads to the season.
TEST_F(PurchaseFlow, TheSeasonsNoticeGoesToThePass) {
  PassFirstChapter(player);
  player.Open(W::Window_BattlePassOpen, BattlePassOpenParam{.TitleText = "Season of the Banner"});
  player.Click("GameButton_Go");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(W::Window_BattlePassOpen));
  EXPECT_TRUE(player.IsOpen(W::Window_BattlePass));
}

// A start brings up one offer at most: on each new day another than the day before, and none at a
// start soon after another. Offers that arrive in play still pop up.
TEST_F(PurchaseFlow, EachNewDayBringsOneOfferAndAnotherThanTheDayBefore) {
  PassFirstChapter(player);
  const std::vector<int> offers = {W::Window_ChristmasGift,  W::Window_AnniversaryGift,
                                   W::Window_BattlePassGift, W::Window_CalendarNewGift,
                                   W::WINDOW_SEVENDAYGIFT,   W::Window_NewbieGift};
  const auto offers_at_a_start = [&] {
    std::vector<int> shown;
    for (const int id : PopUpsAtAStart(player))
      if (std::ranges::find(offers, id) != offers.end()) shown.push_back(id);
    return shown;
  };
  std::vector<int> days;
  for (int day = 0; day < 3; ++day) {
    player.Server().MoveClock(std::chrono::days(1));
    const std::vector<int> shown = offers_at_a_start();
    ASSERT_EQ(shown.size(), 1U) << day;
    if (!days.empty()) EXPECT_NE(shown.front(), days.back()) << day;
    days.push_back(shown.front());
    player.Server().MoveClock(std::chrono::hours(2));
    EXPECT_THAT(offers_at_a_start(), testing::IsEmpty()) << day;
  }
  // Later in play, an offer comes up as it is queued.
  MessageQueueManager::Instance().AddMessage(MessageQueueType::BattlePassGift, true);
  player.WaitForWindow(W::Window_BattlePassGift);
}

// The first payment's bonus is there to claim as soon as the player is back from the store, before
// the offers that came meanwhile (an offer that arrived while shopping, the seven-day gift that the
// payment brings), and those do not follow it: a tap after it closes counts.
TEST_F(PurchaseFlow, TheFirstPaymentsBonusComesRightAfterItAndNoOffersQueueBehindIt) {
  PassFirstChapter(player);
  player.Click("GameButton_shop");
  player.WaitForWindow(W::Window_Shop);
  HoldOffer(player, kNewcomersChest);
  ShopNetManager::RequestRechargeOrder(kFirstGemPack);
  player.Click("Button_StoreBuy");
  player.WaitForWindow(W::Window_GetDiamond);
  WindowManager::HideWindow(W::Window_GetDiamond);
  player.Settle();
  player.Click("gameButton_Close");
  player.WaitForWindow(W::Window_FirstPayGift);
  player.Wait(1);
  TapAtOnce(player, "Offer/GameButton_Close");
  TapAtOnce(player, "GameButton_bag");
  player.Wait(2);
  EXPECT_THAT(WindowManager::Navigator().ActiveWindows(), testing::ElementsAre(W::WINDOW_BAG));
  player.Back();
  player.Wait(2);
  EXPECT_EQ(WindowManager::CurrentWindow(), WindowNavigator::kNone);
}

// A bonus paid for and left unclaimed is one offer among the others at a later start, which
// brings one of them, not the bonus and others behind it.
TEST_F(PurchaseFlow, AStartBringsOneOfferAlsoBesideAnUnclaimedFirstPayBonus) {
  PassFirstChapter(player);
  ShopNetManager::RequestRechargeOrder(kFirstGemPack);
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCFirstPayGiftUpdate>();
  player.Settle();
  CloseLoginPopUps(player);  // The bonus among them, left unclaimed.
  player.Server().MoveClock(std::chrono::days(1));
  const std::vector<int> shown = PopUpsAtAStart(player);
  const std::set<int> calendars = {W::Window_ChristmasGift, W::Window_CalendarGift,
                                   W::Window_AnniversaryGift, W::Window_CalendarNewGift,
                                   W::WINDOW_SEVENDAYGIFT};
  EXPECT_EQ(std::ranges::count_if(
                shown, [&](int id) { return gift_windows::Find(id) || calendars.contains(id); }),
            1)
      << testing::PrintToString(shown);
}

// From the store sheet's close to the purchase's confirmation, frame by frame: the window it was
// bought in stays, and until the confirmation the purchase's wait stands over it.
void ExpectConfirmedWhereBought(Driver& player, int window, int confirmation) {
  const Vec2 buy = ScreenCentreOf(*player.Find("Button_StoreBuy"));
  Service<Input>().Feed(PointerInput{PointerInput::kDown, buy});
  player.Step();
  Service<Input>().Feed(PointerInput{PointerInput::kUp, buy});
  int frames = 0;
  for (; !WindowManager::IsOpen(confirmation) && frames < 600; ++frames) {
    player.Step();
    if (WindowManager::IsOpen(confirmation)) break;
    ASSERT_TRUE(player.IsOpen(window)) << "frame " << frames;
    ASSERT_TRUE(player.IsOpen(W::Window_SdkPayLoading)) << "frame " << frames;
  }
  EXPECT_TRUE(WindowManager::IsOpen(confirmation)) << frames << " frames";
}

TEST_F(PurchaseFlow, APurchaseIsConfirmedOverItsOfferWithItsWaitUntilThen) {
  player.Give(sandbox::ClaimedFirstPayLongAgo);
  OpenSampleOffers(player);
  // The Newcomer's Chest, and a gem offer, as they pop up.
  for (const auto [pop_up, window] : {std::pair{MessageQueueType::NewbieGift, W::Window_NewbieGift},
                                      {MessageQueueType::Diamond1Gift, W::Window_Diamond1Gift}}) {
    SCOPED_TRACE(window);
    OfferPopUps::Clear();  // Not held back by the one that came just before.
    MessageQueueManager::Instance().AddMessage(pop_up, true);
    player.WaitForWindow(window);
    player.Wait(1);
    player.Click("Offer/GameButton_Confirm");
    player.WaitUntil([&] { return player.Sees("Button_StoreBuy"); }, "the store");
    ExpectConfirmedWhereBought(player, window, W::Window_SummonBoxGetReward);
    WindowManager::HideAllWindow();
    player.Settle();
  }
  // Gems in the shop.
  player.Open(W::Window_Shop, ShopParam{OpenShopType::Gems});
  ShopNetManager::RequestRechargeOrder(kFirstGemPack);
  player.WaitUntil([&] { return player.Sees("Button_StoreBuy"); }, "the store");
  ExpectConfirmedWhereBought(player, W::Window_Shop, W::Window_GetDiamond);
  WindowManager::HideAllWindow();
  player.Settle();
  // The seven-day gift, which the gems put on sale, from its pop-up.
  MessageQueueManager::Instance().ClearAllData();
  OfferPopUps::Clear();
  MessageQueueManager::Instance().AddMessage(MessageQueueType::SevenDayGift, true);
  player.WaitForWindow(W::WINDOW_SEVENDAYGIFT);
  player.Wait(1);
  player.Click("Root/Button_Buy");
  player.WaitUntil([&] { return player.Sees("Button_StoreBuy"); }, "the store");
  ExpectConfirmedWhereBought(player, W::WINDOW_SEVENDAYGIFT, W::Window_GetAward);
}

// A pop-up that comes unasked takes no tap for a moment: a tap meant for the city, landing as it
// opens, neither buys nor opens anything.
TEST_F(PurchaseFlow, AnOfferThatPopsUpUnderAFingerTakesNoTapAtOnce) {
  OpenSampleOffers(player);
  MessageQueueManager::Instance().AddMessage(MessageQueueType::Diamond1Gift, true);
  player.WaitUntil([&] {
    return player.IsOpen(W::Window_Diamond1Gift) && player.Sees("Offer/GameButton_Confirm");
  });
  player.ClickAt(ScreenCentreOf(*player.Find("Offer/GameButton_Confirm")));
  EXPECT_FALSE(player.Sees("Button_StoreBuy"));
  EXPECT_TRUE(player.Server().Requests<msg::CSRequestOrderId>().empty());
  // A moment later it is the player's to use.
  player.Click("Offer/GameButton_Confirm");
  EXPECT_TRUE(player.Sees("Button_StoreBuy"));
}

}  // namespace
