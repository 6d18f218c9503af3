#include <gmock/gmock.h>

#include "assets/items/asset_item_managers.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_gift_bag.h"
#include "config/tables/conf_gift_drop.h"
#include "core/language_manager.h"
#include "hotupdate/script_layer.h"
#include "items/model/item_model.h"
#include "items/ui/award_item.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/shop.pb.h"
#include "sandbox/server/player.h"
#include "shop/model/shop_gift_model.h"
#include "shop/params.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

using sandbox::Goods;
using sandbox::Kind;
using Featured = PlayedGame;

constexpr int kShop = WindowType::Window_Shop;
constexpr int kFirstBag = 1;

PlayerModel& Me() { return PlayerModel::Instance(); }
ShopGiftModel& Bags() { return ShopGiftModel::Instance(); }

msg::DShopGiftBag Bag(int sn, int bought, int64_t left_ms = 60'000) {
  msg::DShopGiftBag bag;
  bag.setSn(sn);
  bag.setBuyNum(bought);
  bag.setLeftTime(left_ms);
  return bag;
}

void SetGems(Driver& player, int64_t gems) {
  player.Give([gems](sandbox::Player& account) {
    const int64_t held = account.Count(Kind::kResource, sandbox::kGems);
    if (held > gems) account.Charge({Goods::Gems(held - gems)});
    if (held < gems) account.Grant({Goods::Gems(gems - held)});
  });
}

TEST_F(Featured, AGiftBagIsBoughtFromTheFeaturedTabForItsGems) {
  SetGems(player, 1000);
  const int price = ConfGiftBag::Get(kFirstBag)->number;
  const int potions = ItemModel::Instance().GetNumByID(601);
  player.Click("GameButton_shop");
  player.WaitForWindow(kShop);
  player.WaitFor<msg::SCUserShopInfo>();
  // The head photo offer first, then the bags by priority.
  EXPECT_TRUE(player.Sees("scrollViewLoop_FeaturedList/Item1"));
  EXPECT_EQ(player.TextOf("Item2[0]/Text_Title"), Tr("giftbag_name_1"));
  EXPECT_FALSE(player.Sees("Text_FeaturedEmpty"));
  EXPECT_EQ(player.TextOf("Item2[0]/Text_BuyNum"), Tr("sell_panel_in_stock_txt_001", 5));

  player.Click("Item2[0]/GameButton_Buy");
  player.WaitForWindow(WindowType::Window_BuyGiftBag);
  EXPECT_EQ(player.TextOf("GameButton_Buy/RectRoot/Num"), std::to_string(price));
  player.Click("Window_BuyGiftBag/GameButton_Buy");
  player.WaitFor<msg::SCBuyDiamondGiftbag>();
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  player.Settle();
  // The bag holds no gems: what it costs is spent.
  EXPECT_EQ(Me().Gem(), 1000 - price);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(601), potions + 3);
  EXPECT_EQ(player.TextOf("Item2[0]/Text_BuyNum"), Tr("sell_panel_in_stock_txt_001", 4));
}

// The offer was asked for on a connection that died without answering: the resumed session asks
// again, and the open tab fills without being opened anew.
TEST_F(Featured, AnOfferLostWithItsConnectionComesOnceTheSessionIsBack) {
  player.Server().Script<msg::CSUserShopInfo>();
  player.Click("GameButton_shop");
  player.WaitForWindow(kShop);
  player.Settle();
  EXPECT_FALSE(player.Sees("Item2[0]"));
  player.Server().Game().Cut();
  player.WaitFor<msg::SCUserShopInfo>();
  player.Settle();
  EXPECT_EQ(player.TextOf("Item2[0]/Text_Title"), Tr("giftbag_name_1"));
}

// The request for the offer is the script layer's to send: the sample one sends it, and without a
// layer nothing is asked.
TEST_F(Featured, TheLayerAsksForTheOffer) {
  const auto asked = [&] { return player.Server().Requests<msg::CSUserShopInfo>().size(); };
  const std::size_t before = asked();
  ShopGiftModel::CSUserShopInfo();
  player.WaitFor<msg::SCUserShopInfo>();
  EXPECT_EQ(asked(), before + 1);
  EXPECT_TRUE(Bags().IsOpen());

  ScriptLayer::Instance().Release();
  ShopGiftModel::CSUserShopInfo();
  player.Settle();
  EXPECT_EQ(asked(), before + 1);
}

// A bag of many rewards shows them at the size that its neighbours of few show theirs, in more
// rows: the chest of nine beside the bags of three and four.
TEST_F(Featured, ABagOfNineRewardsShowsThemAsLargeAsItsNeighbours) {
  player.Open(kShop);
  player.WaitFor<msg::SCUserShopInfo>();
  player.Settle();
  const auto smallest_cell = [&](const std::string& bag) {
    float side = 1e9F;
    int cells = 0;
    for (const Ref<AwardItemScript1>& cell :
         player.Find(bag + "/Image_Award")->GetAllInChildren<AwardItemScript1>()) {
      if (!cell->GetNode().IsActiveInTree()) continue;
      side = std::min(side, cell->GetNode().Find("GameButton_Item")->CanvasRect().Size().x);
      ++cells;
    }
    return std::pair{cells, side};
  };
  const auto [three, three_side] = smallest_cell("Item2[0]");
  const auto [nine, nine_side] = smallest_cell("Item2[1]");
  const auto [four, four_side] = smallest_cell("Item2[2]");
  ASSERT_EQ(std::tuple(three, nine, four), std::tuple(3, 9, 4));
  EXPECT_GE(nine_side, four_side - 0.5F);
  EXPECT_GE(nine_side, three_side * 0.85F);
}

TEST_F(Featured, TooFewGemsForABagLeadToTheGemsAndNothingIsSent) {
  SetGems(player, 10);
  player.Open(kShop);
  player.WaitFor<msg::SCUserShopInfo>();
  player.Click("Item2[0]/GameButton_Buy");
  player.Click("Window_BuyGiftBag/GameButton_Buy");
  player.WaitForWindow(WindowType::Window_TwiceNotarize);
  player.Click("GameButton_OK");
  player.WaitForWindow(kShop);
  EXPECT_TRUE(player.Server().Requests<msg::CSBuyDiamondGiftbag>().empty());
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceNotarize));
}

TEST_F(Featured, UpdatesAdvertiseTheFirstBagOfTheButtonsKindsAndCountTheAdditions) {
  SetRows<ConfGiftBag>("sn,type,limitNumber\n1,1,5\n2,2,5\n3,3,5\n4,3,0\n");
  const auto advertised = [] {
    return Bags().PushDiamondGiftBagInfo ? Bags().PushDiamondGiftBagInfo->Id : 0;
  };
  msg::SCUserShopDiamondGiftbagUpdate update;
  *update.add_adds() = Bag(3, 0);
  *update.add_adds() = Bag(2, 0);
  *update.add_adds() = Bag(1, 0);
  Bags().OnSCUserShopDiamondGiftbagUpdate(update);
  EXPECT_EQ(advertised(), 1);
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::ShopGiftBag), 3);

  // Only bags that are not advertised: the advertised one stays, and deleting it clears it.
  msg::SCUserShopDiamondGiftbagUpdate later;
  *later.add_adds() = Bag(3, 1);
  later.add_dels(1);
  later.add_dels(99);
  Bags().OnSCUserShopDiamondGiftbagUpdate(later);
  EXPECT_EQ(advertised(), 0);
  EXPECT_EQ(Bags().GetDiamondGiftBagInfos().size(), 2);

  Bags().OnSCUserShopDiamondGiftbagUpdate({});
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::ShopGiftBagButton), 0);

  // Sold out at the limit, and a full list keeps the later of two records of one bag.
  msg::SCUserShopInfo info;
  *info.add_diamondgiftbaglist() = Bag(1, 4);
  *info.add_diamondgiftbaglist() = Bag(1, 5);
  *info.add_diamondgiftbaglist() = Bag(4, 0);
  Bags().OnSCUserShopInfo(info);
  const auto bags = Bags().GetDiamondGiftBagInfos();
  ASSERT_EQ(bags.size(), 2);
  EXPECT_EQ(bags[0]->BuyNum, 5);
  EXPECT_TRUE(bags[0]->IsSoldOut());
  EXPECT_TRUE(bags[1]->IsSoldOut());  // A limit of 0.
  Bags().OnSCUserShopInfo({});
  EXPECT_FALSE(Bags().IsOpen());
}

TEST_F(Featured, TheGiftBagButtonAdvertisesANewBagUntilItIsTappedAndLeadsToTheShop) {
  EXPECT_FALSE(player.Sees("GiftBagButton/Rect_Content"));
  msg::SCUserShopDiamondGiftbagUpdate update;
  *update.add_adds() = Bag(2, 0);
  player.Push(update);
  EXPECT_TRUE(player.Sees("GiftBagButton/Rect_Content"));
  EXPECT_EQ(player.TextOf("GiftBagButton/Text_Name"), Tr("giftbag_name_2"));
  player.Click("GiftBagButton/GameButton_Item");
  player.WaitForWindow(kShop);
  EXPECT_FALSE(Bags().PushDiamondGiftBagInfo);
  player.Click("gameButton_Close");
  EXPECT_FALSE(player.Sees("GiftBagButton/Rect_Content"));
}

// The button is set again whenever the home screen shows or hides it: the model of the bag that it
// advertises is held once, however often that happens.
TEST_F(Featured, TheGiftBagButtonHoldsTheModelOfItsBagOnce) {
  msg::SCUserShopDiamondGiftbagUpdate update;
  *update.add_adds() = Bag(2, 0);
  player.Push(update);
  player.Settle();
  const std::string model = ConfGiftBag::Get(2)->icon;
  const auto held = [&] {
    const auto body = AssetItemManager_Skeleton::Instance().Find(model);
    return body ? body->getReferenceCount() : 0;
  };
  const Ref<Node> button = player.Find("GiftBagButton");
  std::vector<int> counts;
  for (int i = 0; i < 3; ++i) {
    button->SetActive(false);
    button->SetActive(true);
    player.Settle();
    counts.push_back(held());
  }
  EXPECT_GT(counts[0], 0);
  EXPECT_THAT(counts, testing::Each(counts[0]));
  EXPECT_TRUE(player.Sees("GiftBagButton/Rect_Content"));
}

TEST_F(Featured, TheDropLinesNumberEveryPlaceAndSkipTheEmptyOnes) {
  SetRows<ConfGiftBag>("sn,dropId\n1,7001\n2,0\n");
  SetRows<ConfDrops>("sn,specialDropID\n7001,7101\n");
  SetRows<ConfGiftDrop>("sn,weight\n7101,0|25|50\n");
  DiamondGiftBagInfo bag;
  bag.SetDiamondGiftBagInfo(Bag(1, 0, 1999));
  EXPECT_EQ(bag.EndTime, PlayerInfoModel::Instance().CurrentTimestamp() + 1);
  EXPECT_EQ(bag.DropDesc1(), Tr("giftbag_descriptionIn_24", 2, "25.0") + "\n" +
                                 Tr("giftbag_descriptionIn_24", 3, "50.0") + "\n");
  bag.SetDiamondGiftBagInfo(Bag(2, 0));
  EXPECT_FALSE(bag.ConfGiftDrop());
  EXPECT_EQ(bag.DropDesc1(), "");
}

}  // namespace
