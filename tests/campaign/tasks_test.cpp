#include <chrono>
#include <optional>
#include <set>

#include "campaign/model/mission_model.h"
#include "campaign/model/world_map_model.h"
#include "campaign/ui/tasks/mission_windows.h"
#include "config/tables/conf_chapter_task.h"
#include "config/tables/conf_task.h"
#include "core/language_manager.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "protocol/missions.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules/campaign.h"
#include "tests/support/gallery_entry.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/window_shapes.h"
#include "tools/driver/target.h"
#include "tools/gallery/entries/pop_ups.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/badges/red_dot_type.h"

namespace {

using testing::ElementsAre;
using Tasks = PlayedGame;

msg::DMission Record(int sn, int progress) {
  msg::DMission mission;
  mission.setMissionSn(sn);
  mission.setProgress(progress);
  return mission;
}

int Dot() { return RedDotManager::Instance().GetPoint(RedDotType::Task); }

std::vector<int> Listed() {
  std::vector<int> ids;
  for (const MissionPtr& task : Window_MissionScript::SortedMissions())
    ids.push_back(task->MissionSn);
  return ids;
}

// 1 is a level task for level 10101; 2 to 5 need a progress of 3.
void UseTasks() {
  SetRows<ConfTask>(
      "sn,taskGroup,isFixed,taskConditon,taskPara1,targetNum\n"
      "1,4,0,2,10101,3\n2,3,0,1,,3\n3,1,0,26,,3\n4,1,2,1,,3\n5,1,0,1,,3");
}

TEST_F(Tasks, TheListCountsTheDoneTasksThatAreNoLevelTasks) {
  UseTasks();
  msg::SCMissionInit init;
  init.setActived(true);
  for (const auto& [sn, progress] : {std::pair{1, 5}, {2, 3}, {3, 4}, {99, 9}}) {
    init.addMissions(Record(sn, progress));
  }
  SCMissionHandler::OnSCMissionInit(init);
  MissionModel& model = MissionModel::Instance();
  EXPECT_EQ(model.Length(), 3);
  // A level task is done when its level is, whatever its progress says.
  EXPECT_FALSE(model[1]->IsCanGet);
  EXPECT_EQ(Dot(), 2);

  msg::SCMissionInit inactive;
  inactive.setActived(false);
  SCMissionHandler::OnSCMissionInit(inactive);
  EXPECT_EQ(model.Length(), 3);

  WorldMapModel::Instance().SetPassLevel(10101);
  msg::SCMissionActive active;
  active.addMissions(Record(1, 0));
  SCMissionHandler::OnSCMissionActive(active);
  EXPECT_TRUE(model[1]->IsCanGet);
  EXPECT_EQ(Dot(), 0);
}

TEST_F(Tasks, AnUpdateReplacesAddsAndRemovesAndTellsTheListOnce) {
  UseTasks();
  msg::SCMissionActive active;
  for (const int sn : {2, 3}) active.addMissions(Record(sn, 0));
  SCMissionHandler::OnSCMissionActive(active);
  int told = 0;
  MissionModel::Instance().MissionModelUpdate.Add(Owner::Forever(), [&] { ++told; });

  msg::SCMissionUpdate update;
  update.addAdd(Record(2, 3));  // Held already: replaced.
  update.addMod(Record(5, 3));  // Not held: stored nowhere, yet counted.
  update.addDel(3);             // Countable, though not done: the dot goes down.
  SCMissionHandler::OnSCMissionUpdate(update);
  MissionModel& model = MissionModel::Instance();
  EXPECT_EQ(model.Length(), 1);
  EXPECT_TRUE(model[2]->IsCanGet);
  EXPECT_FALSE(model.ContainsKey(5));
  EXPECT_EQ(Dot(), 1);  // 1 + 1 - 1
  SCMissionHandler::OnSCMissionUpdate({});
  EXPECT_EQ(told, 2);
  MissionModel::Instance().MissionModelUpdate.Clear();
}

TEST_F(Tasks, TheWindowListsLevelTasksFirstThenByImportance) {
  UseTasks();
  // A (group 3, done), B (level task), C (condition 26), D (pinned), E (group 1).
  msg::SCMissionActive active;
  for (const auto& [sn, progress] : {std::pair{2, 3}, {1, 0}, {3, 0}, {4, 0}, {5, 0}}) {
    active.addMissions(Record(sn, progress));
  }
  SCMissionHandler::OnSCMissionActive(active);
  EXPECT_THAT(Listed(), ElementsAre(1, 3, 4, 2, 5));
}

TEST_F(Tasks, BoxMissionsKeepWhatTheServerLastSaid) {
  MissionModel& model = MissionModel::Instance();
  msg::SCBoxMissionInit init;
  init.setRefreshAmount(3);
  init.setNextAddTime(1000);
  msg::DBoxMission box;
  box.setType(1);
  box.setMissionSn(7);
  init.addMissions(box);
  model.InitBoxMission(init);
  EXPECT_TRUE(model.IsInitBoxMisson);
  EXPECT_EQ(model.RefreshAmount, 3);

  model.UpdateBoxMission({});
  EXPECT_EQ(model.RefreshAmount, 0);
  EXPECT_EQ(model.NextAddTime, 0);
  EXPECT_EQ(model.boxMissonDic.at(1).getMissionSn(), 7);

  msg::SCBoxMissionRefreshNow refused;
  refused.setResult(false);
  box.setMissionSn(8);
  refused.setMission(box);
  model.UpdateBoxMissionNow(refused);
  EXPECT_EQ(model.boxMissonDic.at(1).getMissionSn(), 8);
}

// The task list and the chapter tasks are two ledgers of one campaign: a stage that both asked
// for would pay twice for the same words. The story's task pays nothing, so it may share one.
TEST(TaskRows, NoPayingTaskAsksForAStageThatAChapterTaskAsksFor) {
  LoadSampleTables();
  constexpr int kPassLevel = 2;
  constexpr int kStoryTask = 1;
  constexpr int kPassStage = 1;
  std::set<int> asked;
  for (const ConfChapterTask& row : ConfChapterTask::array()) {
    if (row.objectiveType == kPassStage && !row.objectiveParam1.empty())
      asked.insert(row.objectiveParam1[0]);
  }
  ASSERT_FALSE(asked.empty());
  int paying = 0;
  for (const ConfTask& task : ConfTask::array()) {
    if (task.taskConditon != kPassLevel || task.isFixed == kStoryTask) continue;
    ++paying;
    EXPECT_EQ(asked.count(task.taskPara1), 0u)
        << "task " << task.sn << " and a chapter task both ask for stage " << task.taskPara1;
  }
  EXPECT_GT(paying, 0);
}

// The box tip's skip asks before it spends gems, naming the task and the price, and skips once the
// player says so.
TEST_F(Tasks, ABoxTipsSkipNamesTheTaskAndItsPrice) {
  int skipped = 0;
  TipManager::ShowMissionBoxTip("Supply Run", {0, 0}, {Owner::Forever(), [&] { ++skipped; }}, 0.5F,
                                120);
  player.Click("MissionBoxTips/GameButton_Skip");
  player.WaitForWindow(WindowType::Window_TwiceTokenConfirm);
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Image_Bg/Text_Info"),
            "Skip Supply Run for 120 gems?");
  EXPECT_EQ(skipped, 0);
  player.Click("Window_TwiceTokenConfirm/GameButton_Confirm");
  EXPECT_EQ(skipped, 1);
}

TEST_F(Tasks, ADoneTaskIsClaimedFromTheListAndTheNextOneTakesItsPlace) {
  player.Give([](sandbox::Player& account) {
    for (const int level : {10101, 10102, 10201, 10202}) sandbox::PassLevel(account, level);
  });
  player.Restart();  // The client learns of passes from battles, or at the login.
  player.Click("GameButton_tasks");
  player.WaitForWindow(WindowType::Window_Mission);
  // Wolf Run, won by the second stage of the second chapter, is done and goes before the story.
  EXPECT_EQ(player.TextOf("MissionItem[0]/Text_NormalTaskName"), "Wolf Run");
  EXPECT_EQ(Dot(), 0);  // A level task is left out of the red dot.
  player.Click("MissionItem[0]/GameButton_GetAward");
  player.WaitForWindow(WindowType::Window_MissionGetReward);
  player.Click("GameButton_OK");
  player.WaitFor<msg::SCMissionComplete>();
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MissionGetReward));
  EXPECT_FALSE(MissionModel::Instance().ContainsKey(20001));
  EXPECT_TRUE(MissionModel::Instance().ContainsKey(20002));
  // The next task of the group is not done, and comes after the story.
  EXPECT_EQ(player.TextOf("MissionItem[1]/Text_NormalTaskName"), "Wisp Lights");
}

// Wolf Run and The Old Mill done, in that order, at the head of the open list; and Wisp Lights,
// which follows Wolf Run, done already.
void OpenTheListWithTwoDoneTasks(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (const int level : {10101, 10102, 10201, 10202, 10203, 10204})
      sandbox::PassLevel(account, level);
    account.State<msg::SCMissionInit>().mutableMissions().Add()->CopyFrom(Record(21602, 1));
  });
  player.Restart();
  player.Click("GameButton_tasks");
  player.WaitForWindow(WindowType::Window_Mission);
  ASSERT_EQ(player.TextOf("MissionItem[0]/Text_NormalTaskName"), "Wolf Run");
  ASSERT_EQ(player.TextOf("MissionItem[1]/Text_NormalTaskName"), "The Old Mill");
}

// A done task's goal lies beside its claim, below its rewards: one that fits before the claim reads
// on one line rather than breaking after its first word beside four rewards, in either language.
TEST(TaskRows, AGoalBesideFourRewardsKeepsToOneLine) {
  for (const char* language : {"en", "de"}) {
    Driver player{{}, language};
    ShowEntry("1128-veteran", player);
    int rows = 0;
    for (const Ref<Label>& goal : AllShown<Label>(*player.Find("Scroll_Task"))) {
      if (goal->GetNode().Name() != "Text_NormalTaskDesc") continue;
      ++rows;
      EXPECT_EQ(goal->Shown().lines.size(), 1u) << language << ": " << goal->PlainText();
    }
    EXPECT_GE(rows, 3) << language;
  }
}

// The claim's toast keeps clear of the words on the cards of the list, all its way, where the
// page leaves room for it, as below the last card.
TEST(TasksToast, KeepsClearOfTheCardsWords) {
  InEachLanguageAndShape([](Driver& player) {
    player.Give([](sandbox::Player& account) {
      for (const int level : {10101, 10102, 10201, 10202}) sandbox::PassLevel(account, level);
    });
    player.Restart();
    player.Click("GameButton_tasks");
    player.WaitForWindow(WindowType::Window_Mission);
    player.Click("MissionItem[0]/GameButton_GetAward");
    player.WaitForWindow(WindowType::Window_MissionGetReward);
    player.Click("GameButton_OK");
    player.WaitFor<msg::SCMissionComplete>();
    player.Step();
    Ref<Node> toast = player.Find("Window_DriftMessage/MessageTra/Group_Message");
    ASSERT_TRUE(toast);
    const Rect list = player.Find("Scroll_Task")->CanvasRect();
    int frames = 0;
    for (; toast && frames < 600; ++frames, player.Step()) {
      const Rect line = toast->CanvasRect();
      for (const Ref<Label>& text : player.Find("Scroll_Task")->GetAllInChildren<Label>()) {
        if (!text->GetNode().IsActiveInTree() || text->PlainText().empty()) continue;
        const Rect words = text->GetNode().CanvasRect().Intersection(list);
        ASSERT_FALSE(!words.IsEmpty() && line.Overlaps(words))
            << "over \"" << text->PlainText() << "\" " << frames << " frames on";
      }
    }
    EXPECT_GT(frames, 120);
  });
}

// A push that comes while the claim window is open may give its row another task: OK still claims
// the task whose rewards the window shows.
TEST_F(Tasks, TheClaimWindowClaimsTheTaskWhoseRewardsItShows) {
  OpenTheListWithTwoDoneTasks(player);
  player.Click("MissionItem[0]/GameButton_GetAward");
  player.WaitForWindow(WindowType::Window_MissionGetReward);
  msg::SCMissionUpdate update;
  update.addMod(Record(20001, 1));  // Told again, Wolf Run goes behind The Old Mill.
  player.Push(update);
  ASSERT_EQ(player.TextOf("MissionItem[0]/Text_NormalTaskName"), "The Old Mill");
  player.Click("GameButton_OK");
  EXPECT_EQ(player.WaitFor<msg::SCMissionComplete>().getMissionSn(), 20001);
  player.Settle();
  EXPECT_FALSE(MissionModel::Instance().ContainsKey(20001));
  EXPECT_TRUE(MissionModel::Instance().ContainsKey(21602));
}

// A claim takes its task out and the rows below move up, each filled with the task after: a quick
// second tap meant for the row that was there does not take the one that came under the finger,
// nor does a press that began on another task. Once the list has been still a moment, it does.
TEST_F(Tasks, ARowThatJustCameUnderTheFingerTakesNoTap) {
  OpenTheListWithTwoDoneTasks(player);
  const Vec2 second = ScreenCentreOf(*player.Find("MissionItem[1]/GameButton_GetAward"));
  player.Click("MissionItem[0]/GameButton_GetAward");
  player.WaitForWindow(WindowType::Window_MissionGetReward);
  TapAtOnce(player, ScreenCentreOf(*player.Find("GameButton_OK")));
  player.Step();  // The answer, and the push before it.
  ASSERT_FALSE(MissionModel::Instance().ContainsKey(20001));
  ASSERT_EQ(player.TextOf("MissionItem[1]/Text_NormalTaskName"), "Wisp Lights");
  ExpectAQuickTapTakesNothing(
      player, second, [this] { return player.IsOpen(WindowType::Window_MissionGetReward); });

  // Pressed on Wisp Lights, let go on The Old Mill.
  Service<Input>().Feed(PointerInput{PointerInput::kDown, second});
  player.Step();
  msg::SCMissionUpdate update;
  update.addMod(Record(21602, 1));  // Told again, it goes behind Wisp Lights.
  player.Push(update);
  player.Wait(1);
  ASSERT_EQ(player.TextOf("MissionItem[0]/Text_NormalTaskName"), "Wisp Lights");
  Service<Input>().Feed(PointerInput{PointerInput::kUp, second});
  player.Wait(0.5);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_MissionGetReward));

  player.ClickAt(second);
  player.WaitForWindow(WindowType::Window_MissionGetReward);
}

// Each push of a done task lights the badge once more, so the server tells of a task once it is
// done and not again as its progress moves on; the badge goes out once it is claimed.
TEST_F(Tasks, TheBadgeCountsADoneTaskOnceHoweverFarItsProgressGoes) {
  player.Server().MoveClock(std::chrono::days(200));  // The second chapter is open.
  player.Give([](sandbox::Player& account) {
    for (int stage = 1; stage <= 6; ++stage) sandbox::PassLevel(account, 10100 + stage);
    account.Grant({sandbox::Goods::Energy(sandbox::kPveEnergy, 50)});
  });
  player.Restart();
  CloseLoginPopUps(player);
  const std::string badge = "GameButton_tasks/RedDot";
  EXPECT_EQ(player.TextOf(badge + "/Text_Num"), "1");  // Six battles won of five.

  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  player.Click("ChapterItem2/PolygonButton");
  player.WaitForWindow(WindowType::Window_ChapterInfo);
  player.Wait(0.5);  // The stage markers pop in.
  player.Click("Item[0]/GameButton_Atk");
  player.WaitForWindow(WindowType::Window_LevelInfo);
  FightFromTheBriefing(player, "GameButton_Win", WindowType::Window_BattleResult);
  player.Click("Window_BattleResult/GameButton_OK");
  player.WaitForWindow(WindowType::Window_ChapterInfo);
  player.Back();
  player.Wait(1);
  player.Back();
  player.WaitForScreen(ScreenType::HOME_SCREEN);
  EXPECT_EQ(player.TextOf(badge + "/Text_Num"), "1");

  player.Click("GameButton_tasks");
  player.WaitForWindow(WindowType::Window_Mission);
  const auto is_wins = [&](int row) {
    const std::string name = Format("MissionItem[{0}]/Text_NormalTaskName", row);
    return player.Sees(name) && player.TextOf(name) == "Battle-Tested";
  };
  int row = 0;
  while (!is_wins(row)) ASSERT_LT(++row, player.Count("MissionItem"));
  // The server counts a task up to its goal.
  EXPECT_EQ(player.TextOf(Format("MissionItem[{0}]/Text_NormalProgress", row)), "5/5");
  player.Click(Format("MissionItem[{0}]/GameButton_GetAward", row));
  player.WaitForWindow(WindowType::Window_MissionGetReward);
  player.Click("GameButton_OK");
  player.WaitFor<msg::SCMissionComplete>();
  player.Settle();
  player.Back();
  player.WaitUntil([&] { return !player.IsOpen(WindowType::Window_Mission); });
  EXPECT_FALSE(player.Sees(badge));
}

// Opens the task list from the city; the row of the task "Veteran", -1 if it has none.
int VeteransRowInTheOpenedList(Driver& player) {
  player.Click("GameButton_tasks");
  player.WaitForWindow(WindowType::Window_Mission);
  for (int row = 0; row < player.Count("MissionItem"); ++row) {
    const std::string name = Format("MissionItem[{0}]/Text_NormalTaskName", row);
    if (player.Sees(name) && player.TextOf(name) == "Veteran") return row;
  }
  return -1;
}

// A task that came when far more battles were won than it asks for, kept from an earlier game
// with that whole count, reads its goal once done.
TEST_F(Tasks, ADoneTaskReadsItsGoalHoweverMuchMoreWasDone) {
  player.Give([](sandbox::Player& account) {
    sandbox::PassChapters(account, 1, 3);
    for (msg::DMission& mission : account.State<msg::SCMissionInit>().mutableMissions()) {
      if (mission.getMissionSn() == 40001) mission = Record(40002, 162);
    }
  });
  player.Restart();
  CloseLoginPopUps(player);
  const int row = VeteransRowInTheOpenedList(player);
  ASSERT_GE(row, 0);
  EXPECT_EQ(player.TextOf(Format("MissionItem[{0}]/Text_NormalProgress", row)), "12/12");
  EXPECT_TRUE(player.Sees(Format("MissionItem[{0}]/GameButton_GetAward", row)));
}

// Veteran pays gems, iron, experience and a World Energy Flask of three stars. In its row
// and in the window of its rewards the flask shows its stars, along its slot's lower edge and clear
// of its count; the resources show none.
TEST_F(Tasks, AStarredRewardShowsItsStarsClearOfItsCount) {
  player.Give([](sandbox::Player& account) {
    account.State<msg::SCMissionInit>().mutableMissions().Add()->CopyFrom(Record(40002, 12));
  });
  player.Restart();
  const int row = VeteransRowInTheOpenedList(player);
  ASSERT_GE(row, 0);
  const std::string row_path = Format("MissionItem[{0}]", row);
  const auto stars_of = [](Node& cell) {
    int shown = 0;
    const Rect count = cell.Child("Text_Nums")->CanvasRect();
    const Rect slot = cell.Child("GameButton_Tips")->CanvasRect();
    for (const Ref<Node>& star : cell.Child("Rect_Stars")->Children()) {
      if (!IsShown(*star)) continue;
      ++shown;
      const Rect drawn = star->CanvasRect();
      EXPECT_LE(std::min(drawn.max.y, count.max.y) - std::max(drawn.min.y, count.min.y), 0.5F)
          << cell.Name();
      EXPECT_LE(std::abs(drawn.min.y - slot.min.y), drawn.Size().y) << cell.Name();
    }
    return shown;
  };
  const auto stars_in = [&](Node& under) {
    std::vector<int> stars;
    for (const Ref<MissionRewardCell>& cell : AllShown<MissionRewardCell>(under))
      stars.push_back(stars_of(cell->GetNode()));
    return stars;
  };
  EXPECT_THAT(stars_in(*player.Find(row_path)), ElementsAre(0, 0, 0, 3));
  player.Click(row_path + "/GameButton_GetAward");
  player.WaitForWindow(WindowType::Window_MissionGetReward);
  player.Settle();
  EXPECT_THAT(stars_in(*player.Find("Window_MissionGetReward")), ElementsAre(0, 0, 0, 3));
}

TEST_F(Tasks, ARewardTipOpensBesideTheRewardItExplains) {
  player.Click("GameButton_tasks");
  player.WaitForWindow(WindowType::Window_Mission);
  const std::string gems = "MissionItem[1]/Rect_Reward/AwardForMission[0]/GameButton_Tips";
  const Rect reward = player.Find(gems)->CanvasRect();
  player.Click(gems);
  player.Wait(0.5);  // The tip's pop-in.
  ASSERT_TRUE(player.SeesText(Tr("ui_tips_content_Gems")));
  // It stands above the reward, on a point 0.7 world units above the reward's middle.
  const Rect tip = TipManager::Panel(TipsType::CommonTips)->CanvasRect();
  EXPECT_GE(tip.min.y, reward.max.y);
  EXPECT_NEAR(tip.min.y, reward.Center().y + 0.7F * kCanvasUnitsPerWorldUnit, 1);
}

}  // namespace

// The first row's rewards stand just under the window's title, with no room above them for the
// German tip: it opens below the reward instead, wholly on the screen.
TEST(TasksInAWindow, TheFirstRowsGemTipOpensBelowWhereThereIsNoRoomAbove) {
  Driver player({}, "de");
  player.UseWindow({720, 960});
  player.LogIn();
  // Wolf Run, done, heads the list.
  player.Give([](sandbox::Player& account) {
    for (const int level : {10101, 10102, 10201, 10202}) sandbox::PassLevel(account, level);
  });
  player.Restart();
  player.Click("GameButton_tasks");
  player.WaitForWindow(WindowType::Window_Mission);
  const std::string gems = "MissionItem[0]/Rect_Reward/AwardForMission[0]/GameButton_Tips";
  const Rect reward = player.Find(gems)->CanvasRect();
  player.Click(gems);
  player.Wait(0.5);  // The tip's pop-in.
  ASSERT_TRUE(player.SeesText(Tr("ui_tips_content_Gems")));
  EXPECT_THAT(Tr("ui_tips_content_Gems"), testing::HasSubstr("Helden"));
  const Rect tip = TipManager::Panel(TipsType::CommonTips)->CanvasRect();
  const Rect screen{-ScreenSize() * 0.5F, ScreenSize() * 0.5F};
  constexpr float kRounding = 0.5F;
  EXPECT_EQ(tip.Intersection(screen), tip) << "off the screen";
  // Below the reward, clear of it, as far under its middle as the tip would point above it.
  EXPECT_LE(tip.max.y, reward.min.y + kRounding);
  EXPECT_NEAR(tip.max.y, reward.Center().y - 0.7F * kCanvasUnitsPerWorldUnit, 1);
  // The row's food and experience are explained as themselves, not as gems.
  for (const auto& [cell, title] : {std::pair{1, "resource_name_2"}, {2, "resource_name_101"}}) {
    player.Click("TipsPostEvent");
    player.Click(
        fmt::format("MissionItem[0]/Rect_Reward/AwardForMission[{}]/GameButton_Tips", cell));
    player.Wait(0.5);
    EXPECT_TRUE(player.SeesText(Tr(title))) << cell;
    EXPECT_FALSE(player.SeesText(Tr("ui_tips_content_Gems"))) << cell;
  }
}

namespace {

// The label of that name in a row.
Ref<Label> LabelIn(Node& row, std::string_view name) {
  for (const Ref<Label>& label : row.GetAllInChildren<Label>()) {
    if (label->GetNode().Name() == name) return label;
  }
  return nullptr;
}

}  // namespace

// However many rewards a row holds, up to the four of the tutorial's tasks, they are drawn at one
// size, inside the row and clear of its texts; the story's row draws its icon at the size of every
// other row's and starts its texts where they start; and the story's description is set in the
// type of every other description. In both languages, in a tall phone's shape and in a tablet's.
TEST(TasksInAWindow, EveryRowDrawsItsIconAndRewardsAtOneSizeAndItsDescriptionInOneType) {
  InEachLanguageAndShape([&](Driver& player) {
    // The first tutorial task done and the second waiting, four rewards each, above the rows of
    // three.
    player.Give([](sandbox::Player& account) {
      sandbox::PassLevel(account, 10101);
      auto& missions = account.State<msg::SCMissionInit>().mutableMissions();
      missions.Add()->CopyFrom(Record(21601, 1));
      missions.Add()->CopyFrom(Record(21602, 0));
    });
    player.Restart();
    player.Click("GameButton_tasks");
    player.WaitForWindow(WindowType::Window_Mission);
    player.Settle();

    std::set<size_t> counts;
    std::optional<Vec2> cell_size;
    std::optional<float> description_type;
    std::optional<float> story_type;
    // Of the story's row and of another, the icon's size and where the texts start, from the
    // row's left edge.
    struct Lines {
      Vec2 icon;
      float texts = 0;
    };
    std::optional<Lines> story_lines;
    std::optional<Lines> other_lines;
    const auto lines_of = [](Node& row, std::string_view icon, std::string_view description) {
      const float left = row.CanvasRect().min.x;
      return Lines{row.Child(icon)->CanvasRect().Size(),
                   LabelIn(row, description)->GetNode().Parent()->CanvasRect().min.x - left};
    };
    for (const Ref<Node>& row : Target("Window_Mission/MissionItem").Matches()) {
      if (!IsShown(*row)) continue;
      if (row->Child("MainTask")->IsActive()) {
        story_type = LabelIn(*row, "Text_MainTaskDesc")->FontSize();
        story_lines = lines_of(*row, "MainTask/Image_MainTask", "Text_MainTaskDesc");
        continue;
      }
      const Ref<Label> description = LabelIn(*row, "Text_NormalTaskDesc");
      description_type = description->FontSize();
      if (!other_lines)
        other_lines = lines_of(*row, "NomalTask/Image_Normal", "Text_NormalTaskDesc");
      const Rect texts = description->GetNode().Parent()->CanvasRect();
      const Rect inside = row->Child("NomalTask")->CanvasRect();
      const std::vector<Ref<AwardForMission>> cells = AllShown<AwardForMission>(*row);
      counts.insert(cells.size());
      for (const Ref<AwardForMission>& cell : cells) {
        const Rect drawn = cell->GetNode().CanvasRect();
        if (!cell_size) cell_size = drawn.Size();
        EXPECT_NEAR(drawn.Size().x, cell_size->x, 0.5F) << description->Text();
        EXPECT_NEAR(drawn.Size().y, cell_size->y, 0.5F) << description->Text();
        EXPECT_EQ(drawn.Intersection(inside), drawn) << description->Text();
        EXPECT_GE(drawn.min.x, texts.max.x) << description->Text();
      }
    }
    EXPECT_THAT(counts, testing::IsSupersetOf({size_t{3}, size_t{4}}));
    ASSERT_TRUE(story_type && description_type);
    EXPECT_EQ(*story_type, *description_type);
    ASSERT_TRUE(story_lines && other_lines);
    EXPECT_NEAR(story_lines->icon.x, other_lines->icon.x, 0.5F);
    EXPECT_NEAR(story_lines->icon.y, other_lines->icon.y, 0.5F);
    EXPECT_NEAR(story_lines->texts, other_lines->texts, 0.5F);
  });
}
