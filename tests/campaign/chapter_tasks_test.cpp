#include <chrono>
#include <string_view>

#include <fmt/format.h>

#include "campaign/model/chapter_mission_model.h"
#include "campaign/model/world_map_model.h"
#include "campaign/params.h"
#include "campaign/reward_box.h"
#include "campaign/ui/chapter_tasks/chapter_mission_windows.h"
#include "campaign/ui/tasks/mission_windows.h"
#include "common/jump_manager.h"
#include "config/tables/conf_chapter_info.h"
#include "config/tables/conf_chapter_task.h"
#include "config/tables/conf_drops.h"
#include "config/tables/conf_level_info.h"
#include "config/tables/conf_task.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "player/params.h"
#include "protocol/campaign.pb.h"
#include "protocol/heroes.pb.h"
#include "sandbox/server/rules/campaign.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/window_spy.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/badges/red_dot_type.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/moved_row_taps.h"

namespace {

using testing::ElementsAre;
using ChapterTasks = PlayedGame;
using W = WindowType;

struct Task {
  int sn;
  bool done;
  bool claimed;
};

msg::SCSyncChapterInfo Report(int chapter, std::initializer_list<Task> tasks) {
  msg::SCSyncChapterInfo report;
  report.setChapterId(chapter);
  report.setIsAward(false);
  for (const Task& each : tasks) {
    msg::DChapterTaskInfo task;
    task.setSn(each.sn);
    task.setCurrentValue(each.done ? 1 : 0);
    task.setCanAward(each.done);
    task.setIsAward(each.claimed);
    report.addChapterTaskInfos(task);
  }
  return report;
}

ChapterMissionModel& Model() { return ChapterMissionModel::Instance(); }
int Dot() { return RedDotManager::Instance().GetPoint(RedDotType::ChapterMission); }

TEST_F(ChapterTasks, ReportsOfOneChapterMergeAndAnotherChapterReplacesThem) {
  Model().ClearData();
  Model().SetChapterInfo(Report(3, {{1, true, false}, {2, true, true}, {3, false, false}}));
  EXPECT_EQ(Model().CompleteMissionNum, 2);
  EXPECT_EQ(Model().CompleteMissionClaimedNum, 1);
  EXPECT_EQ(Dot(), 1);

  // Only the first task is named: it is replaced in place, and a stranger is not added.
  Model().SetChapterInfo(Report(3, {{1, true, true}, {9, true, false}}));
  const auto& tasks = Model().ChapterInfo()->getChapterTaskInfos();
  ASSERT_EQ(tasks.size(), 3);
  EXPECT_TRUE(tasks.at(0).getIsAward());
  EXPECT_EQ(Model().CompleteMissionClaimedNum, 2);
  EXPECT_EQ(Dot(), 0);  // The third is still open.

  Model().SetChapterInfo(Report(3, {{3, true, true}}));
  EXPECT_EQ(Dot(), 1);  // All claimed: the chapter's own reward waits.
  EXPECT_TRUE(Model().GetRedDotCount().canGetChapterAward);

  Model().SetChapterInfo(Report(4, {{5, false, false}}));
  EXPECT_EQ(Model().ChapterInfo()->getChapterId(), 4);
  EXPECT_EQ(Model().ChapterInfo()->getChapterTaskInfos().size(), 1);
  EXPECT_EQ(Dot(), 0);
}

TEST_F(ChapterTasks, OnlyAnOpenTalentTaskSendsTheLookAtTalents) {
  SetRows<ConfChapterTask>("sn,objectiveType,objectiveValue\n1,107,1\n2,1,1");
  Model().ClearData();
  Model().SetChapterInfo(Report(1, {{1, false, false}, {2, false, false}}));
  player.Settle();
  EXPECT_TRUE(Model().IsHasViewTalentTask());
  Model().SetChapterInfo(Report(1, {{1, true, false}}));
  EXPECT_FALSE(Model().IsHasViewTalentTask());
  Model().ClearData();
  EXPECT_FALSE(Model().IsHasViewTalentTask());
  EXPECT_EQ(Model().ChapterInfo(), nullptr);
}

TEST_F(ChapterTasks, TheWindowListsUnclaimedThenDoneThenByOrder) {
  SetRows<ConfChapterTask>("sn,order\n1,1\n2,5\n3,2\n4,3");
  Model().ClearData();
  Model().SetChapterInfo(
      Report(1, {{1, true, true}, {2, true, false}, {3, false, false}, {4, true, false}}));
  std::vector<int> order;
  for (const auto& task : WindowChapterMissionScript::SortedTasks()) order.push_back(task.getSn());
  EXPECT_THAT(order, ElementsAre(4, 2, 3, 1));
}

TEST_F(ChapterTasks, ProgressReadsTheServersCountAlsoPastTheGoal) {
  SetRows<ConfChapterTask>("sn,order,objectiveValue\n1,1,5\n2,2,5");
  Model().ClearData();
  msg::SCSyncChapterInfo report = Report(1, {{1, true, false}, {2, false, false}});
  report.mutableChapterTaskInfos()[0].setCurrentValue(7);
  report.mutableChapterTaskInfos()[1].setCurrentValue(3);
  Model().SetChapterInfo(report);
  player.Open(W::Window_ChapterMission);
  EXPECT_EQ(player.TextOf("ChapterMissionItem[0]/textProgress"), "7/5");
  EXPECT_EQ(player.TextOf("ChapterMissionItem[1]/textProgress"), "3/5");
}

TEST_F(ChapterTasks, TheSceneIsTheLastReachedAndTheArrowsPageThroughAll) {
  SetRows<ConfChapterInfo>("sn,chapter,taskFinshNum\n1,2,0\n2,2,2\n3,2,4\n4,2,2\n5,1,1");
  const auto scene = [](int done) { return ChapterMissionTop::GetConfChapterInfo(2, done)->sn; };
  EXPECT_EQ(scene(3), 2);  // The first of two equals.
  EXPECT_EQ(scene(0), 1);
  EXPECT_EQ(scene(9), 3);
  EXPECT_EQ(ChapterMissionTop::GetConfChapterInfo(1, 0), nullptr);
  const ConfChapterInfo& middle = *ConfChapterInfo::Get(2);
  EXPECT_EQ(ChapterMissionTop::HasNext(true, middle)->sn, 1);
  EXPECT_EQ(ChapterMissionTop::HasNext(false, middle)->sn, 3);
  EXPECT_EQ(ChapterMissionTop::HasNext(true, *ConfChapterInfo::Get(1)), nullptr);
}

// Every battle task's go, chapter after chapter as a player wins them in one session, opens the
// chapter that holds its battle, not the one the campaign stood at when the game started.
TEST_F(ChapterTasks, EveryBattleTasksGoOpensTheChapterOfItsBattle) {
  player.Server().MoveClock(std::chrono::days(200));  // Every chapter has opened.
  player.Restart();
  WorldMapModel& map = WorldMapModel::Instance();
  ASSERT_EQ(map.CurChapterId(), 1);
  const WindowSpy chapter_window(W::Window_ChapterInfo);
  int won_below = 1;
  int checked = 0;
  for (const ConfChapterTask& task : ConfChapterTask::array()) {
    if (task.turnToType != 6 || task.objectiveParam1.empty()) continue;
    const auto stage = ConfLevelInfo::Get(task.objectiveParam1.at(0));
    ASSERT_NE(stage, nullptr) << task.sn;
    // The chapters before the task's own are won in this session.
    for (; won_below < task.chapter; won_below++) {
      for (const ConfLevelInfo& level : ConfLevelInfo::array()) {
        if (level.chapter == won_below) map.SetPassLevel(level.sn);
      }
    }
    Model().ClearData();
    Model().SetChapterInfo(Report(task.chapter, {{task.sn, false, false}}));
    player.Open(W::Window_ChapterMission);
    player.Click("ChapterMissionItem[0]/gameButtonGo");
    player.WaitForWindow(W::Window_ChapterInfo);
    EXPECT_EQ(chapter_window.Param<ChapterWindowParam>().ChapterInfo->Id, stage->chapter)
        << "task " << task.sn;
    WindowManager::HideWindow(W::Window_ChapterInfo);
    Notify(ApplicationCMD::JumpChapterToMap);
    player.Settle();
    checked++;
  }
  EXPECT_GE(checked, 13);
}

// Every task to win a stage's battle, a chapter's or the task list's, written by hand or by the
// campaign script, says so in one phrasing, with the stage's name as its map calls it: an outpost's
// is "Outpost". A battle of the task list is titled by that name too.
void ExpectEveryBattleTaskInOnePhrasing(std::string_view phrasing) {
  constexpr int kOutpost = 4;
  const auto map_name = [](int level) {
    const auto stage = ConfLevelInfo::Get(level);
    if (!stage) return std::string("no stage ") + std::to_string(level);
    return stage->type == kOutpost ? Tr("mission_outpost_title") : Tr(stage->name);
  };
  int checked = 0;
  for (const ConfChapterTask& task : ConfChapterTask::array()) {
    if (task.objectiveType != 1 || task.objectiveParam1.empty()) continue;
    EXPECT_EQ(Tr(task.description),
              fmt::format(fmt::runtime(phrasing), map_name(task.objectiveParam1.at(0))))
        << "chapter task " << task.sn;
    checked++;
  }
  EXPECT_GE(checked, 13);

  constexpr int kBattleGroup = 2, kPassLevel = 2;
  int listed = 0;
  for (const ConfTask& task : ConfTask::array()) {
    if (task.taskGroup != kBattleGroup || task.taskConditon != kPassLevel) continue;
    const std::string name = map_name(task.taskPara1);
    // A name of some words may be kept on one line by no-break spaces between them.
    EXPECT_EQ(ReplaceAll(Tr(task.taskDesc), "\u00a0", " "),
              fmt::format(fmt::runtime(phrasing), name))
        << "task " << task.sn;
    EXPECT_EQ(Tr(task.taskName), name) << "task " << task.sn;
    listed++;
  }
  EXPECT_GE(listed, 4);
}

TEST_F(ChapterTasks, EveryBattleTaskReadsAlike) {
  ExpectEveryBattleTaskInOnePhrasing("Win the battle: {}.");
}

class ChapterTasksInGerman : public PlayedInLanguage {
 protected:
  ChapterTasksInGerman() : PlayedInLanguage("de") {}
};

TEST_F(ChapterTasksInGerman, EveryBattleTaskReadsAlike) {
  ExpectEveryBattleTaskInOnePhrasing("Gewinne die Schlacht: {}.");
}

// The task list claims through a sheet of its own and a chapter task opens a chest: two windows
// for one kind of claim, so the chest must not bear the sheet's title and pass for it.
TEST_F(ChapterTasks, AChapterTasksChestIsTitledApartFromTheTaskListsClaimSheet) {
  player.Give([](sandbox::Player& account) {
    for (const int level : {10101, 10102, 10103, 10104}) sandbox::PassLevel(account, level);
  });
  player.Open(W::Window_ChapterMission);
  player.Click("ChapterMissionItem[0]/gameButtonGetAward");
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  EXPECT_TRUE(player.SeesText("Chapter Task Reward"));
  EXPECT_FALSE(player.SeesText("Task Rewards"));
  WindowManager::HideWindow(W::Window_SummonBoxGetReward);
  WindowManager::HideWindow(W::Window_ChapterMission);
  player.Open(W::Window_MissionGetReward, MissionGetRewardParam{});
  EXPECT_TRUE(player.SeesText("Task Rewards"));
}

TEST_F(ChapterTasks, ClaimingEveryTaskThenTheChapterOpensTheNextChapter) {
  // The chapter's own battles are all that its tasks ask for.
  player.Give([](sandbox::Player& account) {
    for (const int level : {10101, 10102, 10103, 10104, 10105, 10106}) {
      sandbox::PassLevel(account, level);
    }
  });
  PlayerModel::Instance().SetIsLevelUp(true);
  const WindowSpy reward(W::Window_SummonBoxGetReward);
  player.Open(W::Window_ChapterMission);
  EXPECT_FALSE(player.Find<GameButton>("ClaimBtn")->IsButtonEnable);
  int levels_shown = 0;
  while (player.Sees("gameButtonGetAward")) {
    player.Wait(MovedRowTaps::kStillFor);  // The row that came up under the finger.
    player.Click("ChapterMissionItem[0]/gameButtonGetAward");
    player.WaitFor<msg::SCSyncChapterInfo>();
    EXPECT_EQ(reward.Param<RewardBoxParam>().FromType, FromType::FROM_CHAPTER_MISSION);
    EXPECT_EQ(reward.Param<RewardBoxParam>().TitleText, "Chapter Task Reward");
    reward.Param<RewardBoxParam>().Ok();
    WindowManager::HideWindow(W::Window_SummonBoxGetReward);
    player.Wait(MessageQueueManager::kRestSeconds + 0.3);
    // A level reached waits for the first reward to be seen, and for the player to rest.
    if (player.IsOpen(W::Window_PlayerLevelUp)) {
      player.Click("Window_PlayerLevelUp/GameButton_Next");
      levels_shown++;
    }
  }
  EXPECT_EQ(levels_shown, 1);
  EXPECT_EQ(Model().CompleteMissionClaimedNum, 4);
  player.Click("ClaimBtn");
  player.WaitFor<msg::SCSyncChapterInfo>();
  EXPECT_EQ(Model().ChapterInfo()->getChapterId(), 2);
  EXPECT_FALSE(player.IsOpen(W::Window_ChapterMission));
  EXPECT_EQ(reward.Param<RewardBoxParam>().TitleText, "Chapter Reward");
  reward.Param<RewardBoxParam>().Ok();
  player.WaitForWindow(W::Window_NewChapterOpen);
  EXPECT_EQ(player.TextOf("AniObj/iconGroup/TitleText"), "2");
  // It is the tasks' chapter that opens, whichever chapter the campaign has reached.
  EXPECT_EQ(player.TextOf("AniObj/panelGroup/Heading"), "New chapter tasks");
}

// A claim sends the claimed task to the end of the list and the next done one up under the finger:
// a quick second tap there claims nothing, one after a moment claims that task.
TEST_F(ChapterTasks, ARowThatJustCameUnderTheFingerTakesNoTap) {
  player.Give([](sandbox::Player& account) {
    for (const int level : {10101, 10102, 10103, 10104, 10105, 10106}) {
      sandbox::PassLevel(account, level);
    }
  });
  const WindowSpy reward(W::Window_SummonBoxGetReward);
  player.Open(W::Window_ChapterMission);
  const std::string claim = "ChapterMissionItem[0]/gameButtonGetAward";
  const Vec2 first = ScreenCentreOf(*player.Find(claim));
  const auto claims = [this] { return player.Server().Requests<msg::CSChapterTaskAward>().size(); };

  // The reward is put away at once, or after the player has read it while the list moved under it.
  for (const double reading : {0.0, 2 * MovedRowTaps::kStillFor}) {
    SCOPED_TRACE(reading);
    const size_t before = claims();
    player.Click(claim);
    player.WaitFor<msg::SCSyncChapterInfo>();
    ASSERT_EQ(claims(), before + 1);
    player.Wait(reading);
    reward.Param<RewardBoxParam>().Ok();
    WindowManager::HideWindow(W::Window_SummonBoxGetReward);
    ASSERT_TRUE(player.Find(claim)->IsActiveInTree());  // The next done task.
    ExpectAQuickTapTakesNothing(player, first, claims);
  }

  // Seen a while since, the row takes a tap at once after a window that came over it later closes.
  const size_t before = claims();
  WindowManager::ShowWindow(W::Window_PlayerLevelUp, PlayerLevelUpParam{}, nullptr,
                            WindowNavigator::kOverOthers);
  player.WaitForWindow(W::Window_PlayerLevelUp);
  WindowManager::HideWindow(W::Window_PlayerLevelUp);
  TapAtOnce(player, first);
  player.WaitFor<msg::SCSyncChapterInfo>();
  EXPECT_EQ(claims(), before + 1);
}

// The chapter that a player stands at, with every task of it claimed, or the chapter's reward too.
void StandAtChapter(Driver& player, int chapter, bool reward_claimed) {
  player.Server().MoveClock(std::chrono::days(200));  // Every chapter has opened.
  player.Give([&](sandbox::Player& account) {
    for (const ConfLevelInfo& level : ConfLevelInfo::array()) {
      if (level.chapter < chapter) sandbox::PassLevel(account, level.sn);
    }
    msg::SCSyncChapterInfo& report = account.State<msg::SCSyncChapterInfo>();
    report = Report(chapter, {});
    report.setIsAward(reward_claimed);
    for (const ConfChapterTask& row : ConfChapterTask::array()) {
      if (row.chapter != chapter) continue;
      msg::DChapterTaskInfo& task = *report.mutableChapterTaskInfos().Add();
      task.setSn(row.sn);
      task.setCurrentValue(row.objectiveValue);
      task.setCanAward(true);
      task.setIsAward(true);
    }
  });
  player.Restart();
}

// After the first map's last chapter the tasks go on with the second map's first, whose battles
// they count, and whose rewards they pay as the first map's do.
TEST_F(ChapterTasks, TheSecondMapsFirstChapterFollowsTheFirstMapsLastAndItsTasksCountAndPay) {
  StandAtChapter(player, 24, false);
  const WindowSpy reward(W::Window_SummonBoxGetReward);
  player.Open(W::Window_ChapterMission);
  player.Click("ClaimBtn");
  player.WaitFor<msg::SCSyncChapterInfo>();
  EXPECT_EQ(Model().ChapterInfo()->getChapterId(), 25);
  EXPECT_FALSE(Model().ChapterInfo()->getIsAward());
  ASSERT_EQ(Model().ChapterInfo()->getChapterTaskInfos().size(), 3);
  EXPECT_EQ(Model().CompleteMissionNum, 0);
  reward.Param<RewardBoxParam>().Ok();
  WindowManager::HideWindow(W::Window_SummonBoxGetReward);
  player.WaitForWindow(W::Window_NewChapterOpen);
  EXPECT_EQ(player.TextOf("AniObj/panelGroup/DescText"), Tr("chapter_name_25"));
  // Numbered as its plate on the second map and its header number it.
  EXPECT_EQ(player.TextOf("AniObj/iconGroup/TitleText"), "1");
  WindowManager::HideWindow(W::Window_NewChapterOpen, true);
  player.Settle();

  player.Give([](sandbox::Player& account) { sandbox::PassLevel(account, 12502); });
  EXPECT_EQ(Model().CompleteMissionNum, 1);
  EXPECT_EQ(Dot(), 1);
  player.Open(W::Window_ChapterMission);
  EXPECT_EQ(player.TextOf("RectTop/chapterNumText"), "1");
  EXPECT_EQ(player.TextOf("ChapterMissionItem[0]/taskDesc"), Tr("chapter_task_2501"));
  EXPECT_EQ(player.TextOf("ChapterMissionItem[0]/textProgress"), "1/1");
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("ChapterMissionItem[0]/gameButtonGetAward");
  player.WaitFor<msg::SCSyncChapterInfo>();
  EXPECT_EQ(Model().CompleteMissionClaimedNum, 1);
  const RewardBoxParam& shown = reward.Param<RewardBoxParam>();
  EXPECT_EQ(shown.FromType, FromType::FROM_CHAPTER_MISSION);
  const auto drop = ConfDrops::Get(ConfChapterTask::Get(2501)->dropId);
  ASSERT_TRUE(drop);
  EXPECT_EQ(shown.DDropInfo.getDiamond(), drop->gemMin);
  EXPECT_EQ(shown.DDropInfo.getFood(), drop->foodMin);
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems + drop->gemMin);
}

// A player who claimed the first map's last chapter before the second map's had tasks finds them
// at the next start, rather than a claimed chapter for ever.
TEST_F(ChapterTasks, AClaimedLastChapterGivesWayToTheNextOnceThatHasTasks) {
  // A battle of the next chapter, won meanwhile, counts at once.
  player.Give([](sandbox::Player& account) { sandbox::PassLevel(account, 12502); });
  StandAtChapter(player, 24, true);
  ASSERT_NE(Model().ChapterInfo(), nullptr);
  EXPECT_EQ(Model().ChapterInfo()->getChapterId(), 25);
  EXPECT_FALSE(Model().ChapterInfo()->getIsAward());
  EXPECT_EQ(Model().ChapterInfo()->getChapterTaskInfos().size(), 3);
  EXPECT_EQ(Model().CompleteMissionNum, 1);
  player.Give([](sandbox::Player& account) { sandbox::PassLevel(account, 12506); });
  EXPECT_EQ(Model().CompleteMissionNum, 2);
}

// A second map's task has no go to its chapter: it leads to the world map of the season last
// entered, which for a player on the second map is the second.
TEST_F(ChapterTasks, ASecondMapTasksGoLeadsToTheSecondMap) {
  StandAtChapter(player, 24, true);
  ASSERT_TRUE(JumpManager::Instance().EnterMapS2Screen(false, 0, false));
  player.WaitForScreen(ScreenType::SELECT_GATE_S2);
  JumpManager::Instance().EnterHomeScreen(false);
  player.WaitForScreen(ScreenType::HOME_SCREEN);
  player.Open(W::Window_ChapterMission);
  player.Click("ChapterMissionItem[0]/gameButtonGo");
  player.WaitForScreen(ScreenType::SELECT_GATE_S2);
  EXPECT_FALSE(player.IsOpen(W::Window_ChapterMission));
}

// The Back that came with the card, in its first frame, leaves it open; the next input closes it
// and shows the level reached.
TEST_F(ChapterTasks, TheNewChapterCardLetsTheInputThatBroughtItGoByAndThenShowsAPendingLevelUp) {
  PlayerModel::Instance().SetIsLevelUp(true);
  player.Open(W::Window_NewChapterOpen);
  WindowManager::HideWindow(W::Window_NewChapterOpen);
  player.Settle();
  WindowManager::ShowWindow(W::Window_NewChapterOpen);
  ASSERT_TRUE(player.IsOpen(W::Window_NewChapterOpen));
  Service<Input>().Feed(KeyInput{Key::kBack});
  player.Step();
  EXPECT_TRUE(player.IsOpen(W::Window_NewChapterOpen));
  player.Click("AniObj/GameButton_Close");
  EXPECT_FALSE(player.IsOpen(W::Window_NewChapterOpen));
  player.Wait(MessageQueueManager::kRestSeconds + 0.3);
  EXPECT_TRUE(player.IsOpen(W::Window_PlayerLevelUp));
  EXPECT_FALSE(PlayerModel::Instance().IsLevelUp());
}

// The card names its chapter, and a tap closes it wherever it lands: on the card, on its words, on
// its medallion, or beside it.
TEST_F(ChapterTasks, TheNewChapterCardNamesItsChapterAndATapAnywhereClosesIt) {
  msg::SCSyncChapterInfo later;
  later.setChapterId(3);
  Model().SetChapterInfo(later);
  const auto centre = [&](const char* path) { return ScreenCentreOf(*player.Find(path)); };
  for (const std::string_view where : {"AniObj/panelGroup", "AniObj/panelGroup/DescText",
                                       "AniObj/iconGroup/TitleText", "beside"}) {
    player.Open(W::Window_NewChapterOpen);
    EXPECT_EQ(player.TextOf("AniObj/iconGroup/TitleText"), "3");
    EXPECT_EQ(player.TextOf("AniObj/panelGroup/DescText"), Tr("chapter_name_3"));
    EXPECT_FALSE(Tr("chapter_name_3").empty());
    if (where == "beside") {
      player.ClickAt({centre("AniObj/panelGroup").x, 20});
    } else {
      player.ClickAt(centre(where.data()));
    }
    EXPECT_FALSE(player.IsOpen(W::Window_NewChapterOpen)) << where;
    WindowManager::HideWindow(W::Window_NewChapterOpen, true);
  }
}

}  // namespace

// The last chapter's reward, claimed, leaves the chapter in the window with nothing to follow: its
// button no longer offers a claim that the server would refuse.
TEST_F(ChapterTasks, TheLastChaptersClaimedRewardLeavesNoClaimLit) {
  Model().ClearData();
  msg::SCSyncChapterInfo report =
      Report(1, {{101, true, true}, {102, true, true}, {103, true, true}, {104, true, true}});
  Model().SetChapterInfo(report);
  player.Open(W::Window_ChapterMission);
  EXPECT_TRUE(player.Find<GameButton>("ClaimBtn")->IsButtonEnable);
  EXPECT_TRUE(player.SeesText("Claim Chapter Reward"));
  report.setIsAward(true);
  Model().SetChapterInfo(report);
  player.Settle();
  EXPECT_FALSE(player.Find<GameButton>("ClaimBtn")->IsButtonEnable);
  EXPECT_TRUE(player.SeesText("Chapter Reward Claimed"));
}

// A claimed task shows a check in its button's place; tapped, it says the reward is claimed, and
// claims nothing.
TEST_F(ChapterTasks, AClaimedTasksCheckSaysItIsClaimed) {
  Model().ClearData();
  Model().SetChapterInfo(Report(1, {{101, true, true}, {102, true, false}}));
  player.Open(W::Window_ChapterMission);
  const std::string check = "ChapterMissionItem[1]/completeObj";
  ASSERT_TRUE(player.Sees(check));
  player.Click(check);
  EXPECT_TRUE(player.SeesText("You have already claimed this task's reward."));
  EXPECT_TRUE(player.Server().Requests<msg::CSChapterTaskAward>().empty());
}

// The chapter's reward is grey until every task's own reward is claimed; a tap on it says what is
// still missing, and sends nothing.
TEST_F(ChapterTasks, AGreyChapterRewardSaysWhatIsMissing) {
  const struct {
    std::initializer_list<Task> tasks;
    const char* said;
  } cases[] = {
      {{{101, true, true}, {102, true, false}, {103, false, false}, {104, true, true}},
       "Finish all the chapter's tasks"},
      {{{101, true, true}, {102, true, false}, {103, true, false}, {104, true, true}},
       "Claim the reward of every task first"},
  };
  player.Open(W::Window_ChapterMission);
  for (const auto& [tasks, said] : cases) {
    Model().ClearData();
    Model().SetChapterInfo(Report(1, tasks));
    player.Settle();
    EXPECT_FALSE(player.Find<GameButton>("ClaimBtn")->IsButtonEnable) << said;
    player.Click("ClaimBtn");
    EXPECT_TRUE(player.SeesText(said)) << said;
    player.Wait(4);
  }
  EXPECT_TRUE(player.Server().Requests<msg::CSChapterAward>().empty());
}
