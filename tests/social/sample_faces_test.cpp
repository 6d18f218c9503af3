// The made-up players of the sandbox, as the rankings list them: each under a face of their own,
// the same in every list, and none under the player's.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "alliance/war/model/war_types.h"
#include "protocol/mines.pb.h"
#include "protocol/player.pb.h"
#include "protocol/ranking.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance_war.h"
#include "social/model/rank_net_manager.h"
#include "tests/support/played_game.h"

namespace {

using SampleFaces = PlayedGame;

TEST_F(SampleFaces, EachMadeUpPlayerHasAFaceOfTheirOwn) {
  int64_t me = 0;
  int own_face = 0;
  player.Give([&](sandbox::Player& account) {
    // The war brings the enemy alliance's members into the world list.
    sandbox::FoundSampleWarAlliance(account, true);
    sandbox::SetSampleWarStage(account, static_cast<int>(AllianceWarStage::BattleBegan));
    me = account.Id();
    own_face = account.Human().getImageId();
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
  // The rivals, the sample alliances' members, the war's enemies and the mines' rivals.
  EXPECT_GE(face_of.size(), 25U);
}

}  // namespace
