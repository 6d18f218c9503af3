/*
 * Checks how TrainModel lists formulas, times and prices a queue, and hands out research and
 * heroes. The first tests hand it server messages directly, over a small formula table and a fixed
 * server time, and clear the shared model after each test. The last one plays the whole path
 * against the sandbox server: research, collect, train, collect again. Both kinds read the result
 * from the models, not from a window.
 */
#include "production/model/train_model.h"

#include <gmock/gmock.h>

#include "config/tables/conf_trainning_formula.h"
#include "heroes/model/hero_model.h"
#include "home/model/building_tip_model.h"
#include "home/model/home_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "production/model/train_data.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/production.pb.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t kStart = 1'736'942'400'000;  // In milliseconds.
constexpr int kGroundId = 9;
constexpr int kOtherGroundId = 10;

// Keeps the order of the list, so the tests check the order of the rows as well as their choice.
std::vector<int> Sns(const TrainModel::Formulas& formulas) {
  std::vector<int> sns;
  for (const auto& row : formulas) sns.push_back(row->sn);
  return sns;
}

// An idle training ground: no research, no production and no heroes waiting. A test sets just the
// fields its case needs.
msg::SCBuildingTrain Snapshot(int building_id) {
  msg::SCBuildingTrain snapshot;
  snapshot.mutableBuilding().setBuildingId(building_id);
  snapshot.mutableBuilding().setId(building_id);
  snapshot.mutableBuilding().setConfId(801);
  snapshot.mutableBuilding().setTypeId(8);
  snapshot.mutableBuilding().setStatus(0);
  snapshot.setResearchId(0);
  snapshot.setResearchLeftTime(0);
  snapshot.setLeftTime(0);
  snapshot.setBuildId(0);
  return snapshot;
}

class TrainingModel : public testing::Test {
 protected:
  void SetUp() override {
    // Levels 1, 1, 2, 3 and 5 leave a gap at 4, so at ground level 1 the last row lies beyond the
    // two levels listed ahead. A hero takes 60 seconds and costs 10 to finish at once.
    SetRows<ConfTrainningFormula>(
        "sn,trainLevel,researchCostTime,researchSkipCost,produceCostTime,produceSkipCost\n"
        "1,1,90,12,60,10\n"
        "2,1,90,12,60,10\n"
        "3,2,90,12,60,10\n"
        "4,3,90,12,60,10\n"
        "5,5,90,12,60,10\n");
    PlayerInfoModel::Instance().LoadServerTime(kStart);
  }
  void TearDown() override { TrainModel::Clear(); }

  static TrainModel& Model() { return TrainModel::Instance(); }
  // In seconds, while the left times in the messages are in milliseconds.
  static int Now() { return PlayerInfoModel::Instance().CurrentTimestamp(); }
  // Builds the state a row of the list would have. The ground must have been stored by a snapshot
  // first; the default level 3 opens the formulas up to sn 4 and leaves sn 5, at level 5, locked.
  static TrainState StateOf(int sn, int building_id = kGroundId, int level = 3) {
    TrainData data;
    data.SetTrainData(Model().GetBuildingTrain(building_id), level, ConfTrainningFormula::Get(sn));
    return data.TrainState();
  }
};

TEST_F(TrainingModel, ListsUpToTwoLevelsAboveAndPreviewsTheLastRow) {
  EXPECT_EQ(Model().TrainMaxLevel(), 5);
  // Level 1 reaches up to level 3, which is sn 1 to 4, and sn 5 is added as the preview. Level 3
  // reaches 5 by itself, so the same five rows come back with no preview among them.
  EXPECT_THAT(Sns(Model().GetConfTrainningFormulas(1)), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_TRUE(Model().HasPreviewRow(1));
  EXPECT_THAT(Sns(Model().GetConfTrainningFormulas(3)), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_FALSE(Model().HasPreviewRow(3));

  SetRows<ConfTrainningFormula>("sn,trainLevel\n");
  // Drops the model along with the old rows, so that nothing it kept from them answers for the
  // empty table.
  TrainModel::Clear();
  EXPECT_EQ(Model().TrainMaxLevel(), 0);
  EXPECT_THAT(Model().GetConfTrainningFormulas(4), IsEmpty());
}

TEST_F(TrainingModel, TimesTheQueueAndPricesItsFinish) {
  struct Case {
    int64_t left_ms;
    int end;
    int total;
  };
  // The left time is cut to whole seconds for the end, and rounded up to whole heroes of 60
  // seconds for the total. With 90 seconds left the bar spans 120 and began 30 seconds ago; 500 ms
  // give an end of now and a span of 60.
  for (const Case& each : {Case{90'000, 90, 120}, Case{120'000, 120, 120}, Case{500, 0, 60}}) {
    msg::SCBuildingTrain snapshot = Snapshot(kGroundId);
    snapshot.setBuildId(1);
    snapshot.setLeftTime(each.left_ms);
    Model().SCBuildingTrain(snapshot);
    const auto& time = *Model().GetBuildingTimeData(kGroundId);
    EXPECT_EQ(time.endTime - Now(), each.end) << each.left_ms;
    EXPECT_EQ(time.endTime - time.startTime, each.total) << each.left_ms;
  }
  msg::SCBuildingTrain three = Snapshot(kGroundId);
  three.setBuildId(1);
  three.setLeftTime(180'000);
  Model().SCBuildingTrain(three);
  EXPECT_EQ(Model().GetBuildingSkipCost(kGroundId), 30);
  // Only the clock moves, no new snapshot comes, so the price has to be worked out from the time
  // left. Three heroes cost 30 at the start; with 80 of 180 seconds left it is 9, less than an
  // even share of about 13.
  PlayerInfoModel::Instance().LoadServerTime(kStart + 100'000);
  EXPECT_EQ(Model().GetBuildingSkipCost(kGroundId), 9);
}

TEST_F(TrainingModel, AResearchElsewhereWaitsAndWaitingHeroesFinishEveryFormula) {
  msg::SCBuildingTrain researching = Snapshot(kOtherGroundId);
  researching.setResearchId(2);
  researching.setResearchLeftTime(30'000);
  Model().SCBuildingTrain(researching);
  msg::SCBuildingTrain idle = Snapshot(kGroundId);
  idle.addUnlockIds(1);
  idle.addHeroIds(1101);
  Model().SCBuildingTrain(idle);
  // The same formula reads differently by ground: it waits here because the other ground
  // researches it. Formula 3 can still be researched, as the waiting goes by formula.
  EXPECT_EQ(StateOf(2), TrainState::ResearchWaiting);
  EXPECT_EQ(StateOf(2, kOtherGroundId), TrainState::Researching);
  // No production is set in this snapshot; the waiting hero alone makes the unlocked formula count
  // as done.
  EXPECT_EQ(StateOf(1), TrainState::TrainDone);
  EXPECT_EQ(StateOf(3), TrainState::Research);
  EXPECT_EQ(StateOf(5), TrainState::Lock);
  EXPECT_TRUE(BuildingTipModel::Instance().IsBalloon(kGroundId));

  msg::SCTrainResearchComplete other;
  other.setBuildingId(kOtherGroundId);
  // The other ground researches formula 2, so a completion for formula 3 must leave its time as it
  // was.
  other.setTrainSn(3);
  Model().SCTrainResearchComplete(other);
  EXPECT_EQ(Model().GetBuildingTrain(kOtherGroundId)->getResearchLeftTime(), 30'000);
}

TEST_F(TrainingModel, DrawnHeroesLeaveOnceEach) {
  msg::SCBuildingTrain snapshot = Snapshot(kGroundId);
  snapshot.setBuildId(1);
  for (const int sn : {1101, 1101, 1201}) snapshot.addHeroIds(sn);
  Model().SCBuildingTrain(snapshot);
  msg::SCTrainDrawHero drawn;
  drawn.setSuccess(true);
  drawn.setBuildingId(kGroundId);
  // 1301 is not among the waiting heroes and is passed over; one of the two 1101 leaves, and so
  // does 1201.
  for (const int sn : {1101, 1301, 1201}) drawn.addHeroIds(sn);
  Model().SCTrainDrawHero(drawn);
  const auto stored = Model().GetBuildingTrain(kGroundId);
  EXPECT_THAT(stored->getHeroIds(), ElementsAre(1101));
  EXPECT_EQ(stored->getBuildId(), 1);  // A hero still waits.
}

using Training = PlayedGame;

// Relies on a training camp the played account already has, as no test here places one.
int GroundId() {
  return HomeModel::Instance().GetBuildings(eBuildingType::TrainingCamp).at(0)->buildingId;
}

TEST_F(Training, AResearchedFormulaTrainsHeroesThatAreCollected) {
  TrainModel::CSTrainResearch(GroundId(), 1);
  player.Settle();
  EXPECT_TRUE(TrainModel::Instance().IsResearching(1));
  player.Wait(61);
  player.WaitFor<msg::SCTrainResearchComplete>();
  // The same call collects research and heroes alike: here it is answered with the research item,
  // further down with the heroes.
  TrainModel::Instance().CSTrainCollect(GroundId(), false);
  player.WaitFor<msg::SCTrainDrawResearchItem>();
  player.Settle();
  EXPECT_TRUE(TrainModel::Instance().IsResearchComplete(GroundId(), 1));

  const int64_t food = PlayerModel::Instance().Food();
  TrainModel::CSTrainTrainHero(GroundId(), 1);
  player.Settle();
  // The count is the new total, so two heroes are trained for 600 food in all, not three.
  TrainModel::CSTrainChangeCount(GroundId(), 2);
  player.Settle();
  EXPECT_EQ(PlayerModel::Instance().Food(), food - 600);
  // Two heroes at 60 seconds each, and one second over.
  player.Wait(121);
  player.Settle();
  const auto snapshot = TrainModel::Instance().GetBuildingTrain(GroundId());
  EXPECT_THAT(snapshot->getHeroIds(), ElementsAre(1101, 1101));
  EXPECT_TRUE(BuildingTipModel::Instance().IsBalloon(GroundId()));

  const auto heroes = HeroModel::Instance().GetAllValues().size();
  TrainModel::Instance().CSTrainCollect(GroundId(), false);
  player.WaitFor<msg::SCTrainDrawHero>();
  player.Settle();
  EXPECT_EQ(HeroModel::Instance().GetAllValues().size(), heroes + 2);
  // The snapshot fetched before the collection shows it too, so the model empties the stored
  // object itself.
  EXPECT_THAT(snapshot->getHeroIds(), IsEmpty());
  EXPECT_EQ(snapshot->getBuildId(), 0);
}

}  // namespace
