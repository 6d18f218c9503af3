// The made-up players of the sandbox, as the rankings list them and as the arena and the
// tournament meet them: each under a face of their own, the same in every list, and none under
// the player's, whichever of the starting heads the player chose.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "alliance/war/model/war_types.h"
#include "config/tables/conf_head_photo.h"
#include "protocol/mines.pb.h"
#include "protocol/player.pb.h"
#include "protocol/ranking.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance_war.h"
#include "sandbox/server/rules/raids.h"
#include "social/model/rank_net_manager.h"
#include "tests/support/played_game.h"

namespace {

using SampleFaces = PlayedGame;

TEST_F(SampleFaces, EachMadeUpPlayerHasAFaceOfTheirOwn) {
  int64_t me = 0;
  int own_face = 0;
  // A newcomer chooses a face among the heads that follow the table's first row.
  std::set<int> starting_heads;
  for (size_t row = 1; row <= 6 && row < ConfHeadPhoto::array().size(); ++row)
    starting_heads.insert(ConfHeadPhoto::array()[row].sn);
  ASSERT_EQ(starting_heads.size(), 6U);
  std::vector<std::pair<std::string, int>> met;  // The arena's and the tournament's rivals.
  player.Give([&](sandbox::Player& account) {
    // The war brings the enemy alliance's members into the world list.
    sandbox::FoundSampleWarAlliance(account, true);
    sandbox::SetSampleWarStage(account, static_cast<int>(AllianceWarStage::BattleBegan));
    me = account.Id();
    own_face = account.Human().getImageId();
    for (int which = 0; which < sandbox::kStandingRivals; ++which) {
      const msg::DHuman& rival = sandbox::StandingRival(account, which).Human();
      met.emplace_back(rival.getName(), rival.getImageId());
    }
    const msg::DHuman& keeper = sandbox::OutpostKeeper(account).Human();
    met.emplace_back(keeper.getName(), keeper.getImageId());
  });
  std::map<std::string, int> face_of;
  std::map<int, std::string> worn_by;
  const auto meet = [&](int64_t id, const std::string& name, int face) {
    SCOPED_TRACE(name);
    if (id == me) {
      EXPECT_EQ(face, own_face);
      return;
    }
    EXPECT_NE(face, own_face);
    EXPECT_FALSE(starting_heads.contains(face)) << "a face that the player may have chosen";
    const auto [known, first] = face_of.emplace(name, face);
    EXPECT_EQ(known->second, face) << "a face in one list, another in the next";
    const auto [wearer, new_face] = worn_by.emplace(face, name);
    EXPECT_EQ(wearer->second, name) << "the face of " << wearer->second;
  };
  RankNetManager::RequestGlobalRankData();
  const auto world = player.WaitFor<msg::SCGainRanking>();
  for (const msg::DHumanRankingInfo& row : world.getRankings2())
    meet(row.getId(), row.getName(), row.getIcon());
  RankNetManager::RequestMineRankData();
  const auto mines = player.WaitFor<msg::SCMineRanking>();
  for (const msg::DRankingInfo& row : mines.getRankings())
    meet(row.getId(), row.getName(), row.getIcon());
  for (const auto& [name, face] : met) meet(0, name, face);
  // The rivals, the sample alliances' members, the war's enemies and the mines' rivals.
  EXPECT_GE(face_of.size(), 25U);
}

}  // namespace
