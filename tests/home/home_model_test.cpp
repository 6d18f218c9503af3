/*
 * Plays the city's building rules, mostly against a sandbox server: buying, upgrading, converting,
 * collecting, relocating and logging out. A test sends a request through the client's models, then
 * calls player.Settle() before reading the outcome, since the answer has to reach the models
 * first. player.Give() changes the account on the server's side, while some tests write a record's
 * fields directly to fix exact times and stocks. The models are singletons, so expected slots and
 * levels rest on the city that a played game starts with.
 */
#include "home/model/home_model.h"

#include <gmock/gmock.h>

#include "config/tables/conf_building.h"
#include "config/tables/conf_recharge_package.h"
#include "core/session_reset.h"
#include "home/model/build_queue_model.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_grid_lock_model.h"
#include "home/model/watchtower_model.h"
#include "hotupdate/expose.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/exchange.pb.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/rules/store.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

using enum eBuildingType;

// These slots describe the starting city: farms stand on 1005 and 1006, 1013 is free to build on,
// and a purchase on 1040 is refused. The farm on 1005 starts at level 5 and can be converted; the
// one on 1006 cannot.
constexpr int kBigFarmSlot = 1005;
constexpr int kSmallFarmSlot = 1006;
constexpr int kEmptyField = 1013;
constexpr int kLockedSlot = 1040;

HomeModel& Home() { return HomeModel::Instance(); }
PlayerModel& Me() { return PlayerModel::Instance(); }

class HomeCity : public PlayedGame {
 protected:
  // Price, id and end time all come from the record passed in, so it must already carry the
  // running timer: settle the request that started the job before calling this.
  void FinishWithGems(const HomeBuildingData& building) {
    BuildQueueModel::JumpCD(building.JumpCDGem(), building.buildingId, building.timerEndTime);
    player.Settle();
  }
  // Takes the first conversion target of rank 1 for a Farm and of rank 2 for another type, then
  // ends the conversion's timer with gems. Called twice on a farm's slot, it goes to AdvancedFarm
  // and back to the very same Farm.
  void ConvertOnSlot(int slot) {
    const BuildingRecord building = Home().GetBuildingByGId(slot);
    const int rank = building->buildingType == Farm ? 1 : 2;
    Home().CSConvertBuilding(building->buildingId,
                             Home().GetConvertBuildings(building->buildingType, rank).at(0));
    player.Settle();
    FinishWithGems(*building);
  }
};

TEST_F(HomeCity, ABuildingIsPaidForAndFinishesByTheServersClock) {
  const Ptr<const ConfBuilding> farm = HomeModel::GetFirstConfig(Farm);
  const int64_t iron = Me().Mineral();
  // Both purchases go out before a single settle. The iron may fall by one upgradeCost only, so
  // the refused purchase must cost nothing.
  Home().CSBuyBuilding(farm->sn, kLockedSlot);
  Home().CSBuyBuilding(farm->sn, kEmptyField);
  player.Settle();
  EXPECT_FALSE(Home().HasBuilding(kLockedSlot));
  EXPECT_EQ(Me().Mineral(), iron - farm->upgradeCost);
  const BuildingRecord built = Home().GetBuildingByGId(kEmptyField);
  ASSERT_TRUE(built);
  EXPECT_EQ(built->State, eBuildingState::Construct);
  EXPECT_FALSE(BuildQueueModel::Instance().IsIdle());

  // The extra second carries the clock past the timer's end. The handle fetched during
  // construction is read again afterwards, so the model has to update that record in place.
  player.Wait(farm->upgradeTime + 1);
  EXPECT_FALSE(built->IsBusy());
  EXPECT_EQ(built->level, 1);
}

// A bought VIP pass brings the second builder at once and over a restart; with both at work the
// question says so and offers no VIP.
TEST_F(HomeCity, TheVipPassBringsASecondBuilder) {
  constexpr int kVipPass = 201;
  player.Give([](sandbox::Player& account) {
    account.Grant({sandbox::Goods::Iron(1'000'000), sandbox::Goods::Food(1'000'000)});
  });
  const BuildingRecord farm = Home().GetBuildingByGId(kBigFarmSlot);
  const BuildingRecord small_farm = Home().GetBuildingByGId(kSmallFarmSlot);
  // The stronghold occupies the one builder, so the farm's request after it must open the queue
  // window.
  Home().CSUpgradeBuilding(Home().StrongholdData()->buildingId);
  player.Settle();
  Home().CSUpgradeBuilding(farm->buildingId);
  player.Settle();
  ASSERT_TRUE(WindowManager::IsOpen(WindowType::Window_BuildQueueNotEnough));
  WindowManager::HideWindow(WindowType::Window_BuildQueueNotEnough);

  player.Give([](sandbox::Player& account) {
    sandbox::Deliver(account, *ConfRechargePackage::Get(kVipPass));
  });
  player.Wait(1.5);
  Home().CSUpgradeBuilding(farm->buildingId);
  player.Settle();
  EXPECT_FALSE(WindowManager::IsOpen(WindowType::Window_BuildQueueNotEnough));
  EXPECT_EQ(farm->State, eBuildingState::Upgrade);

  player.Restart();
  // Looked up again by slot, because the records are loaded anew after a restart; the older
  // small_farm handle lends only its id below.
  EXPECT_EQ(Home().GetBuildingByGId(kBigFarmSlot)->State, eBuildingState::Upgrade);
  Home().CSUpgradeBuilding(small_farm->buildingId);
  player.Settle();
  EXPECT_FALSE(WindowManager::IsOpen(WindowType::Window_BuildQueueNotEnough));
  EXPECT_TRUE(WindowManager::IsOpen(WindowType::Window_TokTwiceNotarize));
  WindowManager::HideWindow(WindowType::Window_TokTwiceNotarize);

  // Its job finished, the second builder takes the next one.
  const int level = Home().GetBuildingByGId(kBigFarmSlot)->level;
  FinishWithGems(*Home().GetBuildingByGId(kBigFarmSlot));
  EXPECT_EQ(Home().GetBuildingByGId(kBigFarmSlot)->level, level + 1);
  Home().CSUpgradeBuilding(Home().GetBuildingByGId(kSmallFarmSlot)->buildingId);
  player.Settle();
  EXPECT_EQ(Home().GetBuildingByGId(kSmallFarmSlot)->State, eBuildingState::Upgrade);
  // The stronghold is still under way, which shows that the farm's finish freed the builder for
  // the small farm.
  EXPECT_EQ(Home().StrongholdData()->State, eBuildingState::Upgrade);
}

TEST_F(HomeCity, AnUpgradeSurvivesARestartAndOpensAnArea) {
  const int area = HomeGridLockModel::Instance().UnlockArea();
  Home().CSUpgradeBuilding(Home().StrongholdData()->buildingId);
  player.Settle();
  player.Restart();

  // The price falls while the timer runs, so it is read after the restart and immediately before
  // paying.
  const int64_t gems = Me().Gem() - Home().StrongholdData()->JumpCDGem();
  FinishWithGems(*Home().StrongholdData());
  EXPECT_EQ(Me().Gem(), gems);
  EXPECT_EQ(Home().StrongholdLevel(), 6);
  EXPECT_EQ(HomeGridLockModel::Instance().UnlockArea(), area + 1);
}

TEST_F(HomeCity, CollectingTakesWhatTheStorageHasRoomFor) {
  // Leaves room for exactly 200 food: with a maximum of 10,000 and 4,000 in hand, 5,800 are
  // granted and the total becomes 9,800.
  const int64_t missing = Me().Max_Food() - Me().Food() - 200;
  player.Give([=](sandbox::Player& account) { account.Grant({sandbox::Goods::Food(missing)}); });
  const BuildingRecord farm = Home().GetBuildingByGId(kBigFarmSlot);
  const int stock = farm->CurrentCollect();
  ASSERT_TRUE(farm->IsHarvest());
  Home().CSCollectBuilding(farm);
  player.Settle();
  EXPECT_TRUE(Me().IsFoodMax());
  // Only the 200 that fit leave the farm. The tolerance of 3 covers what is gathered while the
  // request settles, and the balloon stays away despite the remaining stock because a collect has
  // just happened.
  EXPECT_NEAR(farm->CurrentCollect(), stock - 200, 3);
  EXPECT_FALSE(farm->IsHarvest());

  // Only food is full, so the tower still gives its iron, and then makes the player wait.
  const WatchtowerModel& tower = WatchtowerModel::Instance();
  const int64_t iron = Me().Mineral() + tower.CurrentCollectIron();
  Home().CSCollectBuilding(tower.WatchtowerBuildingData());
  player.Settle();
  EXPECT_NEAR(Me().Mineral(), iron, 1);
  EXPECT_GT(tower.CurrentCollectFood(), 0);
  EXPECT_FALSE(tower.IsHarvest());
}

TEST_F(HomeCity, AConvertedBuildingComesBackWithItsLevel) {
  const BuildingRecord farm = Home().GetBuildingByGId(kBigFarmSlot);
  EXPECT_TRUE(Home().IsShowConvert(*farm));
  EXPECT_FALSE(Home().IsShowConvert(*Home().GetBuildingByGId(kSmallFarmSlot)));

  ConvertOnSlot(kBigFarmSlot);
  EXPECT_EQ(Home().GetBuildingByGId(kBigFarmSlot)->buildingType, AdvancedFarm);
  ConvertOnSlot(kBigFarmSlot);
  // Converting back brings the stored Farm out of the backup with its old id and level, and the
  // AdvancedFarm takes its place there.
  EXPECT_EQ(Home().GetBuildingByGId(kBigFarmSlot)->buildingId, farm->buildingId);
  EXPECT_EQ(Home().GetBuildingByGId(kBigFarmSlot)->level, 5);
  EXPECT_EQ(Home().GetBackupBuildingCount(AdvancedFarm), 1);

  // Both arguments are building ids, not slots; the second names the building whose place is
  // wanted.
  Home().CSBuildingRelocate(farm->buildingId, Home().GetBuildingByGId(kSmallFarmSlot)->buildingId);
  player.Settle();
  EXPECT_EQ(Home().GetBuildingByGId(kSmallFarmSlot)->buildingId, farm->buildingId);
}

TEST_F(HomeCity, AMovedBuildingFreesItsSlotAndOldStockNeverGoesNegative) {
  const BuildingRecord farm = Home().GetBuildingByGId(kBigFarmSlot);
  msg::DCommonBuilding moved;
  moved.setBuildingId(farm->buildingId);
  moved.setConfId(farm->config->sn);
  moved.setId(kEmptyField);
  // The message goes straight into the model without a server. A known id under a new slot must
  // move the existing record and empty the old slot.
  Home().SetBuilding(moved);
  EXPECT_FALSE(Home().HasBuilding(kBigFarmSlot));

  // 720 hours are 2,592,000 seconds. Multiplied by an hourly rate of 829 or more, that exceeds a
  // 32-bit int, so the stock has to be computed in a wider type or it would turn negative.
  constexpr int kHoursAway = 24 * 30;
  farm->SetResource(0);
  farm->resReapTime -= kHoursAway * 3600;
  EXPECT_EQ(farm->CurrentCollect(), kHoursAway * farm->config->resource1PerHour);
}

TEST_F(HomeCity, ALogoutLeavesNothingOfTheCityToTheNextAccount) {
  ConvertOnSlot(kBigFarmSlot);
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Iron(100'000)}); });
  const int stronghold = Home().StrongholdData()->buildingId;
  Home().CSUpgradeBuilding(stronghold);
  player.Settle();
  BuildingTipModel& tips = BuildingTipModel::Instance();
  tips.SetFunctionTime(stronghold, 10, 30, 60, "", nullptr);
  tips.SetFunctionBalloon(stronghold, true);
  // These asserts prove that there is a backup, a timer and a busy builder to lose; without them
  // the checks after the reset could pass on an empty city.
  ASSERT_EQ(Home().GetBackupBuildingCount(Farm), 1);
  ASSERT_TRUE(tips.GetBuildingTimeData(stronghold));
  ASSERT_FALSE(BuildQueueModel::Instance().IsIdle());

  SessionReset::Run();
  EXPECT_THAT(Home().GetBuildings(), testing::IsEmpty());
  EXPECT_EQ(Home().GetBackupBuildingCount(Farm), 0);
  // With no stronghold left, the level falls back to 1, not 0.
  EXPECT_EQ(Home().StrongholdLevel(), 1);
  EXPECT_TRUE(BuildQueueModel::Instance().IsIdle());
  EXPECT_EQ(BuildQueueModel::Instance().freeQueue.buildingId, 0);
  EXPECT_FALSE(tips.GetBuildingTimeData(stronghold));
  EXPECT_FALSE(tips.IsBusyFunction(stronghold));
  EXPECT_FALSE(tips.IsBalloon(stronghold));
  EXPECT_FALSE(WatchtowerModel::Instance().WatchtowerBuildingData());
}

TEST_F(HomeCity, ScriptsAskTheStrongholdsLevelAndPayWithItems) {
  // Calls by exported name, as a script does, so the registration is tested along with the
  // function.
  const auto call = [](const char* name, const ScriptValue::List& args = {}) {
    return Service<ScriptExports>().functions.at(name)(args);
  };
  EXPECT_EQ(call("HomeModel.StrongholdLevel").Integer(), 5);

  constexpr int kIronPack = 4211;
  player.Give(
      [](sandbox::Player& account) { account.Grant({sandbox::Goods::Item(kIronPack, 2)}); });
  const BuildingRecord farm = Home().GetBuildingByGId(kBigFarmSlot);
  ScriptValue::Table pack;
  pack.Set("sn", ToScript(kIronPack));
  pack.Set("count", ToScript(2));
  ScriptValue::Table params{.items = {ToScript(farm->buildingId)}};
  ScriptValue::Table items{.items = {ScriptValue::OfTable(std::move(pack))}};
  call("HomeModel.CSExchangeFunc",
       {ToScript(ExchangeFunc::kUpgradeBuilding), ScriptValue::OfTable(std::move(params)),
        ScriptValue::OfTable(std::move(items))});
  player.Settle();
  const auto sent = player.Server().Requests<msg::CSExchangeFunc>();
  ASSERT_EQ(sent.size(), 1u);
  // Two packs of one kind travel as a single entry with a count of 2.
  ASSERT_EQ(sent[0].getUseItems().size(), 1);
  EXPECT_EQ(sent[0].getUseItems()[0].getCount(), 2);
  EXPECT_TRUE(farm->IsBusy());
}

TEST_F(HomeCity, AFarmGathersByTheHourAndItsBalloonWaitsAfterACollect) {
  const BuildingRecord farm = Home().GetBuildingByGId(kBigFarmSlot);
  const int rate = farm->config->resource1PerHour;
  const int capacity = farm->MaxStoredResource();
  const int now = PlayerInfoModel::Instance().CurrentTimestamp();
  farm->collected = 50;
  farm->resReapTime = now - 100;
  // The share of an hour is rounded down: at a rate of 1,000, 100 seconds add 27, which makes 77.
  EXPECT_EQ(farm->CurrentCollect(), 50 + rate * 100 / 3600);

  // A tenth of the store is worth a balloon, though not within 20 seconds of a collect.
  farm->resReapTime = now;
  // Each case holds the stock, the seconds since the last collect and whether a balloon shows.
  // Reaping was set to now, so nothing is added to the stock. Exactly 20 seconds still hides the
  // balloon and 21 shows it, while a twentieth of the store stays too little even after a minute.
  const std::tuple<int, int, bool> cases[] = {
      {capacity * 15 / 100, 20, false},
      {capacity * 15 / 100, 21, true},
      {capacity * 5 / 100, 60, false},
  };
  for (const auto& [stock, since_collect, shows] : cases) {
    farm->collected = stock;
    farm->resClickReapTime = now - since_collect;
    EXPECT_EQ(farm->IsHarvest(), shows) << stock << " after " << since_collect << " s";
  }
  farm->collected = capacity;
  EXPECT_TRUE(farm->IsResFull());

  // Five icons for a trickle, ten for a full store.
  EXPECT_EQ(Harvest::Of(eHarvestType::Food, capacity, 1, capacity).iconCount, 10);
  // Halfway between five and ten is 7.5; the expected count is the whole number below.
  EXPECT_EQ(Harvest::Of(eHarvestType::Food, capacity / 2, 1, capacity).iconCount, 7);
  EXPECT_EQ(Harvest::Of(eHarvestType::Food, 1, 1, capacity).iconCount, 5);
}

// The arguments are base price, seconds left and total seconds: 100 * 30 / 120 gives 25. One
// second of 7,200 would come to nothing and a passed timer to less than nothing, so both are
// raised to 1. A total of 0 must also give 1, without a division.
TEST(HomeBuildingData, SkippingCostsAShareOfTheBaseAndAtLeastOneGem) {
  EXPECT_EQ(HomeBuildingData::SkipPrice(100, 30, 120), 25);
  EXPECT_EQ(HomeBuildingData::SkipPrice(100, 1, 7200), 1);
  EXPECT_EQ(HomeBuildingData::SkipPrice(100, -5, 120), 1);
  EXPECT_EQ(HomeBuildingData::SkipPrice(100, 30, 0), 1);
}

}  // namespace
