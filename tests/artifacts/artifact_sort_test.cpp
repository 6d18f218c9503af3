#include "artifacts/model/artifact_sort.h"

#include <gmock/gmock.h>

#include "config/tables/conf_artifacts.h"
#include "tests/support/sample_tables.h"

namespace {

// Power 100 for all but sn 4; the names order the other way round from the sns.
class ArtifactOrder : public testing::Test {
 protected:
  ArtifactOrder() {
    SetRows<ConfArtifacts>(
        "sn,name,relation,power\n1,delta,2,100\n2,charlie,1,100\n3,bravo,2,100\n4,alpha,3,300\n"
        "5,bravo,2,100");
  }
  static ArtifactList Make(std::initializer_list<int> sns) {
    ArtifactList artifacts;
    for (const int sn : sns) {
      artifacts.push_back(std::make_shared<ArtifactData>());
      artifacts.back()->SetArtifactDataBySn(sn, 1, 0);
      artifacts.back()->Id = sn * 10;
    }
    return artifacts;
  }
  static std::vector<int> Sns(const ArtifactList& artifacts) {
    std::vector<int> sns;
    for (const ArtifactPtr& artifact : artifacts) sns.push_back(artifact->Sn);
    return sns;
  }
};

TEST_F(ArtifactOrder, EachKeyBreaksTiesWithTheOthers) {
  const struct {
    ArtifactSortType type;
    std::vector<int> order;
  } cases[] = {
      // Power, then element, then name; 3 and 5 tie on all and keep their order.
      {ArtifactSortType::Power, {4, 2, 5, 3, 1}},
      {ArtifactSortType::Element, {2, 5, 3, 1, 4}},
      {ArtifactSortType::Name, {4, 5, 3, 2, 1}},
  };
  for (const auto& [type, order] : cases) {
    EXPECT_THAT(Sns(SortArtifacts(Make({1, 5, 3, 2, 4}), type)), testing::ElementsAreArray(order))
        << static_cast<int>(type);
  }
  EXPECT_TRUE(SortArtifacts({}, ArtifactSortType::Name).empty());
}

}  // namespace

namespace {

TEST_F(ArtifactOrder, CopiesOfTheTargetComeFirstTheCheapestLeading) {
  ArtifactList artifacts = Make({1, 3, 3, 3, 5, 3});
  artifacts[1]->Rank = 1;
  artifacts[2]->Level = 5;
  artifacts[3]->Locked = true;
  const ArtifactList sorted = SortEvolveCandidates(artifacts, 3);
  // Unlocked level 1, locked level 1, level 5, rank 1; then the others by kind, highest first.
  const ArtifactList expected{artifacts[5], artifacts[3], artifacts[2],
                              artifacts[1], artifacts[4], artifacts[0]};
  EXPECT_EQ(sorted, expected);
}

}  // namespace
