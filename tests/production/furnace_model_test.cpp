/*
 * Feeds server messages by hand to FurnaceModel and checks what it then holds, with no window
 * opened. The fixture swaps in a four-row formula table and a fixed server time, and the draw test
 * stores a furnace from a snapshot before it sends the messages that change it. The model is one
 * shared instance, so TearDown clears it between tests.
 */
#include "production/model/furnace_model.h"

#include <gmock/gmock.h>

#include "config/tables/conf_artifact_formula.h"
#include "player/model/player_info_model.h"
#include "protocol/buildings.pb.h"
#include "protocol/common.pb.h"
#include "protocol/production.pb.h"
#include "tests/support/sample_tables.h"

namespace {

using testing::ElementsAre;

constexpr int64_t kStart = 1'736'942'400'000;  // In milliseconds.
constexpr int kFurnaceId = 12;

msg::SCBuildingFurnace Snapshot() {
  msg::SCBuildingFurnace snapshot;
  snapshot.mutableBuilding().setBuildingId(kFurnaceId);
  snapshot.mutableBuilding().setId(kFurnaceId);
  snapshot.mutableBuilding().setConfId(1201);
  snapshot.mutableBuilding().setTypeId(12);
  snapshot.mutableBuilding().setStatus(0);
  snapshot.setResearchId(0);
  snapshot.setResearchLeftTime(0);
  snapshot.setLeftTime(0);
  snapshot.setBuildId(1);
  return snapshot;
}

class FurnaceModelTest : public testing::Test {
 protected:
  void SetUp() override {
    // The last row has level 2 while sn 3 has 10, so a top level taken from the last row differs
    // from the greatest in the table.
    SetRows<ConfArtifactFormula>(
        "sn,trainLevel,produceCostTime,produceSkipCost\n"
        "1,1,60,10\n"
        "2,4,60,10\n"
        "3,10,60,10\n"
        "4,2,60,10\n");
    PlayerInfoModel::Instance().LoadServerTime(kStart);
  }
  void TearDown() override { FurnaceModel::Clear(); }
  static FurnaceModel& Model() { return FurnaceModel::Instance(); }
};

TEST_F(FurnaceModelTest, TheLastRowsLevelIsTheTopAndGivesThePreview) {
  EXPECT_EQ(Model().FurnaceMaxLevel(), 2);
  std::vector<int> sns;
  for (const auto& row : Model().GetConfArtifactFormulas(1)) sns.push_back(row->sn);
  EXPECT_THAT(sns, ElementsAre(1, 4));
}

TEST_F(FurnaceModelTest, DrawnArtifactsLeaveOnceEachAndTheLastEndsTheProduction) {
  Model().SCBuildingFurnace(Snapshot());
  msg::SCFurnaceAddEquipment added;
  added.setBuildingId(kFurnaceId);
  for (const int sn : {3101, 3101, 3201}) added.addEquipmentIds(sn);
  Model().SCFurnaceAddEquipment(added);
  // Read again after both draws without a new lookup, so the model has to change this object in
  // place.
  const auto furnace = Model().GetBuildingFurnace(kFurnaceId);
  EXPECT_THAT(furnace->getEquipmentIds(), ElementsAre(3101, 3101, 3201));

  msg::SCFurnaceDrawEquipment drawn;
  drawn.setSuccess(false);  // Applied all the same.
  drawn.setBuildingId(kFurnaceId);
  for (const int sn : {3101, 3201}) drawn.addEquipmentIds(sn);
  // Of the two 3101 one leaves for the one drawn, and as the other still waits the build id stays
  // 1.
  Model().SCFurnaceDrawEquipment(drawn);
  EXPECT_THAT(furnace->getEquipmentIds(), ElementsAre(3101));
  EXPECT_EQ(furnace->getBuildId(), 1);

  drawn.setEquipmentIds(std::vector<int>{3101});
  Model().SCFurnaceDrawEquipment(drawn);
  EXPECT_THAT(furnace->getEquipmentIds(), ElementsAre());
  EXPECT_EQ(furnace->getBuildId(), 0);
}

}  // namespace
