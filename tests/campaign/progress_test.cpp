/*
 * Checks campaign progress against the one WorldMapModel that Map() returns. Two tests put small
 * tables in place, clear the model and pass levels on it directly; another passes a level on the
 * sandbox account, so that the model learns of it through the login, and then claims chapter boxes
 * by message. The last two leave progress alone and look at tips: where the panel stands, what its
 * button runs and how tall it is.
 */
#include "campaign/model/mode_models.h"
#include "campaign/model/world_map_model.h"
#include "campaign/reward_box.h"
#include "config/tables/conf_chapter_list.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_level_info.h"
#include "net/net.h"
#include "protocol/campaign.pb.h"
#include "sandbox/server/rules/campaign.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/window_spy.h"
#include "ui/framework/tip_manager.h"

namespace {

using testing::ElementsAre;
using Campaign = PlayedGame;

WorldMapModel& Map() { return WorldMapModel::Instance(); }

TEST_F(Campaign, StatesFollowThePassesAndTheClock) {
  // Chapter 5, with isFormal 2, counts from 1 again on its own map; chapter 4, with a 7, stays out
  // of the first map's list and has Index 0.
  SetRows<ConfChapterList>(
      "sn,isFormal,unlock,chapterOpen\n1,1,0,\n2,1,12,\n3,1,0,2025-01-15 13:00:00\n4,7,0,\n5,2,0,");
  // Levels 11 and 13 share stage 1, so it holds 3 + 5 = 8 coins, of which passing 11 gives 3.
  SetRows<ConfLevelInfo>(
      "sn,isFormal,chapter,stage,difficult,unlock,coinNum\n"
      "11,1,1,1,0,,3\n12,1,1,2,1,11,3\n13,1,1,1,2,11|12,5\n14,1,1,2,3,11|12|13,7\n51,2,5,1,1,,1");
  WorldMapModel::ClearData();
  const auto state = [](int level) { return Map().GetLevelInfo(level)->LevelState(); };
  // Held across the passes below: the same object has to show the later progress.
  const ChapterPtr first = Map().GetChapterInfo(1);
  EXPECT_THAT(Map().GetWorldMapData(1)->ChapterIds, ElementsAre(1, 2, 3));
  EXPECT_EQ(Map().GetChapterInfo(4)->Index, 0);
  EXPECT_EQ(Map().GetChapterInfo(5)->Index, 1);
  EXPECT_EQ(Map().GetChapterInfo(2)->ChapterState(), ChapterState::Lock);
  EXPECT_EQ(Map().GetChapterInfo(3)->ChapterState(), ChapterState::NotOpen);
  // Seconds left until the opening, with a margin for the time the test itself takes.
  EXPECT_NEAR(Map().GetChapterInfo(3)->OpenTime(), 3600, 30);
  EXPECT_EQ(Map().CurLevelId(), 11);

  Map().SetPassLevel(11);
  EXPECT_EQ(Map().CurLevelId(), 12);
  EXPECT_EQ(state(13), LevelState::Lock);
  EXPECT_EQ(first->GetLevelCoinNum(1).curNum, 3);
  EXPECT_EQ(first->GetLevelCoinNum(1).maxNum, 8);

  Map().SetPassLevel(12);
  EXPECT_EQ(state(13), LevelState::Unlock);
  // 13 is passed twice but its coins count once: 3 + 3 + 5 = 11.
  for (const int level : {13, 13, 51}) Map().SetPassLevel(level);
  // 14 stays locked even with 11, 12 and 13 passed, and the chapter counts as passed without it.
  EXPECT_EQ(state(14), LevelState::Lock);
  EXPECT_EQ(first->ChapterState(), ChapterState::Pass);
  EXPECT_EQ(first->CurCoin(), 11);
  EXPECT_EQ(Map().GetCurChapterInfo(1)->Id, 2);
  EXPECT_THAT(Map().PassNomalLevelIds(), ElementsAre(11, 12));
  EXPECT_THAT(Map().GetPassHardLevels(Season::S1), ElementsAre(13));
}

TEST_F(Campaign, ASeasonsLastLevelIsLookedUpUntilItIsNamedAndThenKept) {
  SetRows<ConfConstants>("sn,value\nS1_COMPLETE_LEVELID,soon");
  WorldMapModel::ClearData();
  Map().SetPassLevel(10101);
  // Text that is no number gives 0, and that 0 is not kept: the next lookup reads the new row.
  EXPECT_EQ(Map().CompleteLevelId(Season::S1), 0);
  EXPECT_FALSE(Map().IsComplete(Season::S1));
  SetRows<ConfConstants>("sn,value\nS1_COMPLETE_LEVELID,10101");
  EXPECT_TRUE(Map().IsComplete(Season::S1));
  // 10101 has been found by now, so this later row must change nothing.
  SetRows<ConfConstants>("sn,value\nS1_COMPLETE_LEVELID,10102");
  EXPECT_EQ(Map().CompleteLevelId(Season::S1), 10101);
  EXPECT_EQ(Map().CompleteLevelId(Season::S2), 0);
}

TEST_F(Campaign, ProgressComesWithTheLoginAndABoxIsClaimedOnce) {
  player.Give([](sandbox::Player& account) { sandbox::PassLevel(account, 10106); });
  player.Restart();
  EXPECT_EQ(Map().CurLevelId(), 10201);
  EXPECT_EQ(Map().GetChapterInfo(1)->ChapterBoxState(), ChapterBoxState::Unlock);

  // Must stand before the claims, to catch the window that the successful one opens.
  const WindowSpy box(WindowType::Window_ChapterBoxGetReward);
  const auto claim = [&](int chapter) {
    msg::CSObtainChapterBoxReward request;
    request.setChapterId(chapter);
    Net::Send(request, true);
    return player.WaitFor<msg::SCObtainChapterBoxReward>().getResult();
  };
  EXPECT_FALSE(claim(2));
  EXPECT_TRUE(claim(1));
  EXPECT_EQ(box.Param<RewardBoxParam>().FromType, FromType::FROM_STAGE_LEVEL);
  EXPECT_FALSE(claim(1));
  EXPECT_EQ(Map().GetChapterInfo(1)->ChapterBoxState(), ChapterBoxState::Receive);
  EXPECT_EQ(Map().GetChapterInfo(2)->ChapterBoxState(), ChapterBoxState::Lock);
}

TEST_F(Campaign, TheQuestMenuKeepsClearOfItsPointAndRunsItsButtons) {
  int pressed = 0;
  const Action press(Owner::Forever(), [&] { ++pressed; });
  const std::pair<Vec2, Vec2> cases[] = {
      {{350, 300}, {200, 80}}, {{-10, 10}, {-10, 10}}, {{0, -40}, {0, 180}}};
  for (const auto& [point, place] : cases) {
    // The tip takes world units, the cases are in canvas units. A point at y 300 puts the panel
    // 220 lower, one at -40 puts it 220 higher, and x 350 is held to 200.
    TipManager::ShowQuestMenuTips(point / kCanvasUnitsPerWorldUnit, {}, press, {});
    const Vec2 actual = TipManager::Panel(TipsType::QuestMenuTips)->Position();
    EXPECT_NEAR(actual.x, place.x, 0.1);
    EXPECT_NEAR(actual.y, place.y, 0.1);
  }
  EXPECT_FALSE(player.Sees("GameButton3"));
  player.Click("GameButton2");
  // Three showings were given the same action, yet one click runs it once.
  EXPECT_EQ(pressed, 1);
}

TEST_F(Campaign, TheBlessTipShrinksToAShorterList) {
  const auto height_for = [](std::vector<int> blesses) {
    RadodivTowerModel::Instance().SetBlessList(std::move(blesses));
    TipManager::ShowBTBlessTip("Blessings", {});
    return TipManager::Panel(TipsType::BlessTips)->Size().y;
  };
  // Each bless adds 96, each gap between two 16, and the rest of the panel 250: 570 here, then
  // 346. The longer list goes first, so that the second call has to shrink the panel.
  EXPECT_EQ(height_for({5101, 4201, 5301}), 3 * 96 + 2 * 16 + 250);
  EXPECT_EQ(height_for({4201}), 96 + 250);
}

}  // namespace
