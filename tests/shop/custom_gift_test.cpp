#include <gmock/gmock.h>

#include "config/tables/conf_custom_package_stage.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "protocol/gifts.pb.h"
#include "protocol/recharge.pb.h"
#include "shop/model/custom_gift_model.h"
#include "shop/ui/custom_gift_windows.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using CustomPackages = PlayedGame;

constexpr int kList = WindowType::WINDOW_CUSTOMGIFT;
constexpr int kSelect = WindowType::WINDOW_CUSTOMGIFT_SELECT;

std::shared_ptr<CustomActivityData> Activity(GiftType kind = GiftType::CustomGift) {
  return CustomGiftModel::Instance().GetCustomActivityData(kind);
}

msg::DCustomPackageInfo Info(int sn, int bought = 0) {
  msg::DCustomPackageInfo info;
  info.setSn(sn);
  info.setBuyAmount(bought);
  return info;
}

TEST_F(CustomPackages, APackageIsFilledSlotBySlotSavedAndBought) {
  ASSERT_TRUE(Activity());
  player.Click("GameButton_custom_gift");
  player.WaitForWindow(kList);
  EXPECT_EQ(player.Count("Scroll View/txtStock"), 2);
  // The big pack: three slots, none chosen.
  const std::string cell = "Scroll View/gift -- 612";
  EXPECT_TRUE(player.Sees(cell + "/GameButton_GO"));
  EXPECT_FALSE(player.Sees(cell + "/GameButton_Buy"));

  player.Click(cell + "/GameButton_GO");
  player.WaitForWindow(kSelect);
  EXPECT_EQ(player.Count("PosGroup/Pos2"), 1);
  for (int slot = 0; slot < 3; ++slot) {
    player.Click(fmt::format("PosGroup/Pos{}", slot));
    player.Click("RowItem[0]/Cell1");
  }
  player.Click("Image_Bg/GameButton_Confirm");
  const auto chosen = player.Server().Requests<msg::CSChoosePackage>().back();
  EXPECT_EQ(chosen.getSellSn1(), 11);
  EXPECT_EQ(chosen.getSellSn2(), 14);
  EXPECT_EQ(chosen.getSellSn3(), 16);
  player.WaitFor<msg::SCCustomPackageUpdate>();
  player.Settle();
  EXPECT_FALSE(player.IsOpen(kSelect));
  EXPECT_TRUE(player.Sees(cell + "/GameButton_Buy"));
  EXPECT_EQ(player.TextOf(cell + "/txtPrice"), "$4.99");

  const int potions = ItemModel::Instance().GetNumByID(601);
  player.Click(cell + "/GameButton_Buy");
  player.WaitUntil([&] { return player.Sees("StoreSheet"); }, "the store");
  EXPECT_EQ(player.TextOf("StoreSheet/Panel/Order/Text_Goods"), Tr("custom_gift_name"));
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCRechargeSuccessVipAndGift>();
  player.Settle();
  EXPECT_EQ(ItemModel::Instance().GetNumByID(601), potions + 5);
  EXPECT_EQ(Activity()->Gifts.back()->LimitBuyCount, 2);
}

// The store's sheet names the hero pack, as the city's button and the pack's window do, whichever
// of its rows is bought; so does the window of what it paid, not by the other custom packs' name.
TEST_F(CustomPackages, TheStoreSheetAndTheRewardNameTheHeroPackThatIsBought) {
  player.Click("GameButton_new_custom_gift");
  player.WaitForWindow(WindowType::WINDOW_NEWCUSTOMGIFT);
  const std::string cell = "Scroll View/gift -- 621";
  player.Click(cell + "/GameButton_GO");
  player.WaitForWindow(WindowType::WINDOW_NEWCUSTOMGIFT_SELECT);
  for (int slot = 0; slot < 2; ++slot) {
    player.Click(fmt::format("PosGroup/Pos{}", slot));
    player.Click("RowItem[0]/Cell1");
  }
  player.Click("Image_Bg/GameButton_Confirm");
  player.WaitFor<msg::SCCustomPackageUpdate>();
  player.Settle();
  ASSERT_TRUE(player.Sees(cell + "/GameButton_Buy"));
  player.Click(cell + "/GameButton_Buy");
  player.WaitUntil([&] { return player.Sees("StoreSheet"); }, "the store");
  EXPECT_EQ(player.TextOf("StoreSheet/Panel/Order/Text_Goods"), Tr("custom_gift_new_title"));
  EXPECT_EQ(Tr("custom_gift_new_title"), Tr("main_menu_new_custom_gift"));
  player.Click("Button_StoreBuy");
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  EXPECT_EQ(player.TextOf("Window_SummonBoxGetReward/Text_Title"), "Hero Pack");
}

// The free pack is paid in gems, none of them, rather than at the store; it shows what it paid as
// the bought ones do.
TEST_F(CustomPackages, TheFreePackShowsWhatItPaid) {
  player.Open(kList);
  const std::string cell = "Scroll View/gift -- 611";
  player.Click(cell + "/GameButton_GO");
  player.WaitForWindow(kSelect);
  player.Click("PosGroup/Pos0");
  player.Click("RowItem[0]/Cell1");
  player.Click("Image_Bg/GameButton_Confirm");
  player.WaitFor<msg::SCCustomPackageUpdate>();
  player.Settle();
  EXPECT_EQ(player.TextOf(cell + "/txtPrice"), Tr("custom_gift_free"));

  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click(cell + "/GameButton_Buy");
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  player.WaitUntil([&] { return player.Find("Rect_Rewards/Content")->ChildCount() > 0; });
  EXPECT_GE(PlayerModel::Instance().Gem(), gems);  // Nothing charged.
  player.Click("GameButton_Ok");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonBoxGetReward));
  EXPECT_TRUE(player.IsOpen(kList));
  EXPECT_EQ(player.TextOf(cell + "/txtPrice"), Tr("custom_gift_got"));
  // Grey now, it says why and asks for nothing.
  player.Click(cell + "/GameButton_Buy");
  EXPECT_TRUE(player.SeesText(Tr("gift_offer_claimed_tips")));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonBoxGetReward));
}

// The city's hero pack button opens the other family's list, under the button's own name and
// apart from the build-your-own pack.
TEST_F(CustomPackages, TheHeroPackButtonOpensItsOwnListUnderItsOwnTitle) {
  ASSERT_TRUE(Activity(GiftType::NewCustomGift));
  const std::string button = Tr("main_menu_new_custom_gift");
  player.Click("GameButton_new_custom_gift");
  player.WaitForWindow(WindowType::WINDOW_NEWCUSTOMGIFT);
  EXPECT_EQ(player.TextOf("Root/Rect_Header/Text_Title"), button);
  EXPECT_EQ(player.Count("Scroll View/txtStock"), 2);
  EXPECT_TRUE(player.Sees("Scroll View/gift -- 622/GameButton_GO"));
  player.Click("Root/Rect_Header/GameButton_Close");
  player.Click("GameButton_custom_gift");
  player.WaitForWindow(kList);
  EXPECT_EQ(player.TextOf("Root/Rect_Header"), Tr("custom_gift_title"));
  EXPECT_NE(Tr("custom_gift_title"), button);
}

// Either list shows one way to close it, its close button beside the title, as every other offer
// does; the back key leaves it too.
TEST_F(CustomPackages, EitherListHasOneCloseButton) {
  for (const int list : {kList, WindowType::WINDOW_NEWCUSTOMGIFT}) {
    player.Open(list);
    EXPECT_FALSE(player.Sees("GameButton_Back")) << list;
    player.Click("Root/Rect_Header/GameButton_Close");
    EXPECT_FALSE(player.IsOpen(list)) << list;
    player.Open(list);
    player.Back();
    EXPECT_FALSE(player.IsOpen(list)) << list;
  }
}

// The hero pack's fixed rewards are gems in one package and an item in the other: one above the
// other, they are drawn at one size and their counts on one line of their cells.
TEST_F(CustomPackages, TheFixedRewardsOfThePackagesAreDrawnAlike) {
  player.Open(WindowType::WINDOW_NEWCUSTOMGIFT);
  ASSERT_EQ(player.Count("Scroll View/ItemGem"), 2);
  const auto place = [&](int row, std::string_view part) {
    const Rect cell = player.Find(fmt::format("Scroll View/ItemGem[{}]", row))->CanvasRect();
    const Rect rect =
        player.Find(fmt::format("Scroll View/ItemGem[{}]/{}", row, part))->CanvasRect();
    return Rect{rect.min - cell.min, rect.max - cell.min};
  };
  for (const std::string_view part : {"MainItem/Content/GameButton_Item", "Text_Num"}) {
    EXPECT_NEAR(place(0, part).min.y, place(1, part).min.y, 1) << part;
    EXPECT_NEAR(place(0, part).max.y, place(1, part).max.y, 1) << part;
    EXPECT_NEAR(place(0, part).max.x - place(0, part).min.x,
                place(1, part).max.x - place(1, part).min.x, 1)
        << part;
  }
}

TEST_F(CustomPackages, ConfirmingNothingIsRefusedAndCancellingDropsTheEdits) {
  player.Open(kList);
  player.Click("Scroll View/gift -- 611/GameButton_GO");
  player.WaitForWindow(kSelect);
  // Grey while nothing is chosen, and a tap on it still asks for a choice.
  EXPECT_FALSE(player.Find<GameButton>("Image_Bg/GameButton_Confirm")->IsButtonEnable);
  player.Click("Image_Bg/GameButton_Confirm");
  EXPECT_TRUE(player.SeesText(Tr("custom_gift_tips_plzSelectOne")));
  EXPECT_TRUE(player.IsOpen(kSelect));
  player.Click("RowItem[0]/Cell2");
  EXPECT_TRUE(player.Find<GameButton>("Image_Bg/GameButton_Confirm")->IsButtonEnable);
  player.Click("Image_Bg/GameButton_Cancel");
  EXPECT_FALSE(player.IsOpen(kSelect));
  EXPECT_TRUE(player.Server().Requests<msg::CSChoosePackage>().empty());
}

TEST_F(CustomPackages, StagesOfOneKindReplaceEachOtherAndKeepTheirOrder) {
  SetRows<ConfCustomPackageStage>(
      "sn,type,limitNum,priority,selectNum,sellSn\n1,1,2,2,1,601\n2,1,2,1,1,601\n3,2,1,1,1,601\n"
      "4,3,1,0,5,601\n");
  msg::SCCustomPackageInit init;
  init.setSn(7);
  init.setEndTime(int64_t{4102444800} * 1000);
  *init.add_infos() = Info(1);
  *init.add_infos() = Info(2, 1);  // The same kind: it takes the place of 1.
  *init.add_infos() = Info(3);
  *init.add_infos() = Info(4);
  CustomGiftModel::Instance().OnSCCustomPackageInit(init);
  const auto& gifts = Activity()->Gifts;
  ASSERT_EQ(gifts.size(), 3);
  EXPECT_EQ(gifts[0]->Sn, 4);  // Priority 0 first; 2 and 3 share priority 1 in arrival order.
  EXPECT_EQ(gifts[1]->Sn, 2);
  EXPECT_EQ(gifts[2]->Sn, 3);
  EXPECT_EQ(gifts[1]->LimitBuyCount, 1);
  EXPECT_TRUE(gifts[1]->AllFilled());   // No slots.
  EXPECT_FALSE(gifts[0]->AllFilled());  // Five places is more than there are.
  EXPECT_EQ(gifts[1]->Price(), Tr("custom_gift_free"));

  // An empty init leaves the activity; an update of a kind without one is ignored.
  CustomGiftModel::Instance().OnSCCustomPackageInit({});
  EXPECT_EQ(Activity()->SN, 7);
  CustomGiftModel::Instance().ClearData();
  EXPECT_TRUE(Activity());
  EXPECT_TRUE(Activity()->Gifts.empty());
  EXPECT_LT(Activity()->RemainTime(), 0);
}

// The rewards of a slot show whole, every row inside the box that holds them, in both windows.
TEST_F(CustomPackages, TheRewardsOfASlotShowWholeInTheirBox) {
  for (const auto& [select, kind] :
       {std::pair{kSelect, GiftType::CustomGift},
        {WindowType::WINDOW_NEWCUSTOMGIFT_SELECT, GiftType::NewCustomGift}}) {
    player.Open(select, CustomGiftSelectWindow::Param{Activity(kind)->Gifts.back(), -1});
    player.Settle();
    const Rect box = player.Find("Rect_DropList/Rect_Resource")->CanvasRect();
    const int rows = player.Count("RowItem");
    ASSERT_GE(rows, 1);
    for (int row = 0; row < rows; ++row) {
      const Rect cell = player.Find(fmt::format("RowItem[{}]", row))->CanvasRect();
      EXPECT_GE(cell.min.y, box.min.y - 1) << select << " row " << row;
      EXPECT_LE(cell.max.y, box.max.y + 1) << select << " row " << row;
    }
    player.Back();
  }
}

// The arrow under the chosen slot stands below that slot's count, above the box of its rewards,
// in both windows.
TEST_F(CustomPackages, TheArrowUnderAChosenSlotLeavesItsCountInView) {
  for (const auto& [select, kind] :
       {std::pair{kSelect, GiftType::CustomGift},
        {WindowType::WINDOW_NEWCUSTOMGIFT_SELECT, GiftType::NewCustomGift}}) {
    player.Open(select, CustomGiftSelectWindow::Param{Activity(kind)->Gifts.back(), -1});
    player.Click("RowItem[0]/Cell1");
    player.Settle();
    ASSERT_TRUE(player.Sees("PosGroup/Pos0/Image_Arrow/Arrow")) << select;
    const Rect arrow = player.Find("PosGroup/Pos0/Image_Arrow/Arrow")->CanvasRect();
    const Rect count = player.Find("PosGroup/Pos0/MainItem/Rect_Num")->CanvasRect();
    const Rect box = player.Find("Rect_DropList")->CanvasRect();
    EXPECT_FALSE(player.TextOf("PosGroup/Pos0/MainItem/Text_Num").empty()) << select;
    EXPECT_LE(arrow.max.y, count.min.y + 1) << select;
    EXPECT_GE(arrow.min.y, box.max.y - 1) << select;
    player.Back();
  }
}

}  // namespace
