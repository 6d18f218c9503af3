/*
 * Plays the artifact furnace through its windows against the sandbox server, from the building's
 * ring to the collected artifact. The fixture places a furnace on the account, and its helpers
 * build on each other: the window is opened, the first formula researched, then its production
 * started. Tests click nodes by path, let game time pass, and compare what the window shows with
 * the client's models and with the requests the server received. A formula has to be researched
 * and collected before its row offers crafting, so the production tests go through that first.
 */
#include "artifacts/model/artifact_model.h"
#include "config/tables/conf_artifact_formula.h"
#include "config/tables/conf_artifacts.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "home/model/home_model.h"
#include "player/model/player_model.h"
#include "production/model/furnace_model.h"
#include "production/params.h"
#include "protocol/common.pb.h"
#include "protocol/exchange.pb.h"
#include "protocol/production.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/home.h"
#include "tests/production/finish_question.h"
#include "tests/support/played_game.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using W = WindowType;

constexpr int kCharm = 1;  // 60 s an artifact, 400 iron and 20 ore; researched for 500 iron.
constexpr int kSlot = 1015;
// The slot number in this path has to agree with kSlot, where the furnace is placed.
constexpr char kRing[] = "Pos1015/HomeBuilding/Icon";

// Looked up afresh on each call from the client's HomeModel, so it works only after SetUp has put
// the furnace on the account.
BuildingRecord TheFurnace() {
  return HomeModel::Instance().GetBuildings(eBuildingType::ArtifactFurnace).at(0);
}
int FurnaceId() { return TheFurnace()->buildingId; }

class FurnaceWindow : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    player.Give([](sandbox::Player& account) { sandbox::PlaceBuilding(account, kSlot, 1201); });
    // Gives the new building time to reach the client before a test looks it up.
    player.Wait(1);
  }
  // Leaves the account with exactly the given amount, whatever it held: the whole stock is charged
  // first, then the new amount granted. With 300 ore in stock, Own(Ore(5)) takes 300 and gives 5;
  // an amount of 0 just empties the stock.
  void Own(sandbox::Goods goods) {
    player.Give([&](sandbox::Player& account) {
      account.Charge({{goods.kind, goods.sn, account.Count(goods.kind, goods.sn)}});
      account.Grant({goods});
    });
  }
  void OpenFurnace() {
    player.Open(W::Window_BuildFurnace, BuildFurnaceParam{FurnaceId(), TheFurnace()->level});
  }
  // Ends with the furnace window open and the charm's row ready to craft. The research has to be
  // collected as well as timed out, since the Craft button comes after the result window is
  // confirmed.
  void ResearchCharm() {
    OpenFurnace();
    player.Click("Item[0]/GameButton_Research");
    player.Click("GameButton_Confirm");
    // One second past the table's time, so that the research is over when its button is clicked.
    player.Wait(ConfArtifactFormula::Get(kCharm)->researchCostTime + 1);
    player.Click("Item[0]/GameButton_ResearchDone");
    player.WaitForWindow(W::Window_BuildFurnaceResearchDone);
    player.Click("Window_BuildFurnaceResearchDone/GameButton_Confirm");
  }
  // Leaves one charm in production, which is the count the add and remove buttons start from.
  void StartCharms() {
    ResearchCharm();
    player.Click("Item[0]/GameButton_Craft");
    player.Click("Window_BuildFurnaceConsume/GameButton_Confirm");
  }
};

TEST_F(FurnaceWindow, IsReachedFromTheFurnacesRing) {
  player.Click(kRing);
  player.WaitForWindow(W::Window_BuildingOperate);
  player.Wait(0.5);
  player.Click("Btn_ArtifactFurnace");
  ASSERT_TRUE(player.IsOpen(W::Window_BuildFurnace));
  EXPECT_TRUE(player.Sees("Item[0]/GameButton_Research"));
}

TEST_F(FurnaceWindow, AResearchIsPaidTimedAndCollected) {
  const int64_t iron = PlayerModel::Instance().Mineral();
  OpenFurnace();
  player.Click("Item[0]/GameButton_Research");
  player.Click("GameButton_Confirm");
  EXPECT_TRUE(player.Sees("Item[0]/Rect_Researching"));
  // The price is taken when the research is confirmed, not when it is collected.
  EXPECT_EQ(PlayerModel::Instance().Mineral(), iron - 500);
  EXPECT_TRUE(player.Sees("Item[1]/Image_Lock"));
  player.Wait(61);
  player.Click("Item[0]/GameButton_ResearchDone");
  player.WaitForWindow(W::Window_BuildFurnaceResearchDone);
  // The artifact's name stands as it is written, where an item's result is in capitals.
  EXPECT_EQ(player.TextOf("Rect_Artifact/Title/Num"), "Tinder Charm");
  player.Click("Window_BuildFurnaceResearchDone/GameButton_Confirm");
  EXPECT_TRUE(player.Sees("Item[0]/GameButton_Craft"));
}

// What a formula makes lies in the slot of the artifact's star grade with its stars along the
// foot, alike in the list, on the sheet and in the result of its research.
TEST_F(FurnaceWindow, EachArtifactShowsItsOwnGradeAndStars) {
  // Follows the formula to its artifact and that artifact's star, then expects the frame and the
  // star row to agree with it: star 3 needs the sprite reward_slot_3 and three active children.
  // The children are counted by their own active flag, so spare stars may stay in the row switched
  // off.
  const auto shows = [&](const std::string& frame, const std::string& stars, int formula) {
    const int star = ConfArtifacts::Get(ConfArtifactFormula::Get(formula)->getArtifact)->star;
    // Star 0 would let an empty star row pass. A failure here returns from the lambda alone, and
    // the test goes on with the next place.
    ASSERT_GT(star, 0);
    EXPECT_EQ(player.Find<Image>(frame)->GetSprite()->name, fmt::format("reward_slot_{}", star))
        << frame;
    const Ref<Node> row = player.Find(stars);
    EXPECT_TRUE(row->IsActiveInTree()) << stars;
    EXPECT_EQ(
        std::ranges::count_if(row->Children(), [](const Ref<Node>& it) { return it->IsActive(); }),
        star)
        << stars;
  };
  OpenFurnace();
  for (const int row : {0, 3}) {
    shows(fmt::format("Item[{}]/Picture/Frame", row),
          fmt::format("Item[{}]/Picture/Rect_Stars", row), row + 1);
  }
  // Opens the sheet without confirming it, so no research is started or paid for.
  player.Click("Item[0]/GameButton_Research");
  shows("Window_BuildFurnaceConsume/Rect_Artifact/Item/Frame",
        "Window_BuildFurnaceConsume/Rect_Artifact/Item/Rect_Stars", kCharm);
  player.Back();
  // Opened directly with the formula's sn, which spares the test a whole research.
  player.Open(W::Window_BuildFurnaceResearchDone, kCharm);
  shows("Window_BuildFurnaceResearchDone/Rect_Artifact/Item/Frame",
        "Window_BuildFurnaceResearchDone/Rect_Artifact/Item/Rect_Stars", kCharm);
}

// The question before gems finish a job names the job and the price, and follows the price as it
// falls.
TEST_F(FurnaceWindow, TheFinishQuestionNamesTheJobAndItsPrice) {
  // The price is handed over as a function, so the check can ask for it again as time passes.
  const auto asked = [&](const char* button, const char* job) {
    player.Click(button);
    ExpectTheFinishQuestionFollowsThePrice(player, job, "Tinder Charm", [&] {
      return FurnaceModel::Instance().GetBuildingSkipCost(FurnaceId());
    });
    // Closing the question pays nothing and leaves the job running, which the steps after it rely
    // on.
    player.Click("Window_TwiceTokenConfirm/Rect_Top/GameButton_Close");
  };
  OpenFurnace();
  player.Click("Item[0]/GameButton_Research");
  player.Click("GameButton_Confirm");
  asked("Item[0]/GameButton_Researching", "researching");
  player.Wait(31);
  player.Click("Item[0]/GameButton_ResearchDone");
  player.WaitForWindow(W::Window_BuildFurnaceResearchDone);
  player.Click("Window_BuildFurnaceResearchDone/GameButton_Confirm");
  player.Click("Item[0]/GameButton_Craft");
  player.Click("Window_BuildFurnaceConsume/GameButton_Confirm");
  asked("Item[0]/GameButton_Crafting", "forging");
}

// The furnace does one job at a time: while artifacts are made a research is refused, and while a
// research runs a production is, each with its button grey and a word why; the server refuses them
// too, and they cost nothing. The running job keeps its row.
TEST_F(FurnaceWindow, DoesOneJobAtATime) {
  constexpr int kAcorn = 2;
  const auto furnace = [] { return FurnaceModel::Instance().GetBuildingFurnace(FurnaceId()); };
  StartCharms();
  ASSERT_TRUE(player.Sees("Item[0]/Rect_Crafting"));
  // Read after the charm has been paid for, so that any later change could come only from the
  // refused research.
  int64_t iron = PlayerModel::Instance().Mineral();
  EXPECT_FALSE(player.Find<GameButton>("Item[1]/GameButton_Research")->IsButtonEnable);
  // A grey button still takes the click and answers it with the reason, but does not open the
  // sheet.
  player.Click("Item[1]/GameButton_Research");
  EXPECT_TRUE(player.SeesText(Tr("production_craft_busy")));
  EXPECT_FALSE(player.IsOpen(W::Window_BuildFurnaceConsume));
  // Sends the request past the window, which would have held it back, so that the refusal has to
  // come from the server.
  FurnaceModel::CSFurnaceResearchItem(FurnaceId(), kAcorn);
  player.Settle();
  EXPECT_EQ(PlayerModel::Instance().Mineral(), iron);
  EXPECT_EQ(furnace()->getResearchId(), 0);
  EXPECT_TRUE(player.Sees("Item[0]/Rect_Crafting"));
  EXPECT_TRUE(player.Sees("Item[1]/Rect_Research"));

  player.Wait(61);
  player.Click("Item[0]/GameButton_CraftDone");
  player.WaitForWindow(W::Window_ArtifactInfo);
  player.Click("Window_ArtifactInfo/GameButton_OK");
  player.Settle();
  // Leaves the list of collected artifacts that stands behind the artifact's own window.
  player.Back();
  ASSERT_TRUE(player.Sees("Item[0]/GameButton_Craft"));
  // A padlock stands on a researched artifact only while the furnace works on another.
  EXPECT_FALSE(player.Sees("Item[0]/Image_Lock"));
  EXPECT_TRUE(player.Find<GameButton>("Item[1]/GameButton_Research")->IsButtonEnable);
  player.Click("Item[1]/GameButton_Research");
  player.Click("Window_BuildFurnaceConsume/GameButton_Confirm");
  ASSERT_TRUE(player.Sees("Item[1]/Rect_Researching"));
  // Taken anew, because the second formula's research has just been paid for.
  iron = PlayerModel::Instance().Mineral();
  EXPECT_FALSE(player.Find<GameButton>("Item[0]/GameButton_Craft")->IsButtonEnable);
  EXPECT_TRUE(player.Sees("Item[0]/Image_Lock"));
  player.Click("Item[0]/GameButton_Craft");
  EXPECT_TRUE(player.SeesText(Tr("production_research_busy")));
  EXPECT_FALSE(player.IsOpen(W::Window_BuildFurnaceConsume));
  // The same way round the window for a production, this time while a research runs.
  FurnaceModel::CSFurnaceFurnaceEquipment(FurnaceId(), kCharm);
  player.Settle();
  EXPECT_EQ(PlayerModel::Instance().Mineral(), iron);
  EXPECT_EQ(furnace()->getBuildId(), 0);
  EXPECT_TRUE(player.Sees("Item[1]/Rect_Researching"));
}

TEST_F(FurnaceWindow, ShortOreSendsThePlayerToTheMineWarAndNothingToTheServer) {
  ResearchCharm();
  // Set after the research, and below the 20 ore a charm needs; the iron is left alone, so ore is
  // the only thing short.
  Own(sandbox::Goods::Ore(5));
  player.Click("Item[0]/GameButton_Craft");
  player.Click("Window_BuildFurnaceConsume/GameButton_Confirm");
  EXPECT_TRUE(player.SeesText(Tr("insufficient_artifact_resources_desc_001")));
  // The lack is found on the client: confirming the sheet shows the text and sends no production
  // request.
  EXPECT_THAT(player.Server().Requests<msg::CSFurnaceFurnaceEquipment>(), IsEmpty());
}

TEST_F(FurnaceWindow, ShortIronIsOfferedForGems) {
  ResearchCharm();
  // A charm needs 400 iron, so 300 are lacking.
  Own(sandbox::Goods::Iron(100));
  Own(sandbox::Goods::Item(4211, 0));  // Iron bags, which would cover the lack.
  Own(sandbox::Goods::Item(4212, 0));
  player.Click("Item[0]/GameButton_Craft");
  player.Click("Window_BuildFurnaceConsume/GameButton_Confirm");
  ASSERT_TRUE(player.IsOpen(W::Window_TwiceTokenConfirmForConstrust));
  player.Click("GameButton_GetWith");
  const auto paid = player.Server().Requests<msg::CSExchangeFunc>();
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].getFuncType(), FurnaceExchangeFunc::kProduction);
  // The exchange carries the furnace, the formula and a count of 1, and the row goes on to
  // crafting with no further click.
  EXPECT_THAT(paid[0].getParams(), ElementsAre(FurnaceId(), kCharm, 1));
  EXPECT_TRUE(player.Sees("Item[0]/Rect_Crafting"));
}

TEST_F(FurnaceWindow, FinishedArtifactsAreCollectedAndShown) {
  StartCharms();
  ASSERT_TRUE(player.Sees("Item[0]/Rect_Crafting"));
  player.Click("Item[0]/GameButton_CraftingAdd");
  player.Settle();
  // The request carries the new total, not the step: one charm was queued, one is added, so the
  // count is 2.
  EXPECT_EQ(player.Server().Requests<msg::CSFurnaceChangeCount>().back().getCount(), 2);
  player.Wait(61);
  player.Settle();
  // One of the two is finished after 61 seconds, at 60 seconds an artifact.
  EXPECT_EQ(player.TextOf("Image_Satistics_Bg/Text"), Tr("train_collect_txt", 1, 2));
  // One more queued counts at once, before the server times it.
  player.Click("Item[0]/GameButton_CraftingAdd");
  // Checked with no Settle after the click, so the text cannot lean on the server's answer.
  EXPECT_EQ(player.TextOf("Image_Satistics_Bg/Text"), Tr("train_collect_txt", 1, 3));
  // Takes the third charm out again before the finished one is collected.
  player.Click("Item[0]/GameButton_CraftingDel");
  const size_t owned = ArtifactModel::Instance().GetArtifactDatas().size();
  player.Click("Button_Satistics");
  player.WaitForWindow(W::Window_ArtifactInfo);
  // Only the finished charm is collected; the one still in production adds nothing yet.
  EXPECT_EQ(ArtifactModel::Instance().GetArtifactDatas().size(), owned + 1);
  player.Click("Window_ArtifactInfo/GameButton_OK");
  player.Settle();
  EXPECT_TRUE(player.Sees("Window_BuildFurnaceArtifacts/Content"));
  EXPECT_EQ(player.Count("ScrollViewLoop/Item"), 1);
  // One artifact is named as one, its card in the middle of the panel.
  EXPECT_EQ(player.TextOf("Window_BuildFurnaceArtifacts/Rect_Top/Text_Title"),
            Tr("artifact_collected_title_one"));
  const Rect panel = player.Find("Window_BuildFurnaceArtifacts/Content")->CanvasRect();
  const Rect card = player.Find("ScrollViewLoop/Item[0]")->CanvasRect();
  EXPECT_NEAR(card.Center().x, panel.Center().x, 2);
}

TEST_F(FurnaceWindow, RemovingTheLastArtifactStopsOnlyWhenAsked) {
  StartCharms();
  player.Click("Item[0]/GameButton_CraftingDel");
  ASSERT_TRUE(player.SeesText(Tr("stop_training_artifact_desc_001")));
  // Declines the question, and the production goes on as before.
  player.Click("text=" + Tr("UI_Artifact_Window_BagScript_07"));
  EXPECT_TRUE(player.Sees("Item[0]/Rect_Crafting"));
  player.Click("Item[0]/GameButton_CraftingDel");
  player.Click("text=" + Tr("stop_crafting_btn_001"));
  player.Settle();
  // Stopping is sent as a count change to 0, which the server answers with SCFurnaceCancelBuild;
  // the row offers crafting again once that has arrived.
  EXPECT_EQ(player.Server().Requests<msg::CSFurnaceChangeCount>().back().getCount(), 0);
  player.WaitFor<msg::SCFurnaceCancelBuild>();
  player.Settle();
  EXPECT_TRUE(player.Sees("Item[0]/GameButton_Craft"));
}

}  // namespace
