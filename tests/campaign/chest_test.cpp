// The chapter's chest and the chapter tasks' rewards as a player opens and closes them.
#include <functional>

#include "campaign/model/world_map_model.h"
#include "campaign/params.h"
#include "campaign/ui/tasks/mission_windows.h"
#include "config/tables/conf_human.h"
#include "engine/graphics/image.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "items/model/drop_helper.h"
#include "items/model/reward.h"
#include "player/model/player_model.h"
#include "protocol/campaign.pb.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/campaign.h"
#include "tests/support/played_game.h"
#include "tools/driver/target.h"
#include "tools/gallery/entries/pop_ups.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"

namespace {

using CampaignChests = PlayedGame;
using W = WindowType;

// The first chapter won, and the player `short_of_level` experience short of the next level.
void WinTheFirstChapter(Driver& player, int short_of_level) {
  player.Give([short_of_level](sandbox::Player& account) {
    for (const int level : {10101, 10102, 10103, 10104, 10105, 10106}) {
      sandbox::PassLevel(account, level);
    }
    if (short_of_level > 0) {
      account.Human().setExp(ConfHuman::Get(account.Human().getLevel())->exp - short_of_level);
    }
  });
  player.Restart();
  CloseLoginPopUps(player);
}

// The first chapter's chest, claimed from its chapter.
void ClaimTheChest(Driver& player) {
  player.OpenScreen(ScreenType::SELECT_GATE,
                    WorldMapParam{.WorldMapState = WorldMapState::ChapterLevel, .ChapterId = 1});
  player.WaitForWindow(W::Window_ChapterInfo);
  player.Click("Item[5]/GameButton_BossBoxUnlock");
  player.WaitForWindow(W::Window_ChapterBox);
  player.Click("GameButton_Get");
}

void OpenTheChest(Driver& player) {
  ClaimTheChest(player);
  player.WaitForWindow(W::Window_ChapterBoxGetReward);
  player.WaitUntil([&] { return player.CanClick("GameButton_Ok"); });
  player.Settle();
}

// The chest's experience reaches a level: the celebration comes by itself once the player has
// rested after the chest's OK, once. A tap on the chapter's Map then meets it, in plain view, and
// after it the Map leads to the map.
TEST_F(CampaignChests, AChestsExperienceCelebratesTheLevelOnceThePlayerRests) {
  WinTheFirstChapter(player, 10);  // The chest holds 50.
  const int level = PlayerModel::Instance().Level();
  OpenTheChest(player);
  EXPECT_EQ(PlayerModel::Instance().Level(), level + 1);
  const Vec2 map = ScreenCentreOf(*player.Find("Window_ChapterInfo/GameButton_BackMap"));
  player.Click("GameButton_Ok");
  player.Wait(MessageQueueManager::kRestSeconds - 0.3);
  EXPECT_FALSE(player.IsOpen(W::Window_PlayerLevelUp)) << "before the rest";
  player.Wait(0.6);
  ASSERT_TRUE(player.IsOpen(W::Window_PlayerLevelUp)) << "untapped, once rested";
  EXPECT_FALSE(PlayerModel::Instance().IsLevelUp());
  player.Wait(2);
  ASSERT_TRUE(player.CanClick("Window_PlayerLevelUp/GameButton_Next"));
  player.ClickAt(map);
  EXPECT_TRUE(player.IsOpen(W::Window_PlayerLevelUp));
  EXPECT_TRUE(player.IsOpen(W::Window_ChapterInfo));
  player.Click("Window_PlayerLevelUp/GameButton_Next");
  EXPECT_FALSE(player.IsOpen(W::Window_PlayerLevelUp));
  player.Click("Window_ChapterInfo/GameButton_BackMap");
  player.Wait(1);
  EXPECT_FALSE(player.IsOpen(W::Window_ChapterInfo)) << "on the map";
  EXPECT_FALSE(player.IsOpen(W::Window_PlayerLevelUp)) << "shown once";
}

// A tap that follows the chest's OK at once reaches what lay beneath, the chapter's way back to the
// map; the celebration comes once the player has rested.
TEST_F(CampaignChests, TheLevelsCelebrationWaitsForATapThatFollowsTheChestsOk) {
  WinTheFirstChapter(player, 10);
  OpenTheChest(player);
  TapAtOnce(player, ScreenCentreOf(*player.Find("GameButton_Ok")));
  player.Step();
  TapAtOnce(player, ScreenCentreOf(*player.Find("Window_ChapterInfo/GameButton_BackMap")));
  player.Wait(MessageQueueManager::kRestSeconds - 0.3);
  EXPECT_FALSE(player.IsOpen(W::Window_ChapterInfo));
  EXPECT_FALSE(player.IsOpen(W::Window_PlayerLevelUp));
  player.WaitForWindow(W::Window_PlayerLevelUp);
  EXPECT_FALSE(PlayerModel::Instance().IsLevelUp());
}

// So does a task's reward: the task of five wins, done by the chapter, pays experience enough.
// The celebration comes over the task list, and the player goes on there.
TEST_F(CampaignChests, ATasksExperienceCelebratesTheLevelOverTheTasks) {
  WinTheFirstChapter(player, 10);
  const int level = PlayerModel::Instance().Level();
  player.Click("GameButton_tasks");
  player.WaitForWindow(W::Window_Mission);
  std::string done;
  for (int i = 0; i < player.Count("MissionItem") && done.empty(); ++i) {
    const std::string row = "MissionItem[" + std::to_string(i) + "]";
    if (player.Sees(row + "/GameButton_GetAward")) done = row;
  }
  ASSERT_FALSE(done.empty()) << "a done task";
  EXPECT_EQ(player.TextOf(done + "/Text_NormalTaskName"), "Battle-Tested");
  player.Click(done + "/GameButton_GetAward");
  player.WaitForWindow(W::Window_MissionGetReward);
  player.Click("GameButton_OK");
  player.WaitForWindow(W::Window_PlayerLevelUp);
  EXPECT_EQ(PlayerModel::Instance().Level(), level + 1);
  EXPECT_FALSE(player.IsOpen(W::Window_MissionGetReward));
  EXPECT_TRUE(player.IsOpen(W::Window_Mission)) << "beneath the celebration";
  player.Click("Window_PlayerLevelUp/GameButton_Next");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(W::Window_PlayerLevelUp));
  EXPECT_TRUE(player.IsOpen(W::Window_Mission));
  EXPECT_TRUE(player.CanClick("Window_Mission/Rect_Top/GameButton_Close"));
}

// A chapter task's experience reaches a level: however the reward window is closed, the
// celebration comes then, not after the next battle.
TEST_F(CampaignChests, AChapterTasksExperienceCelebratesTheLevelAsItsRewardCloses) {
  struct Way {
    std::string_view task;  // one whose reward holds experience
    std::function<void(Driver&)> close;
  };
  const Way ways[] = {
      {"ChapterMissionItem[0]",
       [](Driver& player) { player.Click("Window_SummonBoxGetReward/GameButton_Ok"); }},
      {"ChapterMissionItem[0]", [](Driver& player) { player.Back(); }},
      {"ChapterMissionItem[1]",
       [](Driver& player) { player.Click("Window_SummonBoxGetReward/Rect_Top/GameButton_Close"); }},
  };
  WinTheFirstChapter(player, 10);  // The tasks pay 20 or more.
  for (size_t way = 0; way < std::size(ways); ++way) {
    SCOPED_TRACE(way);
    if (way > 0) {
      player.Give([](sandbox::Player& account) {
        account.Human().setExp(ConfHuman::Get(account.Human().getLevel())->exp - 10);
      });
    }
    const int level = PlayerModel::Instance().Level();
    player.Open(W::Window_ChapterMission);
    player.Wait(MovedRowTaps::kStillFor);  // The last claim's next task came up under the finger.
    player.Click(std::string(ways[way].task) + "/gameButtonGetAward");
    player.WaitForWindow(W::Window_SummonBoxGetReward);
    player.WaitUntil([&] { return player.CanClick("GameButton_Ok"); });
    player.Settle();
    ASSERT_EQ(PlayerModel::Instance().Level(), level + 1);
    ways[way].close(player);
    player.Wait(MessageQueueManager::kRestSeconds + 0.3);  // The celebration waits for a rest.
    EXPECT_FALSE(player.IsOpen(W::Window_SummonBoxGetReward));
    EXPECT_TRUE(player.IsOpen(W::Window_ChapterMission));
    EXPECT_TRUE(player.IsOpen(W::Window_PlayerLevelUp));
    EXPECT_FALSE(PlayerModel::Instance().IsLevelUp());
    if (player.IsOpen(W::Window_PlayerLevelUp))
      player.Click("Window_PlayerLevelUp/GameButton_Next");
    WindowManager::HideWindow(W::Window_ChapterMission);
    player.Settle();
  }
}

// A quick hand's next tap, in the frame after a reward's OK, counts.
TEST_F(CampaignChests, TheTapRightAfterARewardsOkCounts) {
  WinTheFirstChapter(player, 0);
  OpenTheChest(player);
  const Vec2 stage = ScreenCentreOf(*player.Find("Window_ChapterInfo/Item[0]/GameButton_Atk"));
  TapAtOnce(player, ScreenCentreOf(*player.Find("GameButton_Ok")));
  TapAtOnce(player, stage);
  player.Wait(2);
  EXPECT_TRUE(player.IsOpen(W::Window_LevelInfo)) << "after the chest";

  player.Open(W::Window_ChapterMission);
  player.Click("ChapterMissionItem[0]/gameButtonGetAward");
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  player.WaitUntil([&] { return player.CanClick("GameButton_Ok"); });
  player.Settle();
  // Not on the row that the claim moved up under the finger, which holds still for a moment.
  const Vec2 close = ScreenCentreOf(*player.Find("Window_ChapterMission/Button/GameButton_Close"));
  TapAtOnce(player, ScreenCentreOf(*player.Find("GameButton_Ok")));
  TapAtOnce(player, close);
  player.Wait(2);
  EXPECT_FALSE(player.IsOpen(W::Window_ChapterMission)) << "after a task's reward";
}

// The story task's five rewards are all in view, whole, before the claim, and stay so.
TEST_F(CampaignChests, ATasksRewardsAreAllSeenWholeBeforeTheClaim) {
  player.Open(W::Window_MissionGetReward,
              MissionGetRewardParam{.ReqBaseDatas = DropHelper::GetReqBaseDatas(950)});
  const auto whole = [&] {
    const auto cells = player.Find("ScrollViewLoop/Viewport/Content")->Children();
    return std::ranges::count_if(
        cells, [](const Ref<Node>& cell) { return UnclippedPart(*cell) == cell->CanvasRect(); });
  };
  EXPECT_EQ(whole(), 5);
  player.Drag("ScrollViewLoop", {-300, 0});
  EXPECT_EQ(whole(), 5) << "after a drag";
}

// Every reward the first chest pays, its hero among them, is in view long enough to be read:
// whole, its flash over and the strip still, for a second at least, before the strip rests.
TEST_F(CampaignChests, TheChestsRewardWindowShowsEveryRewardItPaidItsHeroToo) {
  WinTheFirstChapter(player, 0);
  ClaimTheChest(player);
  const msg::SCObtainChapterBoxReward reply = player.WaitFor<msg::SCObtainChapterBoxReward>();
  player.WaitForWindow(W::Window_ChapterBoxGetReward);
  const Ref<Node> content = player.Find("Rect_Rewards/Content");
  std::map<std::string, double> seen;
  float last_x = content->Position().x;
  for (double played = 0; played < 10; played += Driver::kFrame) {
    for (const Ref<Node>& icon : content->Children()) {
      const bool clear = UnclippedPart(*icon) == icon->CanvasRect() &&
                         icon->Child<Image>("Image_ItemIcon1")->Alpha() < 0.05F;
      if (clear && last_x == content->Position().x) {
        seen[icon->Child<Label>("Text_Name")->Text()] += Driver::kFrame;
      }
    }
    last_x = content->Position().x;
    player.Step();
  }
  EXPECT_EQ(content->ChildCount(), RewardsOf(*reply.getDropInfo()).size());
  for (const std::string name :
       {"Gems", "Food", "Iron", "Experience", "Hero Token", "World Energy Flask", "Isolde Rime"}) {
    EXPECT_GE(seen[name], 1.0) << name;
  }
}

}  // namespace
