/*
 * Drives the training camp's windows through a played game: clicks go to the client's widgets by
 * path, and results are read from the texts shown, the client's models and the requests that the
 * sandbox server received. The fixture's helpers build on each other, from opening the camp,
 * through a finished research, to a first training, so a test can start from the stage it needs.
 * Stocks are set on the server's account, timed jobs are passed with Wait, and Settle comes before
 * the checks on what the server was sent.
 */
#include "config/tables/conf_trainning_formula.h"
#include "core/language_manager.h"
#include "engine/controls/virtual_list.h"
#include "home/model/home_model.h"
#include "player/model/player_model.h"
#include "production/model/train_model.h"
#include "production/params.h"
#include "protocol/common.pb.h"
#include "protocol/production.pb.h"
#include "sandbox/server/player.h"
#include "tests/production/finish_question.h"
#include "tests/support/english_numbers.h"
#include "tests/support/played_game.h"
#include "tests/support/stop_question.h"
#include "tools/driver/target.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

using testing::IsEmpty;
using W = WindowType;

constexpr int kRecruit = 1;  // 60 s a hero, 300 food and 1 trainee; researched for 400 food.
constexpr int kVeteran = 3;  // Needs two of item 101, 900 food and 2 trainees.

// The tests work on the first camp in the model's list, so the game must hold at least one. It is
// looked up anew at each call, so the level read from it is the current one.
BuildingRecord TheGround() {
  return HomeModel::Instance().GetBuildings(eBuildingType::TrainingCamp).at(0);
}
int GroundId() { return TheGround()->buildingId; }

class TrainingWindow : public PlayedGame {
 protected:
  // Leaves the account with exactly the given amount: all that it holds of that kind and number is
  // charged first, then the goods are granted. With 5 trainees held, Own(Recruits(1)) charges 5
  // and grants 1; with an amount of 0 nothing remains.
  void Own(sandbox::Goods goods) {
    player.Give([&](sandbox::Player& account) {
      account.Charge({{goods.kind, goods.sn, account.Count(goods.kind, goods.sn)}});
      account.Grant({goods});
    });
  }
  void OpenGround() {
    player.Open(W::Window_BuildTrain, BuildTrainParam{GroundId(), TheGround()->level});
  }
  // Leaves the camp's window open with the recruits researched, ready for a click on the row's
  // Train button. The wait is the table's research time plus one second, so it still fits when the
  // table changes.
  void ResearchRecruits() {
    OpenGround();
    player.Click("Item[0]/GameButton_Research");
    player.Click("GameButton_Confirm");
    player.Wait(ConfTrainningFormula::Get(kRecruit)->researchCostTime + 1);
    player.Click("Item[0]/GameButton_ResearchDone");
    player.WaitForWindow(W::Window_BuildTrainResearchDone);
    player.Click("Window_BuildTrainResearchDone/GameButton_Confirm");
  }
  // Ends with a queue of one recruit, already paid for. The research has to come first, because
  // the row offers GameButton_Train once its result is collected.
  void StartRecruits() {
    ResearchRecruits();
    player.Click("Item[0]/GameButton_Train");
    player.Click("Window_BuildTrainConsume/GameButton_Confirm");
  }
};

// The only test here that goes by way of the city, from the building to the button in its ring;
// the others open their windows directly.
TEST_F(TrainingWindow, IsReachedFromTheTrainingCampsRing) {
  player.Click("Pos1010/HomeBuilding/Icon");
  player.WaitForWindow(W::Window_BuildingOperate);
  player.Wait(0.5);
  player.Click("Btn_Train");
  ASSERT_TRUE(player.IsOpen(W::Window_BuildTrain));
  // A camp of level 1 shows levels 1 to 3 and previews the one of level 5.
  const Ref<VirtualList> list = player.Find<VirtualList>("Window_BuildTrain/ScrollView");
  ASSERT_EQ(list->Count(), 5);
  list->JumpTo(4);
  player.Settle();
  // Index 4 is the last of the five rows, the preview, and is told by its active outline.
  EXPECT_TRUE(list->RowAt(4)->Child("Rect_Outline")->IsActive());
  EXPECT_EQ(list->RowAt(4)->Size().y, 480);
}

// Follows one research from payment to collection and watches the second row meanwhile: unlocked
// before, locked while the first row is researched, unlocked again once the result is confirmed.
TEST_F(TrainingWindow, AResearchIsPaidTimedCollectedAndKeepsOthersWaiting) {
  // Read before the research starts, so that its price of 400 shows as a difference.
  const int64_t food = PlayerModel::Instance().Food();
  OpenGround();
  EXPECT_FALSE(player.Sees("Item[1]/Image_Lock"));
  player.Click("Item[0]/GameButton_Research");
  EXPECT_EQ(player.TextOf("Rect_Top/Text_Title"), "PIP THE TORCHBEARER");
  player.Click("GameButton_Confirm");
  EXPECT_TRUE(player.Sees("Item[0]/Rect_Researching"));
  EXPECT_EQ(PlayerModel::Instance().Food(), food - 400);
  EXPECT_TRUE(player.Sees("Item[1]/Image_Lock"));  // The camp is busy.
  EXPECT_FALSE(player.Find<GameButton>("Item[1]/GameButton_Research")->IsButtonEnable);
  // A disabled button still takes the click: it answers with the reason, and the window that asks
  // for the payment stays closed.
  player.Click("Item[1]/GameButton_Research");
  EXPECT_TRUE(player.SeesText("Something else is being researched here."));
  EXPECT_FALSE(player.IsOpen(W::Window_BuildTrainConsume));
  player.Wait(61);
  player.Click("Item[0]/GameButton_ResearchDone");
  player.WaitForWindow(W::Window_BuildTrainResearchDone);
  EXPECT_EQ(player.TextOf("Rect_Hero/Title/Num"), "Pip the Torchbearer");
  player.Click("Window_BuildTrainResearchDone/GameButton_Confirm");
  EXPECT_TRUE(player.Sees("Item[0]/GameButton_Train"));
  EXPECT_FALSE(player.Sees("Item[1]/Image_Lock"));
  EXPECT_TRUE(player.Find<GameButton>("Item[1]/GameButton_Research")->IsButtonEnable);
  // A training marks the camp busy too, but a research may start beside it.
  player.Click("Item[0]/GameButton_Train");
  player.Click("Window_BuildTrainConsume/GameButton_Confirm");
  ASSERT_TRUE(player.Sees("Item[0]/Rect_Training"));
  // Here the lock goes with an enabled button, while during the research above it went with a
  // disabled one. The lock alone therefore does not tell whether a research may start.
  EXPECT_TRUE(player.Sees("Item[1]/Image_Lock"));
  EXPECT_TRUE(player.Find<GameButton>("Item[1]/GameButton_Research")->IsButtonEnable);
}

// The question before gems finish a job names the job and the price, and follows the price as it
// falls.
TEST_F(TrainingWindow, TheFinishQuestionNamesTheJobAndItsPrice) {
  // The price is passed as a function, not as a number, so the helper can read it again after it
  // has fallen. Closing the question afterwards leaves the job running, and the test can go on to
  // collect it.
  const auto asked = [&](const char* button, const char* job) {
    player.Click(button);
    ExpectTheFinishQuestionFollowsThePrice(player, job, "Pip the Torchbearer", [&] {
      return TrainModel::Instance().GetBuildingSkipCost(GroundId());
    });
    player.Click("Window_TwiceTokenConfirm/Rect_Top/GameButton_Close");
  };
  OpenGround();
  player.Click("Item[0]/GameButton_Research");
  player.Click("GameButton_Confirm");
  asked("Item[0]/GameButton_Researching", "researching");
  player.Wait(31);
  player.Click("Item[0]/GameButton_ResearchDone");
  player.WaitForWindow(W::Window_BuildTrainResearchDone);
  player.Click("Window_BuildTrainResearchDone/GameButton_Confirm");
  player.Click("Item[0]/GameButton_Train");
  player.Click("Window_BuildTrainConsume/GameButton_Confirm");
  asked("Item[0]/GameButton_Training", "training");
}

// Both are short here, one trainee where two are needed and none of item 101, so the test shows
// which message wins. Only the one about trainees may appear, and no training request may reach
// the server.
TEST_F(TrainingWindow, ShortTraineesAreReportedBeforeMissingItems) {
  Own(sandbox::Goods::Recruits(1));
  Own(sandbox::Goods::Item(101, 0));
  // No research is done in this test, so the window is opened with its parameters and not by a
  // row's button.
  player.Open(W::Window_BuildTrainConsume,
              BuildTrainConsumeParam{ConsumeType::Train,
                                     TrainModel::Instance().GetBuildingTrain(GroundId()),
                                     ConfTrainningFormula::Get(kVeteran)});
  // Held over needed: none of item 101 against the two that a veteran takes.
  EXPECT_EQ(player.TextOf("Rect_Consume/Rect_Resource/Items/Item[0]/Num"), "0/2");
  EXPECT_FALSE(player.Sees("Rect_Consume/Rect_Resource/NoRequired"));
  player.Click("Window_BuildTrainConsume/GameButton_Confirm");
  EXPECT_TRUE(player.SeesText(Tr("not_enough_trainee_desc_001")));
  EXPECT_FALSE(player.SeesText(Tr("insufficient_resources_desc_001")));
  EXPECT_THAT(player.Server().Requests<msg::CSTrainTrainHero>(), IsEmpty());
}

// A training that takes no items says so where the items would stand, as a research does.
TEST_F(TrainingWindow, ATrainingWithoutItemsSaysItNeedsNone) {
  player.Open(W::Window_BuildTrainConsume,
              BuildTrainConsumeParam{ConsumeType::Train,
                                     TrainModel::Instance().GetBuildingTrain(GroundId()),
                                     ConfTrainningFormula::Get(kRecruit)});
  EXPECT_TRUE(player.Sees("Rect_Consume/Rect_Resource/NoRequired"));
  EXPECT_TRUE(player.SeesText(Tr("blacksmith_research_panel_desc_004")));
  // The notice replaces the item cells, so there may be none; for the veteran above, who does need
  // an item, the notice is hidden.
  EXPECT_EQ(player.Count("Rect_Consume/Rect_Resource/Items/Item"), 0);
}

// Raises a queue of one to three and takes it down again. Removing the last recruit differs from
// the other removals: it asks first, and only the answer cancels the training.
TEST_F(TrainingWindow, TheQueueChangesAtOnceAndStopsOnlyWhenAsked) {
  StartRecruits();
  ASSERT_TRUE(player.Sees("Item[0]/Rect_Training"));
  EXPECT_EQ(player.TextOf("Item[0]/Text_TrainingDesc"),
            Tr("training_ground_train_panel_desc_001", 1));
  // Taken after the first recruit was paid for, so only the two added ones count: 2 x 300 = 600.
  const int64_t food = PlayerModel::Instance().Food();
  player.Click("Item[0]/GameButton_TrainingAdd");
  player.Wait(0.3);
  player.Click("Item[0]/GameButton_TrainingAdd");
  // This check and the next stand before Settle: the window has to show the new count and the
  // lower food without waiting for it.
  EXPECT_EQ(player.TextOf("Item[0]/Text_TrainingDesc"),
            Tr("training_ground_train_panel_desc_001", 3));
  EXPECT_EQ(player.TextOf("Rect_Food/Text_FoodNum"), InEnglish(food - 600));
  player.Settle();
  const auto counts = player.Server().Requests<msg::CSTrainChangeCount>();
  ASSERT_EQ(counts.size(), 2u);
  // A request carries the whole new count, not the step: a queue of one and two clicks give 2,
  // then 3.
  EXPECT_EQ(counts[1].getCount(), 3);

  // Three removals from a queue of 3: the first two bring it to 2 and 1, the third opens the
  // question.
  for (int i = 0; i < 3; ++i) {
    player.Wait(0.3);
    player.Click("Item[0]/GameButton_TrainingDel");
  }
  ASSERT_TRUE(player.SeesText(Tr("stop_training_desc_001")));
  // The last count sent is still 1, so the third click has sent nothing; the 0 follows when the
  // question is answered.
  EXPECT_EQ(player.Server().Requests<msg::CSTrainChangeCount>().back().getCount(), 1);
  player.Click("text=" + Tr("stop_crafting_btn_001"));
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSTrainChangeCount>().back().getCount(), 0);
  // The row is checked after the server's word that the training is cancelled, and then offers a
  // new one.
  player.WaitFor<msg::SCTrainCancelBuild>();
  player.Settle();
  EXPECT_TRUE(player.Sees("Item[0]/GameButton_Train"));
}

TEST_F(TrainingWindow, TheStopQuestionsButtonsNameWhatTheyDo) {
  StartRecruits();
  ExpectTheStopQuestionToNameWhatItDoes(player, "Item[0]/GameButton_TrainingDel",
                                        {"Train", "Trainieren"});
  // The question was only looked at, so the training must still be running.
  EXPECT_TRUE(player.Sees("Item[0]/Rect_Training"));
}

TEST_F(TrainingWindow, AddingPastWhatThePlayerHoldsExplainsWhy) {
  StartRecruits();
  // This has to come after StartRecruits, since that training itself costs a trainee. The window
  // is then closed and opened again, so that it is filled from the emptied stock.
  Own(sandbox::Goods::Recruits(0));
  player.Click("Rect_UITop/GameButton_Close");
  OpenGround();
  EXPECT_EQ(player.TextOf("Item[0]/Text_TrainingNum"), "0");
  player.Click("Item[0]/GameButton_TrainingAdd");
  ASSERT_TRUE(player.IsOpen(W::Window_CostConsumeTip));
  // Another recruit costs 300 food and 1 trainee; the "1" in this cell is the trainee.
  EXPECT_EQ(player.TextOf("Window_CostConsumeTip/Rect_Cost/Items/Item[1]/Num"), "1");
  player.Settle();
  // The click is turned down in the client: even after settling, no new count has been sent.
  EXPECT_THAT(player.Server().Requests<msg::CSTrainChangeCount>(), IsEmpty());
}

TEST_F(TrainingWindow, TrainedHeroesArePresentedOneKindAtATimeThenListed) {
  StartRecruits();
  player.Click("Item[0]/GameButton_TrainingAdd");
  // Two recruits at 60 s each: after 61 s one of the two is done, which the text shows as 1 and 2.
  // Another 60 s make 121, past the 120 that both need, and the collect button appears.
  player.Wait(61);
  player.Settle();
  EXPECT_EQ(player.TextOf("Image_Satistics_Bg/Text_Output_info"), Tr("train_collect_txt", 1, 2));
  player.Wait(60);
  player.Settle();
  player.Click("Item[0]/GameButton_TrainDone");
  player.WaitForWindow(W::WINDOW_HEROINFO);
  // Both heroes are of one kind: one page, and no button to skip the rest.
  EXPECT_FALSE(player.Sees("GameButton_OK_All"));
  player.Click("Window_HeroInfo/GameButton_OK");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(W::WINDOW_HEROINFO));
  ASSERT_TRUE(player.Sees("Window_BuildTrainHeros/Content"));
  // The list has a card for each hero, so two of one kind give two cards although they shared a
  // page.
  EXPECT_EQ(player.Count("ScrollViewLoop/Item"), 2);
  player.Click("Window_BuildTrainHeros/GameButton_Confirm");
  EXPECT_FALSE(player.IsOpen(W::Window_BuildTrainHeros));
}

TEST_F(TrainingWindow, SkippingThePagesShowsTheWholeList) {
  // Four heroes of three kinds, with 1101 twice. More than one page is due, so the button that
  // skips the rest is there, and the list afterwards still counts the repeated hero.
  player.Open(W::Window_BuildTrainHeros, BuildTrainHerosParam{{1101, 1201, 1101, 2101}});
  player.WaitForWindow(W::WINDOW_HEROINFO);
  player.Click("Window_HeroInfo/GameButton_OK_All");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(W::WINDOW_HEROINFO));
  // The row shows three whole cards and scrolls to the fourth.
  EXPECT_EQ(player.Find<ScrollViewLoop>("Window_BuildTrainHeros/ScrollViewLoop")->MaxCount, 4);
  EXPECT_EQ(player.Count("ScrollViewLoop/Item"), 3);
}

// An empty result must not leave the player stuck: the window opens without its content and still
// closes at a tap. Both windows that present results are held to this.
TEST_F(TrainingWindow, NothingCollectedShowsOnlyTheBackdropWhichCloses) {
  for (const int window : {W::Window_BuildTrainHeros, W::Window_BuildFurnaceArtifacts}) {
    const bool heroes = window == W::Window_BuildTrainHeros;
    // The two windows take parameters of different types, so each needs a call of its own.
    heroes ? player.Open(window, BuildTrainHerosParam{})
           : player.Open(window, BuildFurnaceArtifactsParam{});
    player.Settle();
    ASSERT_TRUE(player.IsOpen(window));
    const std::string name = heroes ? "Window_BuildTrainHeros" : "Window_BuildFurnaceArtifacts";
    EXPECT_FALSE(player.Sees(name + "/Content"));
    // A tap anywhere, on the city seen through the shade.
    player.ClickAt(ScreenCentreOf(*player.Find("ModalBlocker")));
    player.Settle();
    EXPECT_FALSE(player.IsOpen(window));
  }
}

}  // namespace
