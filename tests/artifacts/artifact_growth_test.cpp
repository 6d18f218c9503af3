#include "artifacts/model/artifact_growth.h"

#include <gmock/gmock.h>

#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_artifacts_up_level.h"
#include "tests/support/sample_tables.h"

namespace {

// A 3-star sword of element 1, a 3-star material of element 1 and a 2-star one of element 2.
class ArtifactGrowth : public testing::Test {
 protected:
  ArtifactGrowth() {
    SetRows<ConfArtifacts>(
        "sn,star,relation,exp,level,maxLevel\n1,3,1,0,1,9\n2,3,1,1,1,9\n3,2,2,0,1,9");
    SetRows<ConfArtifactsUpLevel>(
        "sn,upgradeExp,supplyExp,supplyExp2,colorAdd\n201,10,60,7,20\n"
        "301,10,7,150,20\n305,100,0,0,20\n306,120\n307,150\n308,90\n309,0");
  }
  static ArtifactData At(int sn, int level, int exp = 0, int rank = 0) {
    ArtifactData artifact;
    artifact.SetArtifactDataBySn(sn, level, rank);
    artifact.Exp = exp;
    return artifact;
  }
};

TEST_F(ArtifactGrowth, MaterialGivesItsSupplyAndTheElementBonus) {
  EXPECT_EQ(SupplyExp(At(2, 1), 1), 180);  // material, same element: 150 + 20 %
  EXPECT_EQ(SupplyExp(At(2, 1), 2), 150);
  EXPECT_EQ(SupplyExp(At(1, 1), 1), 8);  // 7 + int(1.4)
  EXPECT_EQ(SupplyExp(At(3, 1), 1), 60);
  EXPECT_TRUE(IsValuableMaterial(At(1, 1)));
  EXPECT_FALSE(IsValuableMaterial(At(2, 1, 0, 1)));
  EXPECT_FALSE(IsValuableMaterial(At(3, 1)));
  EXPECT_TRUE(IsValuableMaterial(At(3, 1, 0, 1)));
}

TEST_F(ArtifactGrowth, TheWalkPaysLevelByLevelAndStopsAtTheTop) {
  const struct {
    int level, exp, gained;
    int levels, remainder, end;
    bool is_top;
  } cases[] = {
      {5, 40, 240, 2, 60, 150, false},  // 100 and 120 paid, 150 not
      {5, 40, 0, 0, 40, 100, false},
      {5, 0, 100, 1, 0, 120, false},
      // A cheaper level beyond one that cannot be paid is not reached.
      {7, 0, 140, 0, 140, 150, false},
      {5, 0, 5000, 4, 5000 - 460, 0, true},
      {9, 30, 500, 0, 530, 0, true},
  };
  for (const auto& [level, exp, gained, levels, remainder, end, is_top] : cases) {
    const LevelGain gain = WalkLevels(At(1, level, exp), gained);
    EXPECT_EQ(gain.levels, levels) << level << " " << gained;
    EXPECT_EQ(gain.remainder, remainder) << level << " " << gained;
    EXPECT_EQ(gain.end_requirement, end) << level << " " << gained;
    EXPECT_EQ(gain.is_top, is_top) << level << " " << gained;
  }
  EXPECT_THAT(WalkLevels(At(1, 5, 40), 240).consumed, testing::ElementsAre(100, 120));
  EXPECT_EQ(WalkLevels(At(1, 4), 1000).levels, 0);  // no row for level 4
}

// The gain that the previews name is the change of the power that the artifact shows, each level's
// fraction counted within the whole: 2.5 a level moves the power by 2 or by 3.
TEST_F(ArtifactGrowth, APowerGainIsTheChangeOfTheShownPower) {
  SetRows<ConfArtifacts>("sn,star,level,maxLevel,power,powerUpLv\n1,3,1,12,60,2.5");
  const ConfArtifacts& kind = *ConfArtifacts::Get(1);
  const struct {
    int level, levels, gain;
  } cases[] = {
      {10, 1, 3}, {9, 1, 2}, {9, 2, 5}, {11, 3, 2},  // only up to the top level, 12
      {12, 1, 0}, {5, 0, 0},
  };
  for (const auto& [level, levels, gain] : cases) {
    EXPECT_EQ(PowerGain(kind, level, 0, levels), gain) << level << " +" << levels;
    EXPECT_EQ(At(1, level).Power() + gain, At(1, std::min(level + levels, 12)).Power());
  }
}

}  // namespace
