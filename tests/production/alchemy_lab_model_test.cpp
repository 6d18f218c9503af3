/*
 * Feeds server messages straight into the alchemy lab model and checks the timers, lists and craft
 * states it derives, with no window or server involved. Each test extends the same idle snapshot,
 * loads it with OnSCBuildingSmelter and then may push a further message for the same lab. Formulas
 * come from a small table set up beforehand, and the clock is loaded from a constant, so the
 * expected times can be worked out by hand. The model is a singleton, so it is cleared after each
 * test.
 */
#include "production/model/alchemy_lab_model.h"

#include <gmock/gmock.h>

#include "config/tables/conf_craft_formula.h"
#include "player/model/player_info_model.h"
#include "production/model/alchemy_lab_data.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/production.pb.h"
#include "tests/support/sample_tables.h"

namespace {

using testing::ElementsAre;

constexpr int64_t kStart = 1'736'942'400'000;  // In milliseconds.
constexpr int kLabId = 7;
constexpr int kA = 1;  // 20 s a unit
constexpr int kB = 2;  // 60 s a unit

// An idle lab with formulas 1 to 3 unlocked and 4 left locked. Tests append build ids and left
// times in pairs, because the two lists are matched by position.
msg::SCBuildingSmelter Snapshot() {
  msg::SCBuildingSmelter snapshot;
  snapshot.mutableBuilding().setBuildingId(kLabId);
  snapshot.mutableBuilding().setId(kLabId);
  snapshot.mutableBuilding().setConfId(1903);
  snapshot.mutableBuilding().setTypeId(19);
  snapshot.mutableBuilding().setStatus(0);
  snapshot.setResearchId(0);
  snapshot.setResearchLeftTime(0);
  for (const int sn : {kA, kB, 3}) snapshot.addUnlockIds(sn);
  return snapshot;
}

class AlchemyLabModelTest : public testing::Test {
 protected:
  void SetUp() override {
    // Craft level 5 puts formula 4 above the level 3 that StateOf assumes by default. The unit
    // times of 20 and 60 s are what the timer checks are computed from.
    SetRows<ConfCraftFormula>(
        "sn,buildingClass,craftLevel,researchCostTime,researchSkipCost,produceCostTime,"
        "produceSkipCost\n"
        "1,19,1,120,10,20,2\n"
        "2,19,1,120,10,60,5\n"
        "3,19,2,120,10,60,5\n"
        "4,19,5,120,10,60,5\n");
    PlayerInfoModel::Instance().LoadServerTime(kStart);
  }
  void TearDown() override { AlchemyLabModel::Clear(); }

  static AlchemyLabModel& Model() { return AlchemyLabModel::Instance(); }
  static int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }
  // The state is worked out by a throwaway AlchemyLabData from the lab as the model holds it at
  // that moment, so a snapshot has to be loaded first.
  static CraftState StateOf(int sn, int level = 3) {
    AlchemyLabData data;
    data.SetAlchemyLabData(Model().GetBuildingAlchemyLab(kLabId), level, ConfCraftFormula::Get(sn));
    return data.CraftState();
  }
};

TEST_F(AlchemyLabModelTest, TimesEachLineByItsOwnUnits) {
  msg::SCBuildingSmelter snapshot = Snapshot();
  // The two units of kA stand apart in the queue and still form one line: 30 + 45 = 75 s left.
  // Left times arrive in milliseconds, while the timers count seconds.
  for (const auto& [sn, left] :
       {std::pair{kA, 30'000}, std::pair{kB, 90'000}, std::pair{kA, 45'000}}) {
    snapshot.addBuildId(sn);
    snapshot.addLeftTime(left);
  }
  Model().OnSCBuildingSmelter(snapshot);
  const auto a = Model().GetBuildingTimeData(kA);
  const auto b = Model().GetBuildingTimeData(kB);
  EXPECT_EQ(a->endTime - Now(), 75);
  // 75 s left needs four units of 20 s, hence a span of 80. For kB, 90 s needs two units of 60 s,
  // hence 120.
  EXPECT_EQ(a->endTime - a->startTime, 80);
  EXPECT_EQ(b->endTime - Now(), 90);
  EXPECT_EQ(b->endTime - b->startTime, 120);
  EXPECT_EQ(StateOf(kA), CraftState::Crafting);
  EXPECT_EQ(StateOf(3), CraftState::Craft);
  EXPECT_EQ(StateOf(4), CraftState::Lock);
}

TEST_F(AlchemyLabModelTest, FinishedUnitsMoveToTheWaitingListAndLeaveWhenCollected) {
  msg::SCBuildingSmelter snapshot = Snapshot();
  // The first kA has no time left and is the finished unit; the other kA still has 45 s to run.
  for (const auto& [sn, left] : {std::pair{kA, 0}, std::pair{kB, 90'000}, std::pair{kA, 45'000}}) {
    snapshot.addBuildId(sn);
    snapshot.addLeftTime(left);
  }
  Model().OnSCBuildingSmelter(snapshot);
  msg::SCCraftAddItem added;
  added.setBuildingId(kLabId);
  added.setItemId(3001);
  added.setItemCount(1);
  added.setFormulaSn(kA);
  Model().SCCraftAddItem(added);
  // This object is read again after the collection below, so the model has to change it in place
  // for the later checks to hold.
  const auto lab = Model().GetBuildingAlchemyLab(kLabId);
  EXPECT_THAT(lab->getBuildId(), ElementsAre(kB, kA));
  EXPECT_THAT(lab->getLeftTime(), ElementsAre(90'000, 45'000));
  EXPECT_THAT(lab->getItemSmlterSn(), ElementsAre(kA));
  EXPECT_EQ(Model().GetCurrentBuildFormulaIds(kLabId), 2);

  // A unit still running stays when the finished ones are collected.
  msg::SCSmelterDrawItem drawn;
  drawn.setSuccess(true);
  drawn.setBuildingId(kLabId);
  drawn.setFormulaId(kA);
  Model().SCSmelterDrawItem(drawn);
  EXPECT_THAT(lab->getItemSmlterSn(), ElementsAre());
  EXPECT_THAT(lab->getBuildId(), ElementsAre(kB, kA));
}

TEST_F(AlchemyLabModelTest, ATimerPushWithoutAResearchKeepsTheResearch) {
  msg::SCBuildingSmelter snapshot = Snapshot();
  snapshot.setResearchId(4);
  snapshot.setResearchLeftTime(30'000);
  Model().OnSCBuildingSmelter(snapshot);
  msg::SCSmelterBuildingTimer timer;
  // The push carries a new production list but sets no research field, which must not be taken as
  // the end of research 4.
  timer.setId(kLabId);
  timer.addType(2);
  timer.addBuildId(kB);
  timer.addLeftTime(60'000);
  Model().SCBuildingTimer(timer);
  const auto lab = Model().GetBuildingAlchemyLab(kLabId);
  EXPECT_EQ(lab->getResearchId(), 4);
  EXPECT_THAT(lab->getBuildId(), ElementsAre(kB));
  // Level 5 is passed because formula 4 has craft level 5.
  EXPECT_EQ(StateOf(4, 5), CraftState::Researching);
  // 30 of 120 s left at 10 gems: 3 gems.
  const auto research = Model().GetBuildingTimeData(4);
  // A quarter of the time is left, so the share of 10 gems is 2.5, and it has to be rounded up.
  EXPECT_EQ(AlchemyLabModel::GetBuildingSkipCost(1, 10, research->endTime - Now(),
                                                 research->endTime - research->startTime),
            3);
}

}  // namespace
