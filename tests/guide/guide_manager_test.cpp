/*
 * Drives the guide manager through a played session with its own small step table. Next completes
 * the presented step and moves along nextId, Skip moves along skipId, and SetAccwiz starts a
 * function guide unless the player has had it. A guide that runs out fires its callback, while
 * Clear ends one silently. An unreadable saved record logs an error and still lets guides start.
 */
#include "guide/model/guide_manager.h"

#include "config/tables/conf_guide_client.h"
#include "items/model/item_model.h"
#include "player/model/player_model.h"
#include "protocol/guide.pb.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"

namespace {

GuideManager& Manager() { return GuideManager::Instance(); }

class Guide : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    // The sandbox's players have had every sample guide; these know none of them.
    Manager().HandleClientSet("");
    UseSteps();
  }

  static void UseSteps() {
    SetRows<ConfGuideClient>(
        "sn,nextId,skipId,specialId\n"
        "290002,290003,290006,0\n290003,290006,0,0\n290006,0,1,0\n"
        "1020001,1020002,0,0\n1020002,0,0,0\n"
        "1500001,1500002,0,0\n1500002,1500003,0,77\n1500003,0,0,0\n2000001,0,0,0");
  }

  // Settles first so that the step is presented: Next on a step not yet shown leaves the id
  // unchanged, as the run-once test checks.
  void Complete() {
    player.Settle();
    Manager().Next();
  }

  int ended = 0;
  const Action on_end{Owner::Forever(), [this] { ++ended; }};
};

TEST_F(Guide, AFunctionGuideRunsOncePerPlayer) {
  EXPECT_TRUE(PlayerModel::Instance().finishOfflineGuide());
  ASSERT_TRUE(Manager().SetAccwiz(1500001, on_end));
  Manager().Next();
  EXPECT_EQ(Manager().Id(), 1500001) << "not yet presented";
  Complete();
  Manager().Next();
  EXPECT_EQ(Manager().Id(), 1500002) << "one step a frame";
  Complete();
  Complete();
  EXPECT_FALSE(Manager().IsGuide());
  EXPECT_EQ(ended, 1);

  player.Settle();
  player.Restart();
  UseSteps();
  EXPECT_TRUE(Manager().IsCompleteAccwiz(1500001));
  Manager().ResetAccwiz(1500001);
  EXPECT_FALSE(Manager().SetAccwiz(1500001)) << "the server still has its milestone";
}

TEST_F(Guide, MissionGuidesAreNotSavedAndClearingRunsNoCallback) {
  ASSERT_TRUE(Manager().SetAccwiz(2000001, on_end));
  Manager().Clear();
  player.Settle();
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(player.Server().Requests<msg::CSSaveClientSet>().empty());
}

TEST_F(Guide, StepsAreSkippedOnRequestOrWhenTheyDoNotApply) {
  Manager().SetGuideId(290002);
  Complete();
  EXPECT_EQ(Manager().Id(), 290003);
  // With this hero step 290003 no longer applies, so completing 290002 lands on 290006.
  GuideId::Instance().Guide_Hero2 = 5101;  // In the first team.
  Manager().SetGuideId(290002);
  Complete();
  EXPECT_EQ(Manager().Id(), 290006);

  Manager().SetGuideId(290002);
  // Row 290002 has skipId 290006; row 290006 has skipId 1, which names no row here, so the second
  // skip leaves no step.
  for (const int next : {290006, 0}) {
    player.Settle();
    Manager().Skip();
    EXPECT_EQ(Manager().Id(), next);
  }

  ItemModel::Instance().Remove(GuideId::Guide_BattleItemId);
  Manager().SetAccwiz(1020001);
  Complete();
  EXPECT_FALSE(Manager().IsGuide());
}

TEST_F(Guide, AnUnreadableRecordIsReportedAndReplaced) {
  for (const char* json : {"{", "[1]", R"({"CompleteAccwizList": "x"})"}) {
    ExpectError("json");
    Manager().HandleClientSet(json);
    EXPECT_TRUE(Manager().SetAccwiz(1500001));
  }
}

}  // namespace
