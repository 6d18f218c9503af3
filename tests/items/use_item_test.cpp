#include "assets/icons/icon_dictionaries.h"
#include "config/config_extend.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_item.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "home/model/building_types.h"
#include "items/model/item_model.h"
#include "items/model/item_use.h"
#include "items/params.h"
#include "items/ui/boost_badge.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/common.pb.h"
#include "protocol/items.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/home.h"
#include "tests/support/english_numbers.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

using sandbox::Goods;
using W = WindowType;

constexpr int kFoodBasket = 4201;  // 1000 food, of which 100 may be wasted.
constexpr int kOrbPouch = 4105;
constexpr int kHarvestBell = 4221;
constexpr int kBoost = 4301;
constexpr int kFreeSlot = 1020;

PlayerModel& Me() { return PlayerModel::Instance(); }
int Owned(int sn) { return ItemModel::Instance().GetNumByID(sn); }

TEST(PackCounts, OffersWhatFitsAndAllowsWhatFills) {
  const struct {
    int64_t held;
    int pack;
    int owned;
    PackCounts expected;
  } cases[] = {
      {8500, 1000, 5, {1, 2}},  {7000, 1000, 5, {3, 3}}, {0, 1000, 4, {4, 4}},
      {12000, 1000, 5, {1, 1}}, {0, 1000, 0, {1, 1}},    {0, 0, 5, {1, 1}},
  };
  for (const auto& [held, pack, owned, expected] : cases) {
    EXPECT_EQ(PackCounts::For({true, held, 10000}, pack, owned), expected) << held << " " << pack;
  }
}

class UseDialogs : public PlayedGame {
 protected:
  void LeaveRoomForFood(int64_t room) {
    const int64_t missing = Me().Max_Food() - Me().Food() - room;
    player.Give([=](sandbox::Player& account) { account.Grant({Goods::Food(missing)}); });
  }
  void PickFromBag(int sn) {
    if (!player.IsOpen(W::WINDOW_BAG)) player.Open(W::WINDOW_BAG);
    player.Click(fmt::format("Cell_{}", sn));
  }
  size_t Requests() { return player.Server().Requests<msg::CSItemUse>().size(); }
  // Tells the client of a resource boost made `since` ms before now that ends `until` ms after.
  msg::DHumanBuff PushBoost(int id, int64_t since, int64_t until) {
    msg::DHumanBuff boost;
    boost.setId(id);
    boost.setType(ItemModel::kResourceBoostType);
    boost.setSn(kBoost);
    const int64_t now = int64_t{PlayerInfoModel::Instance().CurrentTimestamp()} * 1000;
    boost.setCreateTime(now - since);
    boost.setExpireTime(now + until);
    msg::SCHumanBuffUpdate update;
    update.addAdd(boost);
    player.Push(update);
    player.Settle();
    return boost;
  }
};

TEST_F(UseDialogs, FoodPacksFillTheStoreAndWarnBeforeWastingAny) {
  LeaveRoomForFood(2500);
  const int packs = Owned(kFoodBasket);
  const auto choose_too_many = [&] {
    EXPECT_EQ(player.TextOf("Rect_Num"), "2");
    EXPECT_FALSE(player.Sees("Text_Prompt"));
    player.Hold("AddButton", 1);
    EXPECT_EQ(player.TextOf("Rect_Num"), "3");
    EXPECT_TRUE(player.Sees("Text_Prompt"));
    player.Click("GameButton_Use");
    EXPECT_TRUE(player.SeesText("hold 500 more"));
  };
  PickFromBag(kFoodBasket);
  choose_too_many();
  player.Click("text=Cancel");
  EXPECT_EQ(Requests(), 0);

  choose_too_many();
  player.Click("text=Use Anyway");
  EXPECT_EQ(Owned(kFoodBasket), packs - 3);
  EXPECT_GE(Me().Food(), Me().Max_Food());
  EXPECT_FALSE(player.IsOpen(W::Window_BagUseItem1) || player.IsOpen(W::Window_BagUseItem2));
}

TEST_F(UseDialogs, PouchesAreCountedUpToThoseOwned) {
  const int pouches = Owned(kOrbPouch);
  const int orbs = TalentOrbCount();
  PickFromBag(kOrbPouch);
  player.Click("DelButton");
  EXPECT_EQ(player.TextOf("Rect_Num"), "1");
  player.Hold("AddButton", 3);
  EXPECT_EQ(player.TextOf("Text_TokenNum"), fmt::format("X{}", orbs + pouches * 10));
  player.Click("GameButton_Use");
  EXPECT_EQ(TalentOrbCount(), orbs + pouches * 10);
  EXPECT_FALSE(player.Sees(fmt::format("Cell_{}", kOrbPouch)));
}

// Food beyond the store, as rewards leave it, is shown as held: the bar is full, not shortened.
TEST_F(UseDialogs, AnOverfullStoreShowsAllItHolds) {
  player.Give([](sandbox::Player& account) {
    account.Grant({Goods::Food(Me().Max_Food() - Me().Food() + 700'000)});
  });
  for (const auto& [window, sn] : {std::pair{W::Window_BagUseItem1, kFoodBasket},
                                   std::pair{W::Window_BagUseItem3, kHarvestBell}}) {
    SCOPED_TRACE(window);
    player.Open(window, UseItemParam{sn});
    EXPECT_EQ(player.TextOf("Text_TokenNum"), NumHelper::ToNumberString(Me().Food()));
    EXPECT_EQ(player.Find<Slider>("Slider_SliderToken")->Value(), 1);
    player.Click("Rect_Top/GameButton_Close");
  }
}

// Food beyond the store, as rewards leave it, is not this use's loss: the warning names the gain.
TEST_F(UseDialogs, AnOverfullStoreWarnsOfWhatThisUseWouldWaste) {
  player.Give([](sandbox::Player& account) {
    account.Grant({Goods::Food(Me().Max_Food() - Me().Food() + 255'406)});
  });
  const int64_t pack = ConfItem::Get(kFoodBasket)->addNum;
  PickFromBag(kFoodBasket);
  player.Click("GameButton_Use");
  EXPECT_TRUE(player.SeesText(fmt::format("hold {} more", NumHelper::ToNumberString(pack))));
  EXPECT_FALSE(player.SeesText("255"));
}

TEST_F(UseDialogs, TheWarningCountsTheAdvancedFarmThatTheDialogShows) {
  const int64_t plain = *ProductionOf(*ConfItem::Get(kHarvestBell));
  LeaveRoomForFood(plain);
  const auto advanced = ConfBuilding::FindFirst([&](const ConfBuilding& row) {
    return row.sn / 100 == static_cast<int>(eBuildingType::AdvancedFarm) &&
           row.resource1PerHour * 2 > plain + 100;
  });
  player.Give([&](sandbox::Player& account) { PlaceBuilding(account, kFreeSlot, advanced->sn); });

  PickFromBag(kHarvestBell);
  EXPECT_TRUE(player.SeesText("Gives " + InEnglish(advanced->resource1PerHour * 2) + " food"));
  player.Click("GameButton_Use");
  EXPECT_TRUE(
      player.SeesText("hold " + InEnglish(advanced->resource1PerHour * 2 - plain) + " more"));
  EXPECT_EQ(Requests(), 0);
}

// A scroll says what it does before the hero picker opens, and the picker's way out leads back
// to the bag, by Cancel as by the back key.
TEST_F(UseDialogs, AScrollExplainsItselfAndThePickerLeadsBackToTheBag) {
  constexpr int kTome = 4101;
  for (const bool by_back_key : {false, true}) {
    PickFromBag(kTome);
    EXPECT_TRUE(player.IsOpen(W::Window_TwiceNotarize));
    EXPECT_TRUE(player.SeesText("Tome of Mastery"));
    EXPECT_FALSE(player.IsOpen(W::WINDOW_HEROLIST));
    player.Click("Window_TwiceNotarize/GameButton_Notarize");
    player.WaitForWindow(W::WINDOW_HEROLIST);
    if (by_back_key) {
      player.Back();
    } else {
      player.Click("GameButton_Cancel");
    }
    player.WaitForWindow(W::WINDOW_BAG);
    EXPECT_FALSE(player.IsOpen(W::WINDOW_HEROLIST));
  }
}

// The grey button still answers a tap, with why the flask is kept.
TEST_F(UseDialogs, AFlaskIsKeptWhileEnergyIsFull) {
  PickFromBag(4001);
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Use")->IsButtonEnable);
  player.Click("GameButton_Use");
  EXPECT_TRUE(player.SeesText("Your world energy is full."));
  EXPECT_TRUE(player.IsOpen(W::Window_AddItem));
  EXPECT_EQ(Requests(), 0);
}

// Another energy's flask waits for its energy to fall below the top as well, and the mine war's
// is used on one of its teams there: from the bag neither can be used.
TEST_F(UseDialogs, OnlyAFlaskThatCanFillSomethingHereIsLit) {
  constexpr int kRaidFlask = 4002, kMineFlask = 4004;
  player.Give([](sandbox::Player& account) {
    account.Grant({Goods::Item(kRaidFlask, 2), Goods::Item(kMineFlask, 2)});
    account.Human().setRaidEnergy(ConfigExtend::GetInteger("INIT_TOKEN_PVP_PRE"));
  });
  const auto lit = [&](int flask, std::string_view why = {}) {
    PickFromBag(flask);
    const bool enabled = player.Find<GameButton>("GameButton_Use")->IsButtonEnable;
    player.Click("GameButton_Use");
    if (!why.empty()) EXPECT_TRUE(player.SeesText(why)) << flask;
    player.Wait(4);  // The tip fades.
    WindowManager::HideWindow(W::Window_AddItem);
    return enabled;
  };
  EXPECT_FALSE(lit(kRaidFlask, "Your raid energy is full."));
  EXPECT_FALSE(lit(kMineFlask, "used on a mine team in the Mine War window"));
  EXPECT_EQ(Requests(), 0);

  player.Give([](sandbox::Player& account) { account.Human().setRaidEnergy(0); });
  EXPECT_TRUE(lit(kRaidFlask));
  EXPECT_EQ(Requests(), 1);
  EXPECT_EQ(Me().RaidEnergy(), Me().Max_RaidEnergy());
}

// A flask used from the bag is confirmed as from its refill window: the energy it gave beside the
// energy's token, whether it was used at once or after the question a running boost asks.
TEST_F(UseDialogs, AFlaskUsedFromTheBagSaysWhatItGave) {
  constexpr int kFlask = 4001;
  player.Give([](sandbox::Player& account) { account.Grant({Goods::Item(kFlask, 2)}); });
  for (const bool boosted : {false, true}) {
    SCOPED_TRACE(boosted);
    player.Wait(4);  // The toasts of the round before are gone.
    player.Give([](sandbox::Player& account) { account.Human().setPveEnergy(12); });
    if (boosted) PushBoost(79, 0, std::chrono::milliseconds(std::chrono::hours(1)).count());
    const int most = Me().Max_PveEnergy();
    ASSERT_GT(most, 12);

    PickFromBag(kFlask);
    player.Click("GameButton_Use");
    if (boosted) player.Click("text=Use");
    player.Settle();
    EXPECT_FALSE(player.IsOpen(W::Window_AddItem));
    EXPECT_TRUE(player.SeesText(fmt::format("+{}", most - 12)));
    const auto icon = player.Find<Image>("Window_DriftItemMessage/Image_Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetSprite(), Icons().GetIconSprite(IconType::Token, "icon_token_pve"));
    EXPECT_EQ(Me().PveEnergy(), most);
  }
}

// What was used is gone from the bag at once, and stays gone when the bag and the game open again.
TEST_F(UseDialogs, AFlaskUsedFromTheBagLeavesOneFewer) {
  constexpr int kFlask = 4001;
  player.Give([](sandbox::Player& account) {
    account.Grant({Goods::Item(kFlask, 3)});
    account.Human().setPveEnergy(1);
  });
  const int before = Owned(kFlask);
  ASSERT_GE(before, 3);
  PickFromBag(kFlask);
  player.Click("GameButton_Use");
  player.Settle();
  const std::string fewer = NumHelper::ToNumberString(before - 1);
  EXPECT_EQ(Owned(kFlask), before - 1);
  EXPECT_EQ(player.TextOf(fmt::format("Cell_{}/Text_Count", kFlask)), fewer);

  WindowManager::HideWindow(W::WINDOW_BAG);
  PickFromBag(kFlask);
  EXPECT_EQ(player.TextOf(fmt::format("Cell_{}/Text_Count", kFlask)), fewer);
  EXPECT_TRUE(player.SeesText("x" + fewer));

  player.Restart();
  EXPECT_EQ(Owned(kFlask), before - 1);
}

// A flask that fills the last few points is spent as one that fills many: the server takes one
// for each use that gives energy, and the bag counts it at once.
TEST_F(UseDialogs, AFlaskThatFillsTheLastPointsIsSpentToo) {
  constexpr int kFlask = 4001;
  player.Give([](sandbox::Player& account) { account.Grant({Goods::Item(kFlask, 2)}); });
  for (const int short_by : {2, 7}) {
    SCOPED_TRACE(short_by);
    const int most = Me().Max_PveEnergy();
    player.Give([&](sandbox::Player& account) { account.Human().setPveEnergy(most - short_by); });
    const int before = Owned(kFlask);
    PickFromBag(kFlask);
    player.Click("GameButton_Use");
    player.Settle();
    EXPECT_EQ(Me().PveEnergy(), most);
    EXPECT_EQ(Owned(kFlask), before - 1);
    EXPECT_EQ(player.TextOf(fmt::format("Cell_{}/Text_Count", kFlask)),
              NumHelper::ToNumberString(before - 1));
    int64_t kept = 0;
    player.Give(
        [&](sandbox::Player& account) { kept = account.Count(sandbox::Kind::kItem, kFlask); });
    EXPECT_EQ(kept, before - 1);
  }
}

TEST_F(UseDialogs, ABoostAsksBeforeItIsReplacedAndShowsUntilItRunsOut) {
  const int horns = Owned(kBoost);
  for (const char* answer : {"", "text=Keep", "text=Use"}) {
    PickFromBag(kBoost);
    player.Click("GameButton_Use");
    if (*answer != 0) player.Click(answer);
  }
  EXPECT_EQ(Owned(kBoost), horns - 2);

  player.Back();
  player.Wait(2);
  EXPECT_THAT(player.TextOf("Text_ResAddTime"), testing::StartsWith("59m"));
  player.Server().MoveClock(std::chrono::hours(1));
  player.WaitUntil([&] { return !player.Sees("Rect_AddResItem"); }, "the badge to go", 30);
}

TEST_F(UseDialogs, ABoostOfHoursReadsWellInItsTip) {
  PushBoost(77, 0, std::chrono::milliseconds(std::chrono::hours(3)).count());
  player.Click("Rect_AddResItem");
  const std::string tip = player.TextOf("CommonTips/Text_Info");
  EXPECT_THAT(tip, testing::HasSubstr("for another 3h 00m."));
}

// The bar is the share of whole seconds left of the boost's whole length, cut to seconds.
TEST_F(UseDialogs, TheBoostBarMeasuresTheBoostInWholeSeconds) {
  const msg::DHumanBuff boost = PushBoost(78, 1, 2998);  // 2.999 s in all

  MainUI_AddResItem badge(player.Find("Rect_AddResItem"));
  badge.InitData(MainUI_AddResItem::kAnyLevel);
  const int64_t left = SecondsLeft(boost);
  ASSERT_GE(left, 1);
  EXPECT_FLOAT_EQ(player.Find<Slider>("Slider_AddResItem")->Value(), static_cast<float>(left) / 2);
}

}  // namespace
