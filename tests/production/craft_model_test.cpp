/*
 * Checks how the client keeps track of a building's research and production, in two ways. The
 * ForgeModel tests hand server messages straight to the model, over a small formula table and a
 * clock they set themselves, so that times and prices can be worked out by hand. The Forging tests
 * send real requests to the sandbox server and let game time pass, then compare the model with the
 * player's food and items. Both work on the one shared CraftModel, and a building's snapshot has
 * to be in it before its times can be read.
 */
#include "production/model/craft_model.h"

#include <gmock/gmock.h>

#include "config/tables/conf_craft_formula.h"
#include "core/session_reset.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_model.h"
#include "items/model/item_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "production/model/craft_data.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/production.pb.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t kStart = 1'736'942'400'000;  // In milliseconds.
constexpr int kForgeId = 7;
constexpr int kOtherForgeId = 8;

// Keeps the order of the list, so the ElementsAre checks below cover the order of the formulas as
// well as the choice.
std::vector<int> Sns(const CraftModel::Formulas& formulas) {
  std::vector<int> sns;
  for (const auto& row : formulas) sns.push_back(row->sn);
  return sns;
}

// An idle building: nothing researched, nothing in production and no items waiting. Each test then
// sets just the fields it is about.
msg::SCBuildingCraft Snapshot(int building_id) {
  msg::SCBuildingCraft snapshot;
  snapshot.mutableBuilding().setBuildingId(building_id);
  snapshot.mutableBuilding().setId(building_id);
  snapshot.mutableBuilding().setConfId(502);
  snapshot.mutableBuilding().setTypeId(5);
  snapshot.mutableBuilding().setStatus(0);
  snapshot.setResearchId(0);
  snapshot.setResearchLeftTime(0);
  snapshot.setItemId(0);
  snapshot.setItemCnt(0);
  snapshot.setLeftTime(0);
  snapshot.setBuildId(0);
  return snapshot;
}

class ForgeModel : public testing::Test {
 protected:
  void SetUp() override {
    // Formula 2 belongs to another class and must stay out of the lists for class 5. Levels 5 to 8
    // are left empty, so the top level, 9, lies out of reach of a low building.
    SetRows<ConfCraftFormula>(
        "sn,buildingClass,craftLevel,craftItem,researchCostTime,researchSkipCost,produceCostTime,"
        "produceSkipCost\n"
        "1,5,1,601,300,30,100,10\n"
        "2,19,1,602,60,5,60,5\n"
        "3,5,2,602,60,5,60,5\n"
        "4,5,1,603,60,5,60,5\n"
        "5,5,9,604,60,5,60,5\n"
        "6,5,9,605,60,5,60,5\n"
        "7,5,4,605,60,5,60,5\n");
    SetTime(0);
  }
  // The model outlives the test, so a snapshot left in it would let the next test find a building
  // it never loaded.
  void TearDown() override { CraftModel::Clear(); }

  // The server's time goes in as milliseconds, while Now() and the end times are in whole seconds.
  // Times are therefore compared as differences from Now().
  static void SetTime(int seconds) {
    PlayerInfoModel::Instance().LoadServerTime(kStart + int64_t{seconds} * 1000);
  }
  static int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }
  static CraftModel& Forge() { return CraftModel::Instance(); }
  // Dereferences the model's entry, so a snapshot for this building must have been handed over
  // first.
  static const BuildingTimeData& Times(int id = kForgeId) {
    return *Forge().GetBuildingTimeData(id);
  }
};

TEST_F(ForgeModel, ListsTheClassUpToTwoLevelsAboveTheBuildingAndPreviewsTheTop) {
  // Level 1 reaches up to level 3, which gives 1, 4 and 3. Formula 7 of level 4 is left out, and 5
  // is added as the preview of level 9, without 6 of the same level.
  EXPECT_THAT(Sns(Forge().GetConfCraftFormulas(1, 5)), ElementsAre(1, 4, 3, 5));
  EXPECT_TRUE(Forge().HasPreviewRow(1, 5));
  EXPECT_THAT(Sns(Forge().GetConfCraftFormulas(2, 5)), ElementsAre(1, 4, 3, 7, 5));
  // Level 7 reaches 7 + 2 = 9, the top, so both formulas of level 9 are listed in their own right
  // and no preview row is needed.
  EXPECT_THAT(Sns(Forge().GetConfCraftFormulas(7, 5)), ElementsAre(1, 4, 3, 5, 6, 7));
  EXPECT_FALSE(Forge().HasPreviewRow(7, 5));
  EXPECT_EQ(Forge().GetCraftMaxLevel(5), 9);
  EXPECT_EQ(Forge().GetCraftMaxLevel(18), 0);
  EXPECT_THAT(Forge().GetConfCraftFormulas(3, 18), IsEmpty());
}

TEST_F(ForgeModel, TimesAQueueByTheUnitsThatAreLeft) {
  struct Case {
    int64_t left_ms;
    int end;
    int total;
  };
  // A unit takes 100 s and a unit begun counts whole: 250 s left means 3 units and a span of 300,
  // so the start lies 50 s in the past. Exactly 200 s stays at 2 units, and half a second rounds
  // down to an end of now but still spans one unit.
  for (const Case& each : {Case{250'000, 250, 300}, Case{200'000, 200, 200}, Case{40'000, 40, 100},
                           Case{500, 0, 100}}) {
    msg::SCBuildingCraft snapshot = Snapshot(kForgeId);
    snapshot.setBuildId(1);
    snapshot.setLeftTime(each.left_ms);
    Forge().SCBuildingCraft(snapshot);
    EXPECT_EQ(Times().endTime - Now(), each.end) << each.left_ms;
    EXPECT_EQ(Times().endTime - Times().startTime, each.total) << each.left_ms;
  }
}

TEST_F(ForgeModel, TheGemPriceFallsWithTheTimeLeftAndIsRoundedUp) {
  msg::SCBuildingCraft snapshot = Snapshot(kForgeId);
  snapshot.setBuildId(1);
  snapshot.setLeftTime(300'000);
  Forge().SCBuildingCraft(snapshot);
  EXPECT_EQ(Forge().GetBuildingSkipCost(kForgeId), 30);
  SetTime(150);
  // The prices fit 10 gems for each unit still to come, scaled by the time left over the whole 300
  // s and rounded up. Here 2 units give 20 * 150 / 300 = 10; with 40 s left, 1 unit gives 10 * 40
  // / 300 = 1.33, so 2.
  EXPECT_EQ(Forge().GetBuildingSkipCost(kForgeId), 10);
  SetTime(260);
  EXPECT_EQ(Forge().GetBuildingSkipCost(kForgeId), 2);
  SetTime(300);
  EXPECT_EQ(Forge().GetBuildingSkipCost(kForgeId), 0);

  // A second building keeps the research apart from the queue above. Half of the 300 s is left, so
  // half of the 30 gems is due, counted from the moment the snapshot arrives and not from the
  // start of the test.
  msg::SCBuildingCraft research = Snapshot(kOtherForgeId);
  research.setResearchId(1);
  research.setResearchLeftTime(150'000);
  Forge().SCBuildingCraft(research);
  EXPECT_EQ(Forge().GetBuildingSkipCost(kOtherForgeId), 15);
  EXPECT_EQ(Forge().GetBuildingSkipCost(99), 0);
}

TEST_F(ForgeModel, PushesNeedTheSnapshotAndRetimeIt) {
  msg::SCBuildingTimer timer;
  timer.setId(kForgeId);
  timer.setLeftTime(90'000);
  timer.setType(2);
  timer.setBuildId(1);
  // No snapshot has arrived for this building, so the push is dropped and creates no entry. The
  // same message is taken once the snapshot is there.
  Forge().SCBuildingTimer(timer);
  EXPECT_FALSE(Forge().GetBuildingCraft(kForgeId));

  Forge().SCBuildingCraft(Snapshot(kForgeId));
  EXPECT_EQ(Times().endTime, Now());
  Forge().SCBuildingTimer(timer);
  EXPECT_EQ(Forge().GetBuildingCraft(kForgeId)->getBuildId(), 1);
  EXPECT_EQ(Times().endTime - Now(), 90);
  EXPECT_TRUE(BuildingTipModel::Instance().IsBusyFunction(kForgeId));

  // A timer of another type only retimes what the snapshot holds.
  SetTime(30);
  timer.setType(3);
  timer.setLeftTime(1);
  Forge().SCBuildingTimer(timer);
  EXPECT_EQ(Forge().GetBuildingCraft(kForgeId)->getLeftTime(), 90'000);
  // The 90 s held in the snapshot are counted anew from the present clock, so the end moves from
  // second 90 to second 120. The 1 ms in the message is not used.
  EXPECT_EQ(Times().endTime - Now(), 90);
}

TEST_F(ForgeModel, TellsWhatABuildingIsBusyWith) {
  msg::SCBuildingCraft snapshot = Snapshot(kForgeId);
  snapshot.setResearchId(3);
  snapshot.setResearchLeftTime(0);
  snapshot.setBuildId(1);
  snapshot.setLeftTime(0);
  snapshot.setItemCnt(2);
  // GetCraftingIndex is given no level, so the list for level 2 is asked for first. That list is
  // 1, 4, 3, 7, 5, and the expected index 2 is the place of formula 3, the one under research, not
  // of formula 1 in production.
  Forge().GetConfCraftFormulas(2, 5);
  Forge().SCBuildingCraft(snapshot);
  EXPECT_EQ(Forge().GetCraftingIndex(kForgeId), 2);
  EXPECT_TRUE(Forge().IsWorking(kForgeId, 1));
  EXPECT_TRUE(Forge().IsWorking(kForgeId, 4));
  EXPECT_FALSE(Forge().IsWorking(99, 4));
  EXPECT_TRUE(BuildingTipModel::Instance().IsBalloon(kForgeId));
  EXPECT_EQ(Forge().GetBuildingSkipCost(kForgeId), 0);
  EXPECT_EQ(Forge().GetCraftItemIcon(99), "xxx");
}

using Forging = PlayedGame;

int ForgeId() { return HomeModel::Instance().GetBuildings(eBuildingType::Forge).at(0)->buildingId; }

// Takes a formula from unknown to ready for production, which the queue tests need first. The
// extra second carries the wait past the end of the research.
void Research(Driver& player, int sn) {
  CraftModel::CSCraftResearchItem(ForgeId(), sn);
  player.Settle();
  player.Wait(ConfCraftFormula::Get(sn)->researchCostTime + 1);
  player.Settle();
  CraftModel::Instance().CSCraftCollect(ForgeId());
  player.Settle();
}

TEST_F(Forging, AResearchRunsOutAndIsCollected) {
  const int64_t food = PlayerModel::Instance().Food();
  CraftModel::CSCraftResearchItem(ForgeId(), 1);
  player.Settle();
  const auto snapshot = CraftModel::Instance().GetBuildingCraft(ForgeId());
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->getResearchId(), 1);
  EXPECT_TRUE(CraftModel::Instance().IsResearching(1));
  EXPECT_EQ(PlayerModel::Instance().Food(), food - ConfCraftFormula::Get(1)->researchCost);

  player.Wait(61);
  player.WaitFor<msg::SCCraftResearchComplete>();
  EXPECT_TRUE(BuildingTipModel::Instance().IsBalloon(ForgeId()));
  CraftModel::Instance().CSCraftCollect(ForgeId());
  player.WaitForWindow(WindowType::Window_BuildCraftResearchDone);
  EXPECT_TRUE(CraftModel::Instance().IsResearchComplete(ForgeId(), 1));
  EXPECT_FALSE(CraftModel::Instance().IsResearching(1));
  EXPECT_EQ(CraftModel::Instance().GetBuildingCraft(ForgeId())->getResearchId(), 0);
}

TEST_F(Forging, AQueueYieldsItemsOneByOneUntilTheyAreCollected) {
  Research(player, 1);
  player.Give([](sandbox::Player& account) {
    account.Grant({sandbox::Goods::Item(101, 10), sandbox::Goods::Item(102, 10)});
  });
  const int sunleaf = ItemModel::Instance().GetNumByID(101);
  const int draughts = ItemModel::Instance().GetNumByID(601);
  CraftModel::CSCraftBuildItem(ForgeId(), 1);
  player.Settle();
  // The count is the new size of the whole queue, not an addition: CSCraftBuildItem has already
  // queued one unit. Three units at 2 sunleaf each explain the 6 taken below.
  CraftModel::CSCraftChangeCount(ForgeId(), 3);
  player.Settle();
  EXPECT_EQ(ItemModel::Instance().GetNumByID(101), sunleaf - 6);
  // Held by reference on purpose: the model updates this entry in place, so the same object reads
  // 90 s for three units here and 60 s once one of them is made.
  const auto& times = *CraftModel::Instance().GetBuildingTimeData(ForgeId());
  EXPECT_EQ(times.endTime - times.startTime, 90);

  player.Wait(31);
  player.Settle();
  const auto snapshot = CraftModel::Instance().GetBuildingCraft(ForgeId());
  EXPECT_EQ(snapshot->getItemCnt(), 1);
  EXPECT_EQ(times.endTime - times.startTime, 60);
  CraftModel::Instance().CSCraftCollect(ForgeId());
  player.WaitForWindow(WindowType::Window_BuildCraftDone);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(601), draughts + 1);
  EXPECT_EQ(snapshot->getBuildId(), 1);

  // Giving the queue back returns what the units still to come cost.
  CraftModel::CSCraftChangeCount(ForgeId(), 0);
  player.WaitFor<msg::SCCraftCancelBuild>();
  // The two units not yet made give back 2 sunleaf each, so of the 6 taken only the 2 in the
  // finished draught stay spent.
  EXPECT_EQ(ItemModel::Instance().GetNumByID(101), sunleaf - 2);
}

TEST_F(Forging, ChangingTheQueueReservesAndGivesBackUpToTheStorage) {
  Research(player, 1);
  const auto snapshot = CraftModel::Instance().GetBuildingCraft(ForgeId());
  auto data = std::make_shared<CraftData>();
  data->SetCraftData(snapshot, 2, ConfCraftFormula::Get(1));
  const int food = data->GetRemainTokenNum("Food");
  // A step of -1 sets aside the cost of one more unit, 200 food and 30 s; the +1 further down
  // gives one back.
  data->ChangeCraftData(-1);
  data->RefreshCraftTokenData();
  EXPECT_EQ(data->GetRemainTokenNum("Food"), food - 200);
  EXPECT_EQ(data->EndTime - data->StartTime, 30);

  player.Give([](sandbox::Player& account) {
    // Emptying the store before the grant makes the amount exact, 50 below the limit. Giving back
    // 200 would then overshoot by 150, so the result has to stop at the limit.
    account.Charge({sandbox::Goods::Food(account.Count(sandbox::Kind::kResource, sandbox::kFood))});
    account.Grant({sandbox::Goods::Food(PlayerModel::Instance().Max_Food() - 50)});
  });
  data = std::make_shared<CraftData>();
  data->SetCraftData(snapshot, 2, ConfCraftFormula::Get(1));
  EXPECT_FALSE(data->IsTokenMax());
  data->ChangeCraftData(+1);
  EXPECT_EQ(data->GetRemainTokenNum("Food"), PlayerModel::Instance().Max_Food());
  EXPECT_TRUE(data->IsTokenMax());
}

}  // namespace
