#include <gmock/gmock.h>

#include "assets/update/game_resource_id.h"
#include "battle/params.h"
#include "campaign/ui/energy/loot_tickets_window.h"
#include "config/tables/conf_hero_bag.h"
#include "core/language_manager.h"
#include "home/params.h"
#include "items/params.h"
#include "protocol/common.pb.h"
#include "sandbox/server/player.h"
#include "shop/params.h"
#include "tests/support/hero_slot_sale.h"
#include "tests/support/played_game.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

namespace {

using W = WindowType;
using sandbox::Goods;

class CountSteppers : public PlayedGame {
 protected:
  // Exactly these, whatever the player held before.
  void Own(const sandbox::GoodsList& goods) {
    player.Give([&](sandbox::Player& account) {
      for (const Goods& each : goods) {
        account.Charge({{each.kind, each.sn, account.Count(each.kind, each.sn)}});
      }
      account.Grant(goods);
    });
  }
  // Hides the tip and closes the sheet, for the next one to start afresh.
  void CloseSheet(int window) {
    TipManager::HideErrorTip();
    WindowManager::HideWindow(window);
    player.Wait(1.5);  // A toast within a second of the last is dropped.
  }
};

constexpr int kHealingDraughtEntry = 201;
constexpr int kHealingDraught = 601;
constexpr int kFoodBasket = 4201;    // 1,000 food
constexpr int kFoodCart = 4202;      // 10,000 food, which a new player has some of
constexpr int kNewGranary = 66'000;  // what a new player's food store holds

// A grey "-" says why it takes nothing away, as every grey button does: the count is at its least,
// which is one but on the sheet that pays with items, where none may be chosen.
TEST_F(CountSteppers, AGreyMinusAtTheLeastSaysSo) {
  Own({Goods::Gems(10'000), Goods::Item(kFoodBasket, 5), Goods::Item(kFoodCart, 0)});
  const struct {
    int window;
    Payload data;
    const char* minus;
    const char* count;
    const char* least;
    const char* reason;
  } steppers[] = {
      {W::Window_BuyBattleItem,
       BuyBattleItemParam{.Sn = kHealingDraughtEntry, .ItemSn = kHealingDraught, .NeedGem = 20},
       "Window_BuyBattleItem/GameButton_RemoveNumUnEnable", "Text_PitchOnNum", "1",
       "count_stepper_at_least_one"},
      {W::Window_BuyResItem, HeroSlotSale(), "Window_BuyResItem/Buttons/DelButton",
       "Text_SelectNum", "1", "count_stepper_at_least_one"},
      {W::Window_BagUseItem1, UseItemParam{kFoodBasket}, "Window_BagUseItem1/Rect_Nums/DelButton",
       "Rect_Nums/Rect_Num", "1", "count_stepper_at_least_one"},
      {W::Window_UseLootTickets, UseLootTicketsParam{.MissonID = 10101},
       "Window_UseLootTickets/GameButton_RemoveNumUnEnable", "Text_PitchOnNum", "1",
       "count_stepper_at_least_one"},
      {W::Window_TwiceTokenConfirmForConstrust,
       PayWithItemsParam{.ConfGameResourceSn = GameResourceID::FOOD, .LackTokenNum = 2'500},
       "ItemForTwiceToken/GameButton_Reduce", "ItemForTwiceToken/Text_SelectNums", "0",
       "count_stepper_none_chosen"},
  };
  for (const auto& [window, data, minus, count, least, reason] : steppers) {
    SCOPED_TRACE(minus);
    const std::string tip = Tr(reason);
    player.Open(window, data);
    // The bag's sheet offers what fits the store, the paying one what covers the lack; held, the
    // "-" comes down to the least.
    if (player.TextOf(count) != least) player.Hold(minus, 5);
    ASSERT_EQ(player.TextOf(count), least);
    EXPECT_FALSE(player.SeesText(tip));
    player.Wait(0.3);  // A quicker tap would count with the last.
    player.Click(minus);
    EXPECT_TRUE(player.SeesText(tip));
    EXPECT_EQ(player.TextOf(count), least);
    CloseSheet(window);
  }
}

// A grey "+" says what holds the count at its most: the gems, what is held, the room in the store,
// what one purchase allows, or what full energy pays for.
TEST_F(CountSteppers, AGreyPlusAtTheMostSaysWhy) {
  const std::string hero_bag_rows = std::to_string(ConfHeroBag::array().size());
  const struct {
    int window;
    Payload data;
    sandbox::GoodsList owned;
    const char* plus;
    const char* grey_plus;  // where the sheet swaps in a grey button of its own
    const char* count;
    std::string most;
    const char* reason;
  } steppers[] = {
      {W::Window_BuyBattleItem,
       BuyBattleItemParam{.Sn = kHealingDraughtEntry, .ItemSn = kHealingDraught, .NeedGem = 20},
       {Goods::Gems(60)},
       "Window_BuyBattleItem/GameButton_AddNum",
       "Window_BuyBattleItem/GameButton_AddNumUnEnable",
       "Text_PitchOnNum",
       "3",
       "count_stepper_most_gems"},
      {W::Window_BuyResItem,
       HeroSlotSale(),
       {Goods::Gems(100'000)},
       "Window_BuyResItem/Buttons/AddButton",
       nullptr,
       "Text_SelectNum",
       hero_bag_rows,
       "count_stepper_most_at_once"},
      {W::Window_BagUseItem1,
       UseItemParam{kFoodBasket},
       {Goods::Food(0), Goods::Item(kFoodBasket, 2)},
       "Window_BagUseItem1/Rect_Nums/AddButton",
       nullptr,
       "Rect_Nums/Rect_Num",
       "2",
       "count_stepper_most_held"},
      // 2,500 of room: two baskets fit, and a third fills the store.
      {W::Window_BagUseItem1,
       UseItemParam{kFoodBasket},
       {Goods::Food(kNewGranary - 2'500), Goods::Item(kFoodBasket, 50)},
       "Window_BagUseItem1/Rect_Nums/AddButton",
       nullptr,
       "Rect_Nums/Rect_Num",
       "3",
       "count_stepper_most_room"},
      // Full energy, 40, pays for thirteen runs of three.
      {W::Window_UseLootTickets,
       UseLootTicketsParam{.MissonID = 10101},
       {},
       "Window_UseLootTickets/GameButton_AddNum",
       "Window_UseLootTickets/GameButton_AddNumUnEnable",
       "Text_PitchOnNum",
       "13",
       "count_stepper_most_energy"},
      {W::Window_TwiceTokenConfirmForConstrust,
       PayWithItemsParam{.ConfGameResourceSn = GameResourceID::FOOD, .LackTokenNum = 1'000},
       {Goods::Item(kFoodBasket, 5), Goods::Item(kFoodCart, 0)},
       "ItemForTwiceToken/GameButton_Add",
       nullptr,
       "ItemForTwiceToken/Text_SelectNums",
       "5",
       "count_stepper_most_held"},
  };
  for (const auto& [window, data, owned, plus, grey_plus, count, most, reason] : steppers) {
    SCOPED_TRACE(reason);
    const std::string tip = Tr(reason);
    Own(owned);
    player.Open(window, data);
    for (int taps = 0; taps < 20 && player.TextOf(count) != most; ++taps) {
      player.Click(plus);
      player.Wait(0.3);  // A quicker tap would count with the last.
    }
    ASSERT_EQ(player.TextOf(count), most);
    EXPECT_FALSE(player.SeesText(tip));
    player.Wait(0.3);
    player.Click(grey_plus ? grey_plus : plus);
    EXPECT_TRUE(player.SeesText(tip));
    EXPECT_EQ(player.TextOf(count), most);
    CloseSheet(window);
  }
}

// A tap on a stepper beside an open tip closes the tip and counts, as a direct tap would.
TEST_F(CountSteppers, ATapOnAStepperBesideAnOpenTipCounts) {
  Own({Goods::Food(0), Goods::Item(kFoodBasket, 5)});
  player.Open(W::Window_BagUseItem1, UseItemParam{kFoodBasket});
  const std::string before = player.TextOf("Rect_Nums/Rect_Num");
  TipManager::ShowCommonTip("Food", "Tasty", {0, 4.5F});
  player.Wait(0.3);
  // The driver's own click would wait for the tip's catcher to go away.
  player.ClickAt(ScreenCentreOf(*player.Find("Window_BagUseItem1/Rect_Nums/DelButton")));
  EXPECT_FALSE(TipManager::IsShown(TipsType::CommonTips));
  EXPECT_EQ(player.TextOf("Rect_Nums/Rect_Num"), std::to_string(std::stoi(before) - 1));
}

}  // namespace
