#include <gmock/gmock.h>

#include "battle/params.h"
#include "campaign/ui/energy/loot_tickets_window.h"
#include "config/tables/conf_hero_bag.h"
#include "core/language_manager.h"
#include "items/params.h"
#include "protocol/common.pb.h"
#include "sandbox/server/player.h"
#include "shop/params.h"
#include "tests/support/played_game.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

namespace {

using W = WindowType;
using CountSteppers = PlayedGame;

constexpr int kHealingDraughtEntry = 201;
constexpr int kHealingDraught = 601;
constexpr int kHeroBagEntry = 107;
constexpr int kFoodBasket = 4201;

// A grey "-" says why it takes nothing away, as every grey button does: the count is at its least.
TEST_F(CountSteppers, AGreyMinusAtTheLeastSaysSo) {
  player.Give([](sandbox::Player& account) {
    account.Grant({sandbox::Goods::Gems(10'000), sandbox::Goods::Item(kFoodBasket, 5)});
  });
  const struct {
    int window;
    Payload data;
    const char* minus;
    const char* count;
  } steppers[] = {
      {W::Window_BuyBattleItem,
       BuyBattleItemParam{.Sn = kHealingDraughtEntry, .ItemSn = kHealingDraught, .NeedGem = 20},
       "Window_BuyBattleItem/GameButton_RemoveNumUnEnable", "Text_PitchOnNum"},
      {W::Window_BuyResItem,
       BuyResItemParam{.IconType = IconType::Shop,
                       .IconName = "icon_shop_hero_bag",
                       .Title = "shop_name_hero_bag",
                       .Info = "{0}",
                       .Now = 50,
                       .Add = 55,
                       .Sn = kHeroBagEntry,
                       .NeedGem = ConfHeroBag::array().front().costGem},
       "Window_BuyResItem/Buttons/DelButton", "Text_SelectNum"},
      {W::Window_BagUseItem1, UseItemParam{kFoodBasket}, "Window_BagUseItem1/Rect_Nums/DelButton",
       "Rect_Nums/Rect_Num"},
      {W::Window_UseLootTickets, UseLootTicketsParam{.MissonID = 10101},
       "Window_UseLootTickets/GameButton_RemoveNumUnEnable", "Text_PitchOnNum"},
  };
  const std::string tip = Tr("count_stepper_at_least_one");
  for (const auto& [window, data, minus, count] : steppers) {
    SCOPED_TRACE(minus);
    player.Open(window, data);
    // The bag's sheet offers what fits the store; held, the "-" comes down to one.
    if (player.TextOf(count) != "1") player.Hold(minus, 5);
    ASSERT_EQ(player.TextOf(count), "1");
    EXPECT_FALSE(player.SeesText(tip));
    player.Wait(0.3);  // A quicker tap would count with the last.
    player.Click(minus);
    EXPECT_TRUE(player.SeesText(tip));
    EXPECT_EQ(player.TextOf(count), "1");
    TipManager::HideErrorTip();
    WindowManager::HideWindow(window);
    player.Wait(1.5);  // A toast within a second of the last is dropped.
  }
}

}  // namespace
