// Dispatch: the task list, the one-key choice of heroes, and a task sent, finished and collected
// against the sandbox.
#include <chrono>
#include <deque>

#include "config/tables/conf_dispatch_task.h"
#include "config/tables/conf_hero.h"
#include "core/application_cmd.h"
#include "core/notification_manager.h"
#include "engine/base/format.h"
#include "engine/controls/slider.h"
#include "heroes/model/dispatch_model.h"
#include "heroes/model/hero_model.h"
#include "heroes/ui/dispatch/dispatch_cells.h"
#include "items/model/item_model.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/hero_growth.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

using Dispatch = PlayedGame;
using enum DispatchConditionType;

DispatchTaskPtr TaskWith(int slots, std::vector<std::pair<DispatchConditionType, int>> asked) {
  static std::deque<ConfDispatchTask> rows;
  ConfDispatchTask& row = rows.emplace_back();
  row.heronum = slots;
  auto task = std::make_shared<DispatchTask>(&row);
  std::vector<int> types, values;
  for (const auto& [type, value] : asked) {
    types.push_back(static_cast<int>(type));
    values.push_back(value);
  }
  task->InitCondition(types, values);
  return task;
}

bool Meets(const HeroList& group, DispatchConditionType type, int value) {
  auto condition = Condition::Get(static_cast<int>(type));
  condition->value = value;
  return std::ranges::any_of(group, [&](const HeroPtr& hero) { return condition->Match(*hero); });
}

TEST(DispatchTasks, ComeCollectableFirstThenRunningThenOfferedBySnAndId) {
  LoadSampleTables();
  msg::SCHeroDispatch state;
  state.setTaskResetTime(1'700'000'000'999);
  state.setCurrLevel(2);
  const auto offer = [&](int64_t id, int sn) {
    msg::DTaskConfigInfo& task = state.addCanTakeTask();
    task.setTaskId(id);
    task.setTaskSn(sn);
    task.setGiftType(1);
    task.addItemSn(1);
    task.addItemCnt(10);
  };
  offer(11, 1);
  offer(12, 3);
  offer(10, 3);
  msg::DDispatchTaskInfo& done = state.addDoingTaskInfo();
  done.setTaskId(20);
  done.setTaskSn(2);
  const int64_t now = PlayerInfoModel::Instance().CurrentTimestamp();
  done.setFinishTime((now - 10) * 1000);
  done.addHeroId(7);
  msg::DDispatchTaskInfo& running = state.addDoingTaskInfo();
  running.setTaskId(21);
  running.setTaskSn(5);
  running.setFinishTime((now + 3600) * 1000);

  DispatchModel& model = DispatchModel::Instance();
  model.InitTaskList(state);
  EXPECT_EQ(model.ResetTime, 1'700'000'000);
  std::vector<int64_t> order;
  for (const DispatchTaskPtr& task : model.TaskList) order.push_back(task->TaskGUID);
  EXPECT_EQ(order, (std::vector<int64_t>{20, 21, 10, 12, 11}));
  EXPECT_TRUE(model.TaskList[0]->CanFetch());
  EXPECT_EQ(model.GetAllCanGerRewardTaskID(), std::vector<int>{20});
  EXPECT_TRUE(model.IsUseInOtherTask(7));
  EXPECT_EQ(model.GetShowTaskCount(), 5);

  // A collection of a task that is not there changes nothing.
  model.OnSCTakeDispatchReward(99);
  EXPECT_EQ(model.TaskList.size(), 5u);
  model.OnSCTakeAllDispatchReward({20, 10});
  EXPECT_EQ(model.TaskList.size(), 3u);
  EXPECT_FALSE(model.IsUseInOtherTask(7));
}

TEST_F(Dispatch, OneKeyCreditsEachHeroWithOneConditionOfEachKind) {
  player.Give(
      [](sandbox::Player& account) { sandbox::Heroes::Add(account, sandbox::NewHero(5201)); });
  DispatchModel& model = DispatchModel::Instance();
  const auto group = [&](DispatchTaskPtr task) {
    model.UIModel.SetCurrentTask(std::move(task));
    return *model.GetHeroGroup();
  };
  const HeroList one = group(TaskWith(1, {{Star, 5}, {Relation, 2}}));
  ASSERT_EQ(one.size(), 1u);
  EXPECT_GE(one[0]->ConfHero->star, 5);
  EXPECT_EQ(one[0]->ConfHero->relation, 2);

  // One hero meets both, but is credited with one of them only.
  EXPECT_TRUE(group(TaskWith(1, {{Star, 5}, {Star, 3}})).empty());

  const HeroList four = group(TaskWith(4, {{Star, 4}, {Rank, 2}, {Relation, 1}, {Class, 3}}));
  ASSERT_EQ(four.size(), 4u);
  for (const auto& [type, value] : std::vector<std::pair<DispatchConditionType, int>>{
           {Star, 4}, {Rank, 2}, {Relation, 1}, {Class, 3}}) {
    EXPECT_TRUE(Meets(four, type, value)) << static_cast<int>(type);
  }
  for (size_t i = 0; i < four.size(); ++i) {
    for (size_t j = i + 1; j < four.size(); ++j)
      EXPECT_NE(four[i]->ConfHero->sn, four[j]->ConfHero->sn);
  }
  // Nobody is a ninth-star hero.
  EXPECT_TRUE(group(TaskWith(2, {{Star, 9}})).empty());
  EXPECT_FALSE(DispatchModel::Instance().UIModel.IsHeroEnough());
  model.UIModel.ClearUIData();
  ExpectError("Task cannot be null");
  EXPECT_FALSE(model.GetHeroGroup().has_value());
}

TEST_F(Dispatch, AHeroGroupIsSentFinishesAndBringsItsReward) {
  player.Open(WindowType::Window_HeroDispatch);
  player.WaitFor<msg::SCHeroDispatch>();
  player.Settle();
  DispatchModel& model = DispatchModel::Instance();
  ASSERT_FALSE(model.TaskList.empty());
  EXPECT_EQ(player.Count("Scroll_Task/Item"), model.GetShowTaskCount());

  // The first task that the player's heroes can fill.
  DispatchTaskPtr task;
  for (int row = 0; row < model.GetShowTaskCount() && !task; ++row) {
    player.Click(Format("Scroll_Task/Item[{0}]/GameButton_Dispatch", row));
    player.WaitForWindow(WindowType::Window_HeroDispatchDetail);
    EXPECT_FALSE(player.Find<GameButton>("GameButton_Send")->IsButtonEnable);
    EXPECT_EQ(player.TextOf("txt_score"), "Grade: --");
    // Without heroes there is no experience to earn by yet, and it says so as the grade does.
    const char* experience = "RewardList/Reward2/GameButton_Tips/Text_Count";
    EXPECT_EQ(player.TextOf(experience), "--");
    player.Click("GameButton_OneKey");
    if (model.UIModel.IsHeroEnough()) {
      task = model.UIModel.CurrentTask();
      player.Wait(1);
      EXPECT_EQ(player.TextOf(experience), NumHelper::WholeNumber(model.UIModel.ShowExp()));
      EXPECT_GT(model.UIModel.ShowExp(), 0);
    } else {
      player.Click("Rect_MainPanel/GameButton_Close");
    }
  }
  ASSERT_TRUE(task);
  EXPECT_TRUE(player.Find<GameButton>("GameButton_Send")->IsButtonEnable);
  EXPECT_EQ(player.Count("Rect_List/img_mark"), static_cast<int>(task->conditions.size()));
  // Tapping a slotted hero takes it off again, and the button greys.
  player.Click("Rect_Hero/Rect_Hero/0");
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Send")->IsButtonEnable);
  player.Click("GameButton_OneKey");
  // The grade's help opens at its button.
  player.Click("GameButton_RankTip");
  EXPECT_EQ(TipManager::Panel(TipsType::CommonTips)->WorldPosition().y,
            player.Find("GameButton_RankTip")->WorldPosition().y);
  TipManager::HideAllTips();
  player.Find("TipsPostEvent")->SetActive(false);

  player.Click("GameButton_Send");
  player.WaitFor<msg::SCDispatchHeroForTask>();
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_HeroDispatchDetail));
  EXPECT_EQ(task->TaskState, DispatchTask::State::Doing);
  EXPECT_EQ(task->Heroes.size(), static_cast<size_t>(task->HeroPosCount()));
  EXPECT_TRUE(model.IsUseInOtherTask(task->Heroes[0]));

  // Its time passes: the row offers the reward within a few frames.
  player.Server().MoveClock(std::chrono::seconds(task->Duration() + 60));
  player.Wait(12);
  EXPECT_TRUE(task->CanFetch());
  // The renewal of the offer may have moved it up the list.
  const DispatchTask::TaskReward reward = task->Reward;
  const auto held = [&] {
    if (reward.type == DispatchTask::TaskReward::kItem) {
      return int64_t{ItemModel::Instance().GetNumByID(reward.itemId)};
    }
    if (reward.type != DispatchTask::TaskReward::kResource) return int64_t{0};
    return reward.itemId == 1 ? PlayerModel::Instance().Gem() : PlayerModel::Instance().Food();
  };
  const int64_t before = held();
  const std::pair progress{model.Level, model.Exp};
  player.Click("GameButton_Fetch");
  player.WaitFor<msg::SCTakeDispatchReward>();
  player.Settle();
  EXPECT_FALSE(model.IsUseInOtherTask(task->Heroes[0]));
  if (reward.type != DispatchTask::TaskReward::kExperience)
    EXPECT_EQ(held(), before + reward.Count);
  // Every task also brings dispatch experience for the grade of its heroes.
  EXPECT_NE((std::pair{model.Level, model.Exp}), progress);
}

}  // namespace

namespace {

TEST_F(Dispatch, TheLevelWindowsShowTheLevelBesideTheNextAndTheOneGained) {
  DispatchModel& model = DispatchModel::Instance();
  model.Level = 3;
  model.Exp = 120;
  player.Open(WindowType::Window_HeroDispatchTaskLevel);
  EXPECT_EQ(player.TextOf("Scrollbar/txt_progress"), "120/400");
  EXPECT_FLOAT_EQ(player.Find<Slider>("Rect_Middle/Image/Scrollbar")->Value(), 0.3F);
  EXPECT_EQ(player.TextOf("Group1/txt_title"), "Lv 3");
  EXPECT_EQ(player.TextOf("Group2/txt_title"), "Lv 4");
  // Level 3 offers tasks of 2, 3, 3 and 4 stars.
  EXPECT_EQ(player.Count("Group1/Star4/S4"), 1);
  EXPECT_EQ(player.Count("Group1/Star4/S5"), 0);
  player.Click("GameButton_OK");

  model.Level = 5;  // The top.
  player.Open(WindowType::Window_HeroDispatchTaskLevel);
  EXPECT_FALSE(player.Sees("Group2"));
  EXPECT_FALSE(player.Sees("Rect_Middle"));
  player.Click("GameButton_Close");

  // However many levels were gained, the left side is the one just left.
  model.Level = 3;
  msg::SCChangeDispatchLevel change;
  change.setCurrLevel(5);
  change.setCurrExp(0);
  player.Push(change);
  player.WaitForWindow(WindowType::Window_HeroDispatchLevelUP);
  EXPECT_EQ(player.TextOf("Group1/txt_title"), "Lv 4");
  EXPECT_EQ(player.TextOf("Group2/txt_title"), "Lv 5");
}

}  // namespace

namespace {

TEST_F(Dispatch, TheOfferIsRenewedForGemsOnlyWhileATaskCanStillBeSent) {
  player.Open(WindowType::Window_HeroDispatch);
  player.WaitFor<msg::SCHeroDispatch>();
  player.Settle();
  DispatchModel& model = DispatchModel::Instance();
  const int64_t first = model.TaskList.front()->TaskGUID;
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("Rect_Header/btn_refresh");
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCHeroDispatch>();
  player.Settle();
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems - 20);
  EXPECT_NE(model.TaskList.front()->TaskGUID, first);

  // With every listed task under way there is nothing to renew: the button is grey, and a tap on
  // it says so without asking for gems first.
  EXPECT_TRUE(player.Find<GameButton>("Rect_Header/btn_refresh")->IsButtonEnable);
  for (const DispatchTaskPtr& task : model.TaskList) task->TaskState = DispatchTask::State::Doing;
  Notify(ApplicationCMD::OnRefreshDispatchList);
  player.Settle();
  EXPECT_FALSE(player.Find<GameButton>("Rect_Header/btn_refresh")->IsButtonEnable);
  player.Click("Rect_Header/btn_refresh");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceTokenConfirm1));
  EXPECT_TRUE(player.SeesText("nothing to replace"));
  EXPECT_EQ(player.Server().Requests<msg::CSRefreshTask>().size(), 1u);
}

}  // namespace

namespace {

// Two tasks back and waiting to be collected, at the head of the list.
void OpenTheListWithTwoTasksBack(Driver& player) {
  player.Give([](sandbox::Player& account) {
    // The sandbox keeps the dispatch offer and the tasks under way under this name.
    msg::SCHeroDispatch& state = account.State<msg::SCHeroDispatch>("dispatch");
    for (const int id : {9001, 9002}) {
      msg::DDispatchTaskInfo& task = *state.mutableDoingTaskInfo().Add();
      task.setTaskId(id);
      task.setTaskSn(ConfDispatchTask::array().front().sn);
      task.setFinishTime(account.Now() - 1000);
      task.setGiftType(DispatchTask::TaskReward::kResource);
      task.addItemSn(sandbox::kFood);
      task.addItemCnt(100);
    }
  });
  player.Open(WindowType::Window_HeroDispatch);
  player.WaitFor<msg::SCHeroDispatch>();
  player.Settle();
}

// A collection takes its task out and the next one back comes up under the finger: a quick second
// tap there collects nothing, one after a moment collects it.
TEST_F(Dispatch, ARowThatJustCameUnderTheFingerTakesNoTap) {
  OpenTheListWithTwoTasksBack(player);
  const char* fetch = "Scroll_Task/Item[0]/GameButton_Fetch";
  const Vec2 first = ScreenCentreOf(*player.Find(fetch));
  const auto collections = [this] {
    return player.Server().Requests<msg::CSTakeDispatchReward>().size();
  };
  player.Click(fetch);
  player.WaitFor<msg::SCTakeDispatchReward>();
  ASSERT_EQ(collections(), 1U);
  ASSERT_TRUE(player.Find(fetch)->IsActiveInTree());  // The other task back.
  ExpectAQuickTapTakesNothing(player, first, collections);

  player.ClickAt(first);
  player.WaitFor<msg::SCTakeDispatchReward>();
  EXPECT_EQ(collections(), 2U);
}

}  // namespace

namespace {

// The question for new tasks is a gems question like the others: titled so, and naming its price.
TEST_F(Dispatch, TheQuestionForNewTasksNamesItsPrice) {
  const struct {
    const char* language;
    const char* title;
    const char* question;
  } kCases[] = {
      {"en", "Spend Gems", "Replace the tasks that are on offer with new ones for 20 gems?"},
      {"de", "Edelsteine ausgeben",
       "Die angebotenen Aufträge für 20 Edelsteine durch neue ersetzen?"},
  };
  player.Open(WindowType::Window_HeroDispatch);
  player.WaitFor<msg::SCHeroDispatch>();
  player.Settle();
  for (const auto& [language, title, question] : kCases) {
    PlayerModel::Instance().SetLanguageSetting(language);
    player.Settle();
    player.Click("Rect_Header/btn_refresh");
    player.WaitForWindow(WindowType::Window_TwiceTokenConfirm1);
    EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm1/Text_Title"), title) << language;
    EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm1/Image_Bg/Text_Info"), question) << language;
    player.Back();
    player.Settle();
  }
  EXPECT_THAT(player.Server().Requests<msg::CSRefreshTask>(), testing::IsEmpty());
}

}  // namespace
