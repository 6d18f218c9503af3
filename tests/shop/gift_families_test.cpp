// The gift offer windows whose rewards, stock, sold-out state and reports are their own, played
// through the sandbox's store as a player meets them.
#include <gmock/gmock.h>

#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "engine/text/label.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/gift_offers.h"
#include "shop/gifts/gift_windows.h"
#include "shop/gifts/train_gift_cells.h"
#include "shop/model/gift_model.h"
#include "shop/model/gift_type.h"
#include "tests/support/played_game.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using testing::Contains;
using testing::Not;
using W = WindowType;
using GiftFamilies = PlayedGame;

constexpr int kShown = 200000;    // An offer shown, closed or tapped.
constexpr int kPayEntry = 50101;  // The store's pay entry.

int Sn(GiftType kind, int position = 1) { return static_cast<int>(kind) * 10000 + 100 + position; }

void OpenOffers(Driver& player) {
  player.Give([](sandbox::Player& account) { sandbox::OpenGiftOffers(account); });
  player.Wait(1);
  MessageQueueManager::Instance().ClearAllData();
  WindowManager::HideAllWindow();
  player.Settle();
}

// The offer as if the player had bought all of it.
void SellOut(Driver& player, int sn) {
  player.Give([sn](sandbox::Player& account) {
    msg::SCGiftUpdate update;
    for (auto& gift : *account.State<msg::SCGiftInit>().mutable_giftinfos()) {
      if (gift.getSn() != sn) continue;
      gift.setBuyedAmount(ConfSell::Get(sn)->limitNum);
      *update.add_mods() = gift;
    }
    account.Send(update);
  });
  player.Settle();
}

// The numbers of the reports sent so far, in order.
std::vector<int> Reports(Driver& player) {
  std::vector<int> numbers;
  for (const SdkArguments& call : player.Sdk().Calls("UserDefinedEvent"))
    numbers.push_back(std::stoi(std::get<std::string>(call.at(1))));
  return numbers;
}

int CountOf(const std::vector<int>& numbers, int number) {
  return static_cast<int>(std::ranges::count(numbers, number));
}

bool Enabled(Driver& player, const std::string& button) {
  return player.Find<GameButton>(button)->IsButtonEnable;
}

TEST_F(GiftFamilies, HeroTrainingShowsItsHeroesAndItemsAndSellsOnWhenSoldOut) {
  OpenOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_HeroTrainGift));
  player.WaitForWindow(W::Window_HeroTrainGift);
  // The drop's three heroes and two items, each in its own cells, the count after "x ".
  const std::string heroes = "Offer/RewardBg/LayoutHeroList/HeroItem";
  EXPECT_EQ(player.Find<TrainGiftHeroItem>(heroes + "3")->Hero()->sn, 2101);
  EXPECT_FALSE(player.Find<TrainGiftHeroItem>(heroes + "4")->Hero());
  EXPECT_EQ(player.TextOf(heroes + "1/Text_Num"), "x 1");
  const std::string items = "Offer/RewardBg/LayoutItemList/PropItem";
  EXPECT_EQ(player.Find<TrainGiftPropItem>(items + "1")->Number(), 3);
  EXPECT_EQ(player.Find<TrainGiftPropItem>(items + "2")->Item()->sn, 4001);
  EXPECT_FALSE(player.Find<TrainGiftPropItem>(items + "3")->Item());
  player.Click(items + "1/Image_Icon");
  EXPECT_TRUE(player.SeesText(Tr("item_name_601")));
  player.Click("TipsPostEvent");
  player.Click(heroes + "1/Image_Head");
  player.WaitForWindow(W::WINDOW_HEROINFO);
  player.Back();

  // Sold out, the stock reads 0 and the button still buys at its price.
  SellOut(player, Sn(GiftType::HeroTrainGift));
  WindowManager::HideAllWindow();
  ASSERT_TRUE(gift_windows::Show(W::Window_HeroTrainGift));
  player.WaitForWindow(W::Window_HeroTrainGift);
  EXPECT_EQ(player.TextOf("Offer/StockText"), Tr("sell_panel_in_stock_txt_001", 0));
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$0.99");
  const size_t before = player.Server().Requests<msg::CSRequestOrderId>().size();
  player.Click("Offer/GameButton_Confirm");
  EXPECT_EQ(player.Server().Requests<msg::CSRequestOrderId>().size(), before + 1);
  EXPECT_THAT(Reports(player), Contains(kPayEntry));
}

TEST_F(GiftFamilies, UltimateTrainingIsTitledByItsKeyAndClosesWithoutAReport) {
  OpenOffers(player);
  ASSERT_TRUE(gift_windows::Show(W::Window_HeroUltimateTrainGift));
  player.WaitForWindow(W::Window_HeroUltimateTrainGift);
  EXPECT_EQ(player.TextOf("Offer/Title"), Tr("hero_exp_gift_name_001"));
  const int shown = CountOf(Reports(player), kShown);
  player.Click("Offer/GameButton_Close");
  player.Settle();
  EXPECT_FALSE(WindowManager::IsOpen(W::Window_HeroUltimateTrainGift));
  EXPECT_EQ(CountOf(Reports(player), kShown), shown);

  // The experience offer has its own name, and greys its button once sold out, keeping the price.
  ASSERT_TRUE(gift_windows::Show(W::Window_MilitaryExpGift));
  player.WaitForWindow(W::Window_MilitaryExpGift);
  EXPECT_EQ(player.TextOf("Offer/Title"), Tr("gift_offer_1601"));
  EXPECT_EQ(player.Count("Offer/RewardBg/LayoutItemList/PropItem1"), 1);
  player.Click("Offer/GameButton_Close");
  player.Settle();
  EXPECT_EQ(CountOf(Reports(player), kShown), shown + 1);
  SellOut(player, Sn(GiftType::MilitaryExpGift));
  ASSERT_TRUE(gift_windows::Show(W::Window_MilitaryExpGift));
  player.WaitForWindow(W::Window_MilitaryExpGift);
  EXPECT_FALSE(Enabled(player, "Offer/GameButton_Confirm"));
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$0.99");
}

}  // namespace
