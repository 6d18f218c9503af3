/*
 * These tests feed the artifact model server messages and hand-made table rows, then read back
 * what it derives from them. The fixture sets the rows first and sends the init message after
 * them, so each test starts with the same seven artifacts, ids 12 to 18. From there the tests
 * check the power and health figures, the balance copies kept beside the owned records, and the
 * choice of an artifact for a team.
 */
#include "artifacts/model/artifact_model.h"

#include <gmock/gmock.h>

#include "battle/model/balance_copies.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_artifacts_up_level.h"
#include "config/tables/conf_constants.h"
#include "protocol/artifacts.pb.h"
#include "tests/support/sample_tables.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

ArtifactModel& Artifacts() { return ArtifactModel::Instance(); }
auto& Copies() { return BalanceCopies::Instance().BalanceArtifactData; }

msg::DEquipment Artifact(int id, int sn, int level = 1, bool is_new = false) {
  msg::DEquipment artifact;
  artifact.setId(id);
  artifact.setConfId(sn);
  artifact.setLevel(level);
  artifact.setIsNew(is_new);
  return artifact;
}

class ArtifactStore : public testing::Test {
 protected:
  ArtifactStore() {
    SetRows<ConfArtifacts>(
        "sn,star,relation,use,power,level,maxLevel,powerUpLv,maxEvolve,powerUpEvolve,hp,hpUpLv,"
        "skill1,skill2,skill3\n"
        "2,2,2,1,900\n3,3,2,1,100,1,30,1\n4,4,2,1,100\n5,5,2,1,100,5,30,2.5,4,10.4,60,1.5,7,0,9\n"
        "6,4,2,0,900");
    SetRows<ConfArtifactsUpLevel>("sn\n501\n505");
    SetRows<ConfConstants>(
        "sn,value\nARTIFACT_NEED_CASTLE_LEVEL,1\nBALANCE_ARTIFACT_LEVEL_CRITERION_NUM_5,20\n"
        "BALANCE_ARTIFACT_EVOLVED_CRITERION_NUM_5,2");
    msg::SCEquipmentInit init;
    init.setEquipments(std::array{Artifact(12, 2), Artifact(13, 3), Artifact(14, 4),
                                  Artifact(15, 5, 10, true), Artifact(16, 6), Artifact(17, 3, 9),
                                  Artifact(18, 404)});
    Artifacts().OnSCEquipmentInit(init);
  }
};

TEST_F(ArtifactStore, PowerAndHealthMatchCasesWorkedByHand) {
  // Power for level 5, rank 2 is 100 + 4 x 2.5 + 2 x 10.4 = 130.8, cut to 130. Level 8, rank 0
  // gives 100 + 7 x 2.5 = 117.5, cut to 117.
  const struct {
    int level, rank, power, hp;
  } cases[] = {{0, 0, 100, 60}, {5, 2, 130, 60}, {8, 0, 117, 64}, {99, 9, 213, 105}};
  ArtifactData artifact;
  for (const auto& each : cases) {
    artifact.SetArtifactDataBySn(5, each.level, each.rank);
    EXPECT_EQ(std::pair(artifact.Power(), artifact.Hp()), std::pair(each.power, each.hp));
  }
  // The row's second skill is 0, which stands for no skill and is left out of the list.
  EXPECT_THAT(artifact.SkillIds, testing::ElementsAre(7, 9));

  artifact.SetArtifactDataBySn(5, 0);
  EXPECT_EQ(std::pair(artifact.Level, artifact.ConfArtifactsUpLevel->sn), std::pair(5, 501));
}

TEST_F(ArtifactStore, AnUpdateRefillsTheRecordAndRebuildsItsCopy) {
  const ArtifactPtr held = Artifacts().GetArtifactData(15);
  // The message says level 10, but the copy is lifted to the criterion level of 20. After the
  // update below, the artifact's own 25 is higher and wins.
  EXPECT_EQ(std::pair(Copies()[15]->Level, Copies()[15]->Rank), std::pair(20, 2));
  EXPECT_EQ(RedDotManager::Instance().GetPoint(RedDotType::Bag), 1);

  msg::SCEquipmentUpdate update;
  update.addMod(Artifact(15, 5, 25));
  // Nobody owns 99, so deleting it must change nothing.
  update.setDel(std::array{12, 99});
  Artifacts().OnSCEquipmentUpdate(update);
  EXPECT_EQ(std::pair(held->Level, Copies()[15]->Level), std::pair(25, 25));
  EXPECT_FALSE(Artifacts().GetArtifactData(12));
  EXPECT_THAT(Copies().Keys(), testing::UnorderedElementsAre(13, 14, 15, 16, 17, 18));
}

TEST_F(ArtifactStore, ATeamGetsTheStrongestFreeArtifactThatTheHeroCanCarry) {
  const std::map<int, int> empty;
  std::map<int, int> team;
  // Artifact 17 leads with 100 + 8 x 1 = 108, and 14 and 13 follow with 100 each. Every answer
  // joins the team before the next question, so none is given twice, and 0 means that nothing is
  // left.
  for (const int expected : {17, 14, 13, 0}) {
    EXPECT_EQ(Artifacts().GetTeamArtifactId(team, 2, 4, 1), expected);
    team[std::ssize(team)] = expected;
  }

  SetRows<ConfConstants>("sn,value\nARTIFACT_NEED_CASTLE_LEVEL,2");
  EXPECT_EQ(Artifacts().GetTeamArtifactId(empty, 2, 4, 1), 0);
}

}  // namespace
