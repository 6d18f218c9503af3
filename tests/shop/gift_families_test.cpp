// The gift offer windows whose rewards, stock, sold-out state and reports are their own, played
// through the sandbox's store as a player meets them.
#include <gmock/gmock.h>

#include <optional>

#include "activities/model/activity_model.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/record_unload_assets_table.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_recharge_package.h"
#include "config/tables/conf_sell.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "items/ui/award_item.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/activities.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/shop.pb.h"
#include "protocol/system.pb.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/gift_offers.h"
#include "shop/gifts/gift_windows.h"
#include "shop/gifts/train_gift_cells.h"
#include "shop/model/gift_chain_model.h"
#include "shop/model/gift_model.h"
#include "shop/model/gift_type.h"
#include "shop/params.h"
#include "tests/activities/first_chapter.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tools/driver/sample_offers.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/ui_window.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/text_util.h"

namespace {

using testing::Contains;
using testing::Not;
using W = WindowType;
using GiftFamilies = PlayedGame;

constexpr int kShown = 200000;    // An offer shown, closed or tapped.
constexpr int kBought = 210000;   // An offer bought.
constexpr int kPayEntry = 50101;  // The store's pay entry.

int Sn(GiftType kind, int position = 1) { return static_cast<int>(kind) * 10000 + 100 + position; }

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

// The scale that a reward cell draws its picture and count at.
float ContentScale(Driver& player, const std::string& cell) {
  return player.Find<AwardItemScript1>(cell)->GetNode().Child("Content")->Scale().x;
}

void Present(Driver& player, int id) {
  WindowManager::HideAllWindow();
  player.Settle();
  ASSERT_TRUE(gift_windows::Show(id));
  player.WaitForWindow(id);
}

TEST_F(GiftFamilies, HeroTrainingShowsItsHeroesAndItemsAndGreysOnceSoldOut) {
  OpenSampleOffers(player);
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

  const size_t before = player.Server().Requests<msg::CSRequestOrderId>().size();
  player.Click("Offer/GameButton_Confirm");
  EXPECT_EQ(player.Server().Requests<msg::CSRequestOrderId>().size(), before + 1);
  EXPECT_THAT(Reports(player), Contains(kPayEntry));
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCGiftUpdate>();

  // Sold out, the stock reads 0 and the button greys at once, keeping its price.
  SellOut(player, Sn(GiftType::HeroTrainGift));
  EXPECT_EQ(player.TextOf("Offer/StockText"), Tr("sell_panel_in_stock_txt_001", 0));
  EXPECT_FALSE(Enabled(player, "Offer/GameButton_Confirm"));
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$0.99");
}

TEST_F(GiftFamilies, UltimateTrainingIsTitledByItsKeyAndClosesWithoutAReport) {
  OpenSampleOffers(player);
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
  ASSERT_TRUE(gift_windows::Show(W::Window_MilitaryExpGift));
  player.WaitForWindow(W::Window_MilitaryExpGift);
  SellOut(player, Sn(GiftType::MilitaryExpGift));
  EXPECT_FALSE(Enabled(player, "Offer/GameButton_Confirm"));
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$0.99");
  // When the vouchers pay, their button takes the place of the other, grey and sold out.
  player.Click("Offer/GameButton_Close");
  HoldVouchers(player);
  WindowManager::ShowWindow(W::Window_MilitaryExpGift,
                            GiftOfferParam{Sn(GiftType::MilitaryExpGift)});
  player.WaitForWindow(W::Window_MilitaryExpGift);
  EXPECT_FALSE(player.Sees("Offer/GameButton_Confirm"));
  EXPECT_FALSE(Enabled(player, "GameButton_VoucherBuy"));
  EXPECT_EQ(player.TextOf("Text_VoucherPrice"), Tr("hero_summon_sold_out_txt"));
}

// Opened again on a drop of one reward, the experience offer shows that one alone: nothing of
// the drop that it showed before stays.
TEST_F(GiftFamilies, TheExperienceOfferShowsOnlyTheRewardsOfItsLastOpening) {
  OpenSampleOffers(player);
  const auto shown_cells = [&] {
    int shown = 0;
    for (int i = 1; i <= 10; ++i)
      shown += player.Sees(Format("Offer/RewardBg/LayoutHeroList/Item{0}", i)) ? 1 : 0;
    return shown;
  };
  Present(player, W::Window_MilitaryExpGift);
  EXPECT_EQ(shown_cells(), 2);
  player.Click("Offer/GameButton_Close");
  player.Settle();
  const int sn = Sn(GiftType::MilitaryExpGift);
  player.Give([sn](sandbox::Player& account) {
    msg::SCGiftUpdate update;
    for (auto& gift : *account.State<msg::SCGiftInit>().mutable_giftinfos()) {
      if (gift.getSn() != sn) continue;
      msg::DDropInfo drop;
      msg::DBonus& troop = *drop.add_bonus();
      troop.setType(4);
      troop.setAmountType(1);
      troop.setAmount(5);
      *gift.mutable_dropinfo() = drop;
      *update.add_mods() = gift;
    }
    account.Send(update);
  });
  player.Settle();
  Present(player, W::Window_MilitaryExpGift);
  EXPECT_EQ(shown_cells(), 1);

  // The ultimate training, thrown away at its close too, fills its item cells again.
  for (int opening = 0; opening < 2; ++opening) {
    Present(player, W::Window_HeroUltimateTrainGift);
    EXPECT_TRUE(player.Find<TrainGiftPropItem>("Offer/body/bottom_list/Cells/PropItem1")->Item());
    player.Click("Offer/GameButton_Close");
    player.Settle();
  }
}

TEST_F(GiftFamilies, SingleOffersShowTheirOwnRewardsAndReportOnlyTheirOwnCloses) {
  OpenSampleOffers(player);
  // The talent offer lists every part of its drop as a large cell: the gems, the experience,
  // then the items.
  Present(player, W::Window_TalentGift);
  EXPECT_EQ(player.Count("Offer/Rect_Reward/Group3/Items/Item"), 4);
  const auto cell = [&](int i) {
    return player.Find<AwardItemScript1>(Format("Offer/Rect_Reward/Group3/Items/Item[{0}]", i));
  };
  EXPECT_EQ(cell(0)->ItemName(), Tr("resource_name_1"));
  EXPECT_EQ(cell(1)->ItemName(), Tr("resource_name_101"));
  EXPECT_FLOAT_EQ(ContentScale(player, "Offer/Rect_Reward/Group3/Items/Item[2]"), 1.4F);
  // The first Valholl offer writes its gems and shows only the first item of its drop.
  Present(player, W::Window_ValhollGift1);
  EXPECT_EQ(player.TextOf("Offer/Rect_Reward/Group2/Diamond/Text"), Tr("gift_offer_gems", 300));
  EXPECT_EQ(player.Count("Offer/Rect_Reward/Group2/Items/Item"), 1);
  // A close by the back key is not reported; a close by the button is, once.
  int shown = CountOf(Reports(player), kShown);
  player.Back();
  player.Settle();
  EXPECT_FALSE(WindowManager::IsOpen(W::Window_ValhollGift1));
  EXPECT_EQ(CountOf(Reports(player), kShown), shown);
  Present(player, W::Window_ValhollGift2);
  EXPECT_EQ(player.Count("Offer/Rect_Reward/Group2/Items/Item"), 3);
  shown = CountOf(Reports(player), kShown);
  player.Click("Offer/GameButton_Close");
  player.Settle();
  EXPECT_EQ(CountOf(Reports(player), kShown), shown + 1);

  // The talent offer sells with the pay entry report, the Valholl offer without it; sold out,
  // the talent offer greys and reads 0.
  Present(player, W::Window_TalentGift);
  const int entries = CountOf(Reports(player), kPayEntry);
  player.Click("Offer/GameButton_Confirm");
  EXPECT_EQ(CountOf(Reports(player), kPayEntry), entries + 1);
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCGiftUpdate>();
  SellOut(player, Sn(GiftType::TalentGift));
  EXPECT_EQ(player.TextOf("Offer/StockText"), Tr("sell_panel_in_stock_txt_001", 0));
  EXPECT_FALSE(Enabled(player, "Offer/GameButton_Confirm"));
  Present(player, W::Window_ValhollGift2);
  const size_t orders = player.Server().Requests<msg::CSRequestOrderId>().size();
  player.Click("Offer/GameButton_Confirm");
  EXPECT_EQ(player.Server().Requests<msg::CSRequestOrderId>().size(), orders + 1);
  EXPECT_EQ(CountOf(Reports(player), kPayEntry), entries + 1);
}

TEST_F(GiftFamilies, ResourcePackagesShowTheirOreAndGreyWhenSoldOut) {
  OpenSampleOffers(player);
  Present(player, W::Window_ResourcesOreGift);
  const auto ore = player.Find<AwardItemScript1>("Offer/Rect_Reward/Group3/Items/Item[0]");
  EXPECT_EQ(ore->ItemName(), Tr("resource_name_6"));
  for (const auto [id, kind] : {std::pair(W::Window_ResourcesFoodGift, GiftType::ResourcesFoodGift),
                                std::pair(W::Window_ResourcesGift, GiftType::ResourcesGift)}) {
    Present(player, id);
    SellOut(player, Sn(kind));
    EXPECT_FALSE(Enabled(player, "Offer/GameButton_Confirm")) << id;
    EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$0.99");
  }
  // When the vouchers pay, their button greys and says so.
  HoldVouchers(player);
  WindowManager::HideAllWindow();
  WindowManager::ShowWindow(W::Window_ResourcesGift);
  player.WaitForWindow(W::Window_ResourcesGift);
  EXPECT_FALSE(Enabled(player, "GameButton_VoucherBuy"));
  EXPECT_EQ(player.TextOf("Text_VoucherPrice"), Tr("hero_summon_sold_out_txt"));

  // The food, iron and ore packages head their window with the picture that their row names.
  SetRows<ConfSell>(
      "sn,type,group,limitNum,priority,name,bgImage,dropId\n"
      "14020101,1402,1,1,1,gift_offer_1402,icon_resource_food,9014\n"
      "14030101,1403,1,1,1,gift_offer_1403,icon_resource_iron,9015\n"
      "14040101,1404,1,1,1,gift_offer_1404,Ui_Sell_frame_09,9016\n");
  const std::pair<int, std::string> headed[] = {{W::Window_ResourcesFoodGift, "icon_resource_food"},
                                                {W::Window_ResourcesIronGift, "icon_resource_iron"},
                                                {W::Window_ResourcesOreGift, "Ui_Sell_frame_09"}};
  for (const auto& [id, picture] : headed) {
    SCOPED_TRACE(id);
    // The food package is sold out by now, and opens only when asked for.
    WindowManager::HideAllWindow();
    WindowManager::ShowWindow(id);
    player.WaitForWindow(id);
    ASSERT_TRUE(player.Sees("Offer/Image_Title"));
    EXPECT_EQ(player.Find<Image>("Offer/Image_Title")->GetSprite()->name, picture);
  }
}

TEST_F(GiftFamilies, TheAllianceOfferShowsItsTopRewardAboveTheCellsOfTheRest) {
  OpenSampleOffers(player);
  Present(player, W::Window_AllianceGift);
  // 800 gems and two items: the gems on top, the items in the three-cell holder.
  EXPECT_TRUE(player.Sees("RewardBg/Rect_RewardsUp/Rect_OneContent/Image_Top"));
  EXPECT_EQ(player.TextOf("RewardBg/Rect_RewardsUp/Rect_OneContent/Text_TopAmount"), "x 800");
  EXPECT_EQ(player.Count("RewardBg/Rect_RewardsUp/Rect_ThreeContent/AwardItem"), 2);
  EXPECT_FALSE(player.Sees("RewardBg/Diamond1/Image"));
  // The store purchase goes without the pay entry report; sold out, both buttons grey.
  player.Click("Offer/GameButton_Confirm");
  EXPECT_THAT(Reports(player), Not(Contains(kPayEntry)));
  player.Click("Button_StoreBuy");
  player.WaitFor<msg::SCGiftUpdate>();
  player.Settle();
  EXPECT_EQ(player.TextOf("Offer/StockText"), Tr("sell_panel_in_stock_txt_001", 0));
  EXPECT_FALSE(Enabled(player, "Offer/GameButton_Confirm"));
  HoldVouchers(player);
  WindowManager::HideAllWindow();
  WindowManager::ShowWindow(W::Window_AllianceGift);
  player.WaitForWindow(W::Window_AllianceGift);
  EXPECT_FALSE(Enabled(player, "GameButton_VoucherBuy"));
  EXPECT_EQ(player.TextOf("Text_VoucherPrice"), Tr("hero_summon_sold_out_txt"));
}

// The token offer shows each thing of the drop that the server sent with it in an item cell; an
// offer sent without its drop shows none, not a guess from its row.
TEST_F(GiftFamilies, TheTokenOfferCellsTheDropThatTheServerSent) {
  OpenSampleOffers(player);
  const int sn = Sn(GiftType::TokenGift);
  Present(player, W::Window_TokenGift);
  const auto held = GiftModel::Instance().GetGift(sn);
  ASSERT_TRUE(held && held->getDropInfo());
  const auto& bonuses = held->dropinfo().getBonus();
  ASSERT_EQ(player.Count("Offer/reward/RewardParent/CommonItem"), std::ssize(bonuses));
  const Ref<Node> cells = player.Find("Offer/reward/RewardParent");
  for (size_t i = 0; i < cells->Children().size(); ++i) {
    const Ref<TrainGiftPropItem> cell = cells->Children()[i]->Get<TrainGiftPropItem>();
    ASSERT_TRUE(cell && cell->Item());
    EXPECT_EQ(cell->Item()->sn, bonuses[i].getAmountType());
    EXPECT_EQ(cell->Number(), bonuses[i].getAmount());
  }
  EXPECT_FALSE(player.Sees("Offer/Rect_Reward/Group2/Items/Item"));

  player.Give([sn](sandbox::Player& account) {
    msg::SCGiftUpdate update;
    for (auto& gift : *account.State<msg::SCGiftInit>().mutable_giftinfos()) {
      if (gift.getSn() != sn) continue;
      gift.clear_dropinfo();
      *update.add_mods() = gift;
    }
    account.Send(update);
  });
  player.Settle();
  Present(player, W::Window_TokenGift);
  EXPECT_EQ(player.Count("Offer/reward/RewardParent/CommonItem"), 0);
}

// The number of entries, the top one among them, chooses the holder of the cells beneath it.
TEST_F(GiftFamilies, TheAllianceOffersEntriesChooseTheHolderOfItsCells) {
  OpenSampleOffers(player);
  const auto pays = [&](int items) {
    player.Give([items](sandbox::Player& account) {
      msg::SCGiftUpdate update;
      for (auto& gift : *account.State<msg::SCGiftInit>().mutable_giftinfos()) {
        if (gift.getSn() != Sn(GiftType::AllianceGift)) continue;
        msg::DDropInfo& drop = *gift.mutable_dropinfo();
        drop.clear_bonus();
        drop.setDiamond(800);
        for (int i = 0; i < items; ++i) {
          msg::DBonus& bonus = *drop.add_bonus();
          bonus.setType(2);
          bonus.setAmountType(601);
          bonus.setAmount(i + 1);
        }
        *update.add_mods() = gift;
      }
      account.Send(update);
    });
    player.Settle();
    Present(player, W::Window_AllianceGift);
  };
  const std::string up = "RewardBg/Rect_RewardsUp/";
  struct Case {
    int items;  // Beside the gems on top.
    std::string holder;
    int cells;
    float scale;
  } const cases[] = {{3, "Rect_FiveContent", 3, 0.9F},
                     {4, "Rect_FiveContent", 4, 0.9F},
                     {5, "Rect_EightContent", 5, 0.5F},
                     {16, "Rect_ThreeContent", 16, 1.0F}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.items);
    pays(each.items);
    EXPECT_TRUE(player.Sees(up + each.holder));
    EXPECT_EQ(player.Count(up + each.holder + "/AwardItem"), each.cells);
    EXPECT_FLOAT_EQ(ContentScale(player, up + each.holder + "/AwardItem"), each.scale);
  }
}

TEST_F(GiftFamilies, TheAscensionOfferListsEachRewardAndTellsNoStock) {
  OpenSampleOffers(player);
  Present(player, W::Window_HeroAscendedGift);
  EXPECT_EQ(player.Count("Offer/StockText"), 0);
  // It tells of itself by its first reward line, under its ribbon.
  EXPECT_EQ(player.TextOf("Offer/Desc"), Tr("ascension_offer_desc"));
  EXPECT_EQ(player.TextOf("Offer/flag/tip"), Tr("ascension_ribbon"));
  // Its frame is of the gift pictures.
  const auto frame = player.Find<Image>("Offer/BgKuangImage")->GetSprite();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->name, ConfSell::Get(Sn(GiftType::HeroAscendedGift))->bgImageFrame.view());
  // The drop's two items and seven heroes, each a line of the list.
  EXPECT_EQ(player.Find("Offer/Rect_Reward/Group3/Entries/Viewport/Content")->Children().size(),
            9U);
  const int entries = CountOf(Reports(player), kPayEntry);
  player.Click("Offer/GameButton_Confirm");
  EXPECT_EQ(CountOf(Reports(player), kPayEntry), entries + 1);
}

TEST_F(GiftFamilies, ThePubShowsItsGemsWithOneItemAndGreysKeepingItsPrice) {
  OpenSampleOffers(player);
  Present(player, W::Window_PubGift);
  EXPECT_EQ(player.TextOf("Offer/Rect_Reward/Group2/Diamond/Text"),
            Tr("shop_recharge_gems_number_001", 300));
  EXPECT_EQ(player.Count("Offer/Rect_Reward/Group2/Items/Item"), 1);
  EXPECT_FLOAT_EQ(ContentScale(player, "Offer/Rect_Reward/Group2/Items/Item"), 1.4F);
  SellOut(player, Sn(GiftType::PubGift));
  EXPECT_FALSE(Enabled(player, "Offer/GameButton_Confirm"));
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$0.99");
}

TEST_F(GiftFamilies, EachFestivalShowsItsOwnOffersAndGreysASoldOutSlot) {
  OpenSampleOffers(player);
  MessageQueueManager::Instance().AddMessage(MessageQueueType::BlackFridayGift, true);
  player.WaitForWindow(W::Window_BlackFridayGift);
  // Its pop-up opens it with its kind.
  const auto* kind = WindowManager::GetWindowData(W::Window_BlackFridayGift)->Data.If<GiftType>();
  ASSERT_TRUE(kind);
  EXPECT_EQ(*kind, GiftType::BlackFridayGift);
  EXPECT_EQ(player.TextOf("Slot1/Title"), Tr("gift_offer_604"));
  // The first offer's stage and ribbon stand over all three; no offer wears a discount badge. It
  // pays no hero, so what it pays stands in the hero's place.
  EXPECT_FALSE(player.Sees("Slot1/HeroBodyMask/GPos/HeroBodyPos/Image_Body"));
  EXPECT_TRUE(player.Sees("Slot1/HeroBodyMask/GPos/HeroBodyPos/StandIn"));
  EXPECT_EQ(player.TextOf("MegaSale"), Tr("festival_ribbon"));
  EXPECT_FALSE(player.Sees("Slot2/hot_sale"));
  // Each slot's cells a little smaller than the one before.
  const std::pair<const char*, float> scales[] = {
      {"Slot1", 0.7F}, {"Slot2", 0.65F}, {"Slot3", 0.6F}};
  for (const auto& [slot, scale] : scales)
    EXPECT_FLOAT_EQ(ContentScale(player, std::string(slot) + "/Rect_Reward/Group3/Items/Item"),
                    scale)
        << slot;
  SellOut(player, Sn(GiftType::BlackFridayGift, 2));
  EXPECT_FALSE(Enabled(player, "Slot2/GameButton_Confirm"));
  EXPECT_EQ(player.TextOf("Slot2/GameButton_Confirm/Text"), Tr("hero_summon_sold_out_txt"));
  EXPECT_FALSE(player.Sees("Slot2/StockText"));
  EXPECT_TRUE(Enabled(player, "Slot3/GameButton_Confirm"));
  const int entries = CountOf(Reports(player), kPayEntry);
  player.Click("Slot3/GameButton_Confirm");
  EXPECT_EQ(CountOf(Reports(player), kPayEntry), entries + 1);
}

// A festival ends with its first offer, with one close report; a training window opened for an
// offer that is no longer held closes at once.
TEST_F(GiftFamilies, OffersThatEndCloseTheirWindowWithOneReport) {
  OpenSampleOffers(player);
  Present(player, W::Window_SpringFestivalGift);
  const int shown = CountOf(Reports(player), kShown);
  player.Server().MoveClock(std::chrono::hours(3 * 24 + 1));
  player.WaitUntil([] { return !WindowManager::IsOpen(W::Window_SpringFestivalGift); },
                   "the festival to end", 30);
  EXPECT_EQ(CountOf(Reports(player), kShown), shown + 1);

  WindowManager::ShowWindow(W::Window_HeroTrainGift, GiftOfferParam{Sn(GiftType::HeroTrainGift)});
  player.Settle();
  EXPECT_FALSE(WindowManager::IsOpen(W::Window_HeroTrainGift));
}

TEST_F(GiftFamilies, TheFirstPayOfferListsWhatItPaysAndStaysUnderTheShop) {
  OpenSampleOffers(player);
  Present(player, W::Window_FirstPayGift);
  // The hero in its own cell, and a row for each other reward that the offer lists.
  EXPECT_EQ(player.Count("Drop_List/dropItem"), 2);
  player.Click("Offer/GameButton_Confirm");
  player.WaitForWindow(W::Window_Shop);
  EXPECT_TRUE(WindowManager::IsOpen(W::Window_FirstPayGift));
  player.Back();
  player.Settle();
  EXPECT_TRUE(player.Sees("Offer/GameButton_Confirm"));
}

TEST_F(GiftFamilies, ShowcaseOffersReportTheirPayEntryAndTheMonthlyGreysWhenSoldOut) {
  OpenSampleOffers(player);
  Present(player, W::Window_MythologyGift);
  const int entries = CountOf(Reports(player), kPayEntry);
  player.Click("Offer/GameButton_Confirm");
  EXPECT_EQ(CountOf(Reports(player), kPayEntry), entries + 1);
  Present(player, W::Window_MonthlyGift);
  // The monthly offer's frame is of the gift pictures; its text is in the row's colours.
  const auto frame = player.Find<Image>("Offer/BgKuangImage")->GetSprite();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->name, "Ui_Sell_frame_09");
  const ConfSell& monthly = *ConfSell::Get(Sn(GiftType::MonthlyGift));
  EXPECT_EQ(player.Find<Label>("Offer/Desc")->Tint(),
            TextUtil::GetColorFromHtml(monthly.descColor));
  EXPECT_EQ(player.Find<Label>("Offer/Desc")->Decoration().outline_color,
            TextUtil::GetColorFromHtml(monthly.descColor2));
  SellOut(player, Sn(GiftType::MonthlyGift));
  EXPECT_EQ(player.TextOf("Offer/Rect_Reward/Group2/Diamond/Text"), "800");
  EXPECT_FALSE(Enabled(player, "Offer/GameButton_Confirm"));
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "$0.99");
  EXPECT_EQ(player.TextOf("Offer/StockText"), Tr("sell_panel_in_stock_txt_001", 0));
}

TEST_F(GiftFamilies, TheArtifactOfferCellsItsThreeRewardsAndAnElementPurchaseForGemsIsReported) {
  OpenSampleOffers(player);
  Present(player, W::Window_ArtifactGift);
  EXPECT_EQ(player.Count("Offer/Rect_Reward/Group3/Items/Item"), 3);
  EXPECT_FLOAT_EQ(ContentScale(player, "Offer/Rect_Reward/Group3/Items/Item"), 1.2F);
  EXPECT_FALSE(player.Sees("Offer/Rect_Reward/Group2"));

  // The pop-up opens the element window on its own kind; the offer for gems is bought and
  // reported.
  player.Click("Offer/GameButton_Close");
  MessageQueueManager::Instance().AddMessage(MessageQueueType::ElementGift, true);
  player.WaitForWindow(W::Window_ElementGift);
  EXPECT_EQ(WindowManager::GetWindow(W::Window_ElementGift)->Data().As<GiftType>(),
            GiftType::ElementGift);
  const std::vector<int> before = Reports(player);
  player.Click("Offer/GameButton_Confirm");
  const std::vector<int> after = Reports(player);
  EXPECT_EQ(CountOf(after, kPayEntry), CountOf(before, kPayEntry) + 1);
  EXPECT_EQ(CountOf(after, kBought), CountOf(before, kBought) + 1);
  // The first held offer of the kind is shown, and sold for gems.
  const auto requests = player.Server().Requests<msg::CSBuyNoRechargeGift>();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().getSn(), Sn(GiftType::ElementGift, 1));
}

// Sold other than through the store, an element offer costs the gems of its price id. Its recharge
// package row says how it reads: for gems, its gem price beside a gem; else its store price.
TEST_F(GiftFamilies, AnElementOfferSoldOtherwiseCostsTheGemsOfItsPriceId) {
  OpenSampleOffers(player);
  const auto recharge_row = [](int sell_type) {
    SetRows<ConfRechargePackage>(
        fmt::format("sn,type,sellType,priceId,showPrice\n{},3,{},400,400\n",
                    Sn(GiftType::ElementGift, 1), sell_type));
  };
  msg::DRechargePackage package;
  package.setSn(Sn(GiftType::ElementGift, 1));
  package.setType(3);
  package.setPriority(1);
  package.setSellType(3);
  package.setPriceId("100");
  package.setShowPrice("5");
  msg::SCRechargePackageList list;
  *list.add_packagelist() = package;
  player.Push(list);
  player.Give([](sandbox::Player& account) {
    account.Charge(
        {sandbox::Goods::Gems(account.Count(sandbox::Kind::kResource, sandbox::kGems) - 99)});
  });
  recharge_row(2);
  Present(player, W::Window_ElementGift);
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "5");
  EXPECT_TRUE(player.Sees("Offer/GameButton_Confirm/Image"));
  recharge_row(3);
  Present(player, W::Window_ElementGift);
  EXPECT_EQ(player.TextOf("Offer/GameButton_Confirm/Text"), "US$5");
  EXPECT_FALSE(player.Sees("Offer/GameButton_Confirm/Image"));
  const int entries = CountOf(Reports(player), kPayEntry);
  player.Click("Offer/GameButton_Confirm");
  EXPECT_TRUE(player.SeesText(Tr("insufficient_gems_panel_btn_001")));
  EXPECT_TRUE(player.Server().Requests<msg::CSBuyNoRechargeGift>().empty());
  EXPECT_EQ(CountOf(Reports(player), kPayEntry), entries);

  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Gems(1)}); });
  Present(player, W::Window_ElementGift);
  player.Click("Offer/GameButton_Confirm");
  EXPECT_EQ(player.Server().Requests<msg::CSBuyNoRechargeGift>().size(), 1U);
  EXPECT_EQ(CountOf(Reports(player), kPayEntry), entries + 1);

  // Without a recharge package row of its own, the offer sells in the store.
  SetRows<ConfRechargePackage>("sn,type,sellType,priceId,showPrice\n1,3,1,1,0.99\n");
  Present(player, W::Window_ElementGift);
  const size_t orders = player.Server().Requests<msg::CSRequestOrderId>().size();
  player.Click("Offer/GameButton_Confirm");
  EXPECT_EQ(player.Server().Requests<msg::CSBuyNoRechargeGift>().size(), 1U);
  EXPECT_EQ(player.Server().Requests<msg::CSRequestOrderId>().size(), orders + 1);

  // Opened without a kind, the window takes its own as its data.
  WindowManager::HideAllWindow();
  WindowManager::ShowWindow(W::Window_ElementGift);
  player.WaitForWindow(W::Window_ElementGift);
  const auto* kind =
      WindowManager::GetWindowData(W::Window_ElementGift)->Content->Data().If<GiftType>();
  ASSERT_TRUE(kind);
  EXPECT_EQ(*kind, GiftType::ElementGift);
}

// Each offer's background as its row dresses it: its offer picture, a tint in its background or
// title background colour, both, or neither.
TEST_F(GiftFamilies, EachOfferDressesItsBackgroundAsItsRowSays) {
  OpenSampleOffers(player);
  constexpr std::string_view kPicture = "Ui_Sell_frame_26";
  const Color tint = TextUtil::GetColorFromHtml("#204060");
  const Color title_tint = TextUtil::GetColorFromHtml("#604020");
  // The sample offers with those three columns given.
  SetRowsFrom<ConfSell>("content/tables/gifts/Sell.csv", {{"bgImage", std::string(kPicture)},
                                                          {"bgImageColor", "#204060"},
                                                          {"nameBgImageColor", "#604020"}});
  struct Case {
    int id;
    bool picture;
    std::optional<Color> tinted;
  };
  const Case cases[] = {
      {W::Window_Diamond1Gift, false, tint},        {W::Window_Diamond2Gift, true, std::nullopt},
      {W::Window_Diamond4Gift, true, std::nullopt}, {W::Window_TalentGift, false, tint},
      {W::Window_MopItemGift, false, title_tint},   {W::Window_ElementGift, false, tint},
      {W::Window_MythologyGift, true, tint},        {W::Window_ValhollGift1, false, std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    Present(player, each.id);
    const Ref<Image> background = player.Find<Image>("Offer/bg");
    EXPECT_EQ(background->GetSprite()->name == kPicture, each.picture);
    EXPECT_EQ(background->Tint() == tint || background->Tint() == title_tint,
              each.tinted.has_value());
    if (each.tinted) EXPECT_EQ(background->Tint(), *each.tinted);
  }
}

// Each offer tints the parts that its row colours, shows its second background from the
// dictionary that the row names, and its avatar or gem picture from the shop's.
TEST_F(GiftFamilies, EachOfferTintsItsPartsInItsRowsColours) {
  const std::string gift = std::string(NameOf(IconType::Gift));
  SetRowsFrom<ConfSell>("content/tables/gifts/Sell.csv",
                        {{"rewardTitleColor", "#112233"},
                         {"bgEffectColor", "#223344"},
                         {"bgEffectColor2", "#334455"},
                         {"nameBgImageColor", "#445566"},
                         {"rewardTitleBg", gift},
                         {"bgImage", "Ui_Sell_frame_26"},
                         {"itemImage", "icon_recharge_2|icon_recharge_3"}});
  OpenSampleOffers(player);
  struct Case {
    int id;
    std::vector<std::pair<std::string, std::string>> tints;
  };
  const Case cases[] = {
      {W::Window_HeroAscendedGift,
       {{"Offer/bg/describe_bg", "#112233"},
        {"Offer/bg/hero_bg", "#223344"},
        {"Offer/bg/image_effect", "#334455"},
        {"Offer/bg/name_bg", "#445566"}}},
      {W::Window_PubGift,
       {{"Offer/bg/Rect_Effect1/Image_Bg1", "#223344"},
        {"Offer/bg/Rect_Effect2/Image_Bg2", "#334455"}}},
      {W::Window_MythologyGift,
       {{"Offer/bg/Rect_Effect/Image_Bg1", "#223344"},
        {"Offer/bg/Rect_Effect/Image_Bg2", "#334455"}}},
      {W::Window_ElementGift, {{"Offer/bg/Image5", "#112233"}}},
      {W::Window_MonthlyGift,
       {{"Offer/bg/Bg3", "#112233"},
        {"Offer/bg/Rect_Effect/Image_Bg1", "#223344"},
        {"Offer/bg/Rect_Effect/Image_Bg2", "#334455"}}},
  };
  auto& icons = AssetItemManager_IconObjectDictionary::Instance();
  const auto sprite = [&](const std::string& path) {
    return player.Find<Image>(path)->GetSprite();
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    Present(player, each.id);
    for (const auto& [path, colour] : each.tints)
      EXPECT_EQ(player.Find<Image>(path)->Tint(), TextUtil::GetColorFromHtml(colour)) << path;
  }
  // The monthly offer, still open, counts both its frame's and its second background's
  // dictionaries.
  EXPECT_EQ(sprite("Offer/bg/Bg1"), icons.GetIconSprite(gift, "Ui_Sell_frame_26"));
  EXPECT_EQ(WindowManager::GetWindow(W::Window_MonthlyGift)->NeedUnload().SpriteUses(gift), 2);
  Present(player, W::Window_MythologyGift);
  EXPECT_EQ(sprite("Img_Avatar"), icons.GetIconSprite(IconType::Shop, "icon_recharge_3"));
  Present(player, W::Window_MopItemGift);
  EXPECT_EQ(sprite("Offer/Diamond"), icons.GetIconSprite(IconType::Shop, "icon_recharge_2"));
}

// The alliance's calendar lies in the script layer; the row of activities leads to it once the
// calendars run.
TEST_F(GiftFamilies, TheAllianceCalendarShowsItsDaysAndGivesTodaysGift) {
  constexpr int kCalendar = 2545;
  PassFirstChapter(player);
  player.Click("ActivityRow/GameButton_calendar_4000");
  player.WaitForWindow(kCalendar);
  EXPECT_EQ(player.Count("Days/AllianceCalendarGiftItem"), 7);
  EXPECT_TRUE(player.Sees("Days/AllianceCalendarGiftItem[0]/today"));
  EXPECT_TRUE(player.Sees("Days/AllianceCalendarGiftItem[0]/FreeImg"));
  EXPECT_FALSE(player.Sees("Days/AllianceCalendarGiftItem[0]/TakenImg"));
  EXPECT_FALSE(player.Sees("Days/AllianceCalendarGiftItem[1]/FreeImg"));
  // A day for gems shows its price where a free one says it is free.
  EXPECT_FALSE(player.Sees("Days/AllianceCalendarGiftItem[0]/PriceImg"));
  EXPECT_EQ(player.TextOf("Days/AllianceCalendarGiftItem[1]/PriceImg/Price/PriceText"), "100");
  player.Click("Days/AllianceCalendarGiftItem[2]");
  EXPECT_TRUE(player.SeesText(Tr("Winter_calender_offer_future")));
  player.Wait(3);

  // Today's gift shows what it holds, each thing in a cell.
  const auto paid = GiftModel::Instance().GetGiftDrop(190301);
  ASSERT_TRUE(paid);
  EXPECT_EQ(player.Count("Rewards/AwardItem"), std::ssize(DropLines(paid)));
  EXPECT_GT(player.Count("Rewards/AwardItem"), 0);
  // A graded item among them shows its stars, as it does in the reward box once it is taken.
  int starred = 0;
  for (const Ref<AwardItemScript1>& cell :
       player.Find("Rewards")->GetAllInChildren<AwardItemScript1>()) {
    int shown = 0;
    for (const Ref<Node>& star : cell->GetNode().Find("Rect_Star")->Children())
      shown += star->IsActiveInTree() ? 1 : 0;
    EXPECT_EQ(shown, cell->ItemStar()) << cell->ItemName();
    starred += shown > 0 ? 1 : 0;
  }
  EXPECT_GT(starred, 0);
  EXPECT_EQ(player.TextOf("GameButton_Buy/Price/Text"), Tr("summon_free_txt_001"));
  EXPECT_FALSE(player.Sees("GameButton_Buy/Price/Gem"));
  player.Click("GameButton_Buy");
  EXPECT_EQ(player.Server().Requests<msg::CSBuyNoRechargeGift>().back().getSn(), 190301);
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  WindowManager::HideWindow(W::Window_SummonBoxGetReward);
  player.Settle();
  EXPECT_EQ(player.TextOf("GameButton_Buy/Price/Text"), Tr("rewards_Claimed"));
  EXPECT_FALSE(Enabled(player, "GameButton_Buy"));
  EXPECT_FALSE(player.Sees("Days/AllianceCalendarGiftItem[0]/FreeImg"));
  // The day taken says so in its cell, as the other calendars' days do.
  EXPECT_TRUE(player.Sees("Days/AllianceCalendarGiftItem[0]/TakenImg"));
  EXPECT_FALSE(player.Sees("Days/AllianceCalendarGiftItem[1]/TakenImg"));
  player.Click("GameButton_Buy");  // Grey, it says why and asks for nothing.
  EXPECT_TRUE(player.SeesText(Tr("gift_offer_claimed_tips")));
  EXPECT_EQ(player.Server().Requests<msg::CSBuyNoRechargeGift>().size(), 1);
}

// A day for gems shows its price as its cell does, and asks before the gems go, as the other
// calendars do, naming the gift and its price; the calendar stays open beneath the question.
TEST_F(GiftFamilies, TheAllianceCalendarAsksBeforeItSpendsGems) {
  constexpr int kCalendar = 2545;
  PassFirstChapter(player);
  const auto today = ActivityModel::Instance().TodayGrid(ActivityType::AllianceCalendarGift);
  ASSERT_TRUE(today);
  const int64_t now = int64_t{PlayerInfoModel::Instance().CurrentTimestamp()} * 1000;
  player.Server().MoveClock(std::chrono::milliseconds(today->getDispearTime() - now + 1000));
  player.WaitFor<msg::SCCalendarGiftUpdate>();
  player.Settle();
  player.Click("ActivityRow/GameButton_calendar_4000");
  player.WaitForWindow(kCalendar);
  EXPECT_TRUE(player.Sees("Days/AllianceCalendarGiftItem[1]/today"));
  EXPECT_TRUE(player.Sees("GameButton_Buy/Price/Gem"));
  EXPECT_EQ(player.TextOf("GameButton_Buy/Price/Text"), "100");

  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("GameButton_Buy");
  player.WaitForWindow(W::Window_TwiceTokenConfirm);
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Text_NeedTokenNum"), "100");
  // It names the gift and its price, as the other calendars ask.
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Image_Bg/Text_Info"),
            Tr("calendar_gift_gem_question", Tr("alliance_calendar_gift_name"), "100"));
  EXPECT_TRUE(player.Server().Requests<msg::CSBuyNoRechargeGift>().empty());
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems);
  EXPECT_TRUE(player.IsOpen(kCalendar));
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCCalendarGiftUpdate>();
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSBuyNoRechargeGift>().back().getSn(), 190302);
  EXPECT_TRUE(player.IsOpen(kCalendar));
  // The calendar waits beneath its reward, and is seen again once that is closed.
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.WaitUntil([&] { return !player.Sees("GameButton_EffectBg"); }, "the reveal's end");
  player.Click("Window_SummonBoxGetReward/GameButton_Ok");
  EXPECT_EQ(player.TextOf("GameButton_Buy/Price/Text"), Tr("rewards_Claimed"));
  EXPECT_FALSE(player.Sees("GameButton_Buy/Price/Gem"));
}

// Each offer colours its title and the second title beneath it as its own rows say.
TEST_F(GiftFamilies, EachOfferColoursItsTwoTitlesInItsOwnWay) {
  OpenSampleOffers(player);
  const auto html = [](const std::string& colour) { return TextUtil::GetColorFromHtml(colour); };
  const auto solid = [&](const std::string& colour) {
    return std::optional(TextGradient{html(colour), html(colour)});
  };
  enum class Look { kSolid, kDarkUnder, kPlain };
  struct Case {
    int id;
    GiftType kind;
    Look look;
    std::string_view key = {};  // Of a plain title.
  } const cases[] = {{W::Window_HeroTrainGift, GiftType::HeroTrainGift, Look::kSolid},
                     {W::Window_HeroGift, GiftType::HeroGift, Look::kSolid},
                     {W::Window_CarnivalGift, GiftType::CarnivalGift, Look::kSolid},
                     {W::Window_MilitaryExpGift, GiftType::MilitaryExpGift, Look::kDarkUnder},
                     {W::Window_VipGift, GiftType::VipGift, Look::kPlain, "vip_gift_name"},
                     {W::Window_HeroUltimateTrainGift, GiftType::HeroUltimateTrainGift,
                      Look::kPlain, "hero_exp_gift_name_001"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    Present(player, each.id);
    const ConfSell& row = *ConfSell::Get(Sn(each.kind));
    const TextDecoration title = player.Find<Label>("Offer/Title")->Decoration();
    switch (each.look) {
      case Look::kSolid: {
        EXPECT_EQ(title.gradient, solid(row.nameColor1));
        EXPECT_EQ(title.outline_color, html(row.nameColor3));
        const TextDecoration under = player.Find<Label>("Offer/TitleDiText")->Decoration();
        EXPECT_EQ(under.gradient, solid(row.nameColor2));
        EXPECT_EQ(under.outline_width, 0);
        break;
      }
      case Look::kDarkUnder:
        EXPECT_NE(title.gradient,
                  std::optional(TextGradient{html(row.nameColor1), html(row.nameColor2)}));
        EXPECT_EQ(player.Find<Label>("Offer/TitleDiText")->Decoration().gradient, solid("#4a100e"));
        break;
      case Look::kPlain:
        EXPECT_EQ(player.TextOf("Offer/Title"), Tr(std::string(each.key)));
        EXPECT_NE(title.gradient,
                  std::optional(TextGradient{html(row.nameColor1), html(row.nameColor2)}));
        EXPECT_NE(title.outline_color, html(row.nameColor3));
        if (each.id == W::Window_VipGift)
          EXPECT_FALSE(WindowManager::GetWindowData(each.id)->Content->Effect);
        break;
    }
  }

  // The training offer stands on the picture that its row names.
  SetRows<ConfSell>(
      "sn,type,group,limitNum,priority,name,bgImage,dropId\n"
      "7010101,701,1,1,1,gift_offer_701,Ui_Sell_frame_09,9101\n");
  Present(player, W::Window_HeroTrainGift);
  EXPECT_EQ(player.Find<Image>("Offer/bg")->GetSprite()->name, "Ui_Sell_frame_09");
}

// The carnival shows the first of its offers that is held, whether or not a later one has stock.
TEST_F(GiftFamilies, TheCarnivalShowsItsFirstHeldOffer) {
  OpenSampleOffers(player);
  SetRows<ConfSell>(
      "sn,type,group,limitNum,priority,name,dropId\n"
      "3080101,308,1,1,1,gift_offer_308,9001\n3080102,308,1,1,2,gift_offer_1,9001\n");
  HoldOffer(player, 3080102);
  player.Settle();
  SellOut(player, 3080101);
  Present(player, W::Window_CarnivalGift);
  EXPECT_EQ(player.TextOf("Offer/Title"), ToUpper(Tr("gift_offer_308")));
  EXPECT_EQ(player.TextOf("Offer/StockText"), Tr("sell_panel_in_stock_txt_001", 0));
}

// The heroes of the ultimate training show their stars beneath, their pictures smaller and their
// counts at full size.
TEST_F(GiftFamilies, TheUltimateTrainingsHeroesAreDrawnSmallWithTheirStars) {
  OpenSampleOffers(player);
  Present(player, W::Window_HeroUltimateTrainGift);
  const Ref<Node> heroes = player.Find("Offer/Rect_Reward/Group3/Rows/Heroes");
  ASSERT_FALSE(heroes->Children().empty());
  for (const Ref<Node>& cell : heroes->Children()) {
    EXPECT_FLOAT_EQ(cell->Child("Content")->Scale().x, 0.75F);
    // The stars sit beneath the count, both shown.
    const Ref<Node> stars = cell->Find("Rect_Star");
    const Ref<Node> count = cell->Find("Rect_Num");
    EXPECT_TRUE(stars->IsActive() && count->IsActive());
    EXPECT_FLOAT_EQ(count->LocalPosition().y - stars->LocalPosition().y, 30);
    // The count as large as any other cell's.
    EXPECT_FLOAT_EQ(count->Scale().x * cell->Child("Content")->Scale().x, 1);
  }
}

}  // namespace
