#include "config/tables/conf_craft_formula.h"
#include "config/tables/conf_item.h"
#include "core/language_manager.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "home/model/home_model.h"
#include "items/model/item_model.h"
#include "items/model/reward.h"
#include "player/model/player_model.h"
#include "production/model/craft_model.h"
#include "production/params.h"
#include "protocol/common.pb.h"
#include "protocol/exchange.pb.h"
#include "protocol/production.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/production.h"
#include "tests/production/finish_question.h"
#include "tests/support/english_numbers.h"
#include "tests/support/played_game.h"
#include "tests/support/stop_question.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using W = WindowType;

constexpr int kDraught = 1;  // 30 s an item, 200 food and 100 iron, 2 sunleaf and 1 spring water.
constexpr int kSunleaf = 101;

BuildingRecord TheForge() { return HomeModel::Instance().GetBuildings(eBuildingType::Forge).at(0); }
int ForgeId() { return TheForge()->buildingId; }

class ForgeWindow : public PlayedGame {
 protected:
  void Own(sandbox::Goods goods) {
    player.Give([&](sandbox::Player& account) {
      account.Charge({{goods.kind, goods.sn, account.Count(goods.kind, goods.sn)}});
      account.Grant({goods});
    });
  }
  void OpenForge() {
    player.Open(W::Window_BuildCraft, BuildCraftParam{ForgeId(), TheForge()->level});
  }
  void ResearchDraught() {
    OpenForge();
    player.Click("Item[0]/GameButton_Research");
    player.Click("GameButton_Confirm");
    player.Wait(ConfCraftFormula::Get(kDraught)->researchCostTime + 1);
    player.Click("Item[0]/GameButton_ResearchDone");
    player.WaitForWindow(W::Window_BuildCraftResearchDone);
    player.Click("Window_BuildCraftResearchDone/GameButton_Confirm");
  }
  void StartDraughts() {
    ResearchDraught();
    player.Click("Item[0]/GameButton_Craft");
    player.Click("Window_BuildCraftConsume/GameButton_Confirm");
  }
  // After `seconds` the finish question shows the price fallen below `at_first`; a tap takes that
  // price, closes the question and finishes the craft.
  void ConfirmTheFallenPrice(int at_first, float seconds) {
    player.Wait(seconds);
    const int price = CraftModel::Instance().GetBuildingSkipCost(ForgeId());
    ASSERT_LT(price, at_first);
    EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Text_NeedTokenNum"), std::to_string(price));
    const int64_t gems = PlayerModel::Instance().Gem();
    player.Click("Window_TwiceTokenConfirm/GameButton_Confirm");
    EXPECT_FALSE(player.IsOpen(W::Window_TwiceTokenConfirm));
    player.WaitFor<msg::SCCraftAddItem>();
    player.Settle();
    EXPECT_EQ(PlayerModel::Instance().Gem(), gems - price);
  }
};

TEST_F(ForgeWindow, ListsTheFormulasUpToTwoLevelsAboveAndPreviewsTheTopOne) {
  OpenForge();  // A forge of level 2 shows levels 1 to 4 and the one of level 8.
  const Ref<VirtualList> list = player.Find<VirtualList>("Window_BuildCraft/ScrollView");
  ASSERT_EQ(list->Count(), 6);
  list->JumpTo(5);
  player.Settle();
  const Ref<Node> preview = list->RowAt(5);
  ASSERT_TRUE(preview);
  EXPECT_TRUE(preview->Child("Rect_Outline")->IsActive());
  EXPECT_TRUE(preview->Child("States/Rect_Lock")->IsActive());
  EXPECT_EQ(preview->Size().y, 480);
  EXPECT_EQ(player.TextOf(preview->Child("States/Rect_Lock/Text_LockTitle")),
            Tr("blacksmith_craft_panel_desc_006", 8));
  EXPECT_FALSE(list->RowAt(4)->Child("Rect_Outline")->IsActive());
}

// The picture of what a formula makes lies in the frame of the item's star grade, as in the bag,
// whatever the formula's level or state.
TEST_F(ForgeWindow, EachItemIsFramedByItsOwnStarGrade) {
  OpenForge();
  for (const int row : {0, 2, 3}) {  // One, two and three stars; the last is still locked.
    const Ptr<const ConfItem> item = ConfItem::Get(ConfCraftFormula::Get(row + 1)->craftItem);
    ASSERT_TRUE(item);
    const auto frame = player.Find<Image>(fmt::format("Item[{}]/Image_Frame", row))->GetSprite();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->name, RewardLook::Of(RewardKind::kItem, item->sn)->background.name) << row;
    EXPECT_EQ(frame->name, fmt::format("reward_slot_{}", item->star)) << row;
  }
}

TEST_F(ForgeWindow, AResearchIsPaidTimedAndCollected) {
  const int64_t food = PlayerModel::Instance().Food();
  OpenForge();
  player.Click("Item[0]/GameButton_Research");
  player.Click("GameButton_Confirm");
  EXPECT_TRUE(player.Sees("Item[0]/Rect_Researching"));
  EXPECT_EQ(PlayerModel::Instance().Food(), food - 500);
  EXPECT_EQ(player.TextOf("Rect_Top/Rect_Food/Text_FoodNum"),
            PlayerModel::Instance().GetTokText(TokenType::Food));
  EXPECT_TRUE(player.Sees("Item[1]/Image_Lock"));  // The forge is busy.
  player.Wait(61);
  player.Click("Item[0]/GameButton_ResearchDone");
  player.WaitForWindow(W::Window_BuildCraftResearchDone);
  // Worded as the training ground words its research done.
  EXPECT_EQ(player.TextOf("Rect_Item/Title/Text"), Tr("training_ground_research_done"));
  EXPECT_EQ(player.TextOf("Rect_Item/Title/Num"), "HEALING DRAUGHT");
  player.Click("Window_BuildCraftResearchDone/GameButton_Confirm");
  EXPECT_TRUE(player.Sees("Item[0]/GameButton_Craft"));
}

TEST_F(ForgeWindow, AShortResearchResourceIsOfferedForGems) {
  Own(sandbox::Goods::Food(100));
  Own(sandbox::Goods::Item(4201, 0));
  Own(sandbox::Goods::Item(4202, 0));
  const int64_t gems = PlayerModel::Instance().Gem();
  OpenForge();
  player.Click("Item[0]/GameButton_Research");
  player.Click("GameButton_Confirm");
  ASSERT_TRUE(player.IsOpen(W::Window_TwiceTokenConfirmForConstrust));
  player.Click("GameButton_GetWith");
  const auto paid = player.Server().Requests<msg::CSExchangeFunc>();
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].getFuncType(), CraftExchangeFunc::kResearch);
  EXPECT_THAT(paid[0].getParams(), ElementsAre(ForgeId(), kDraught));
  EXPECT_LT(PlayerModel::Instance().Gem(), gems);
  EXPECT_TRUE(player.Sees("Item[0]/Rect_Researching"));
}

// A material shows the stars of its grade, as the same item does in a reward or in the bag.
TEST_F(ForgeWindow, EachMaterialShowsItsItemsStars) {
  ResearchDraught();
  player.Click("Item[0]/GameButton_Craft");
  const std::vector<int>& materials = ConfCraftFormula::Get(kDraught)->produceCostItem;
  ASSERT_FALSE(materials.empty());
  for (size_t i = 0; i < materials.size(); ++i) {
    const Ptr<const ConfItem> item = ConfItem::Get(materials[i]);
    ASSERT_TRUE(item);
    ASSERT_GT(item->star, 0);
    const Ref<Node> stars =
        player.Find(fmt::format("Rect_Consume/Rect_Resource/Items/Item[{}]/Rect_Stars", i));
    EXPECT_TRUE(stars->IsActiveInTree()) << item->sn;
    EXPECT_EQ(std::ranges::count_if(stars->Children(),
                                    [](const Ref<Node>& star) { return star->IsActive(); }),
              item->star)
        << item->sn;
  }
}

TEST_F(ForgeWindow, MissingMaterialsStopTheProductionBeforeAnyRequest) {
  ResearchDraught();
  Own(sandbox::Goods::Item(kSunleaf, 1));
  player.Click("Item[0]/GameButton_Craft");
  EXPECT_EQ(player.TextOf("Rect_Consume/Rect_Resource/Items/Item[0]/Num"), "1/2");
  player.Click("Window_BuildCraftConsume/GameButton_Confirm");
  EXPECT_TRUE(player.SeesText(Tr("insufficient_resources_desc_001")));
  EXPECT_THAT(player.Server().Requests<msg::CSCraftBuildItem>(), IsEmpty());
}

TEST_F(ForgeWindow, TheQueueGrowsAndShrinksAtOnceAndTellsTheServer) {
  StartDraughts();
  ASSERT_TRUE(player.Sees("Item[0]/Rect_Crafting"));
  EXPECT_EQ(player.TextOf("Item[0]/Text_CraftingDesc"), "In production: 1");
  const int64_t food = PlayerModel::Instance().Food();
  player.Click("Item[0]/GameButton_CraftingAdd");
  player.Wait(0.3);
  player.Click("Item[0]/GameButton_CraftingAdd");
  EXPECT_EQ(player.TextOf("Item[0]/Text_CraftingDesc"), "In production: 3");
  EXPECT_EQ(player.TextOf("Rect_Food/Text_FoodNum"), InEnglish(food - 400));
  player.Settle();
  const auto counts = player.Server().Requests<msg::CSCraftChangeCount>();
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[1].getCount(), 3);
  EXPECT_EQ(PlayerModel::Instance().Food(), food - 400);

  // The last one asks first, and only the cancel button stops the production.
  for (int i = 0; i < 3; ++i) {
    player.Wait(0.3);
    player.Click("Item[0]/GameButton_CraftingDel");
  }
  ASSERT_TRUE(player.SeesText(Tr("stop_crafting_desc_001")));
  player.Click("text=" + Tr("stop_crafting_btn_001"));
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSCraftChangeCount>().back().getCount(), 0);
  player.WaitFor<msg::SCCraftCancelBuild>();
  player.Settle();
  EXPECT_TRUE(player.Sees("Item[0]/GameButton_Craft"));
}

TEST_F(ForgeWindow, TheStopQuestionsButtonsNameWhatTheyDo) {
  StartDraughts();
  ExpectTheStopQuestionToNameWhatItDoes(player, "Item[0]/GameButton_CraftingDel",
                                        {"Craft", "Herstellen"});
  EXPECT_TRUE(player.Sees("Item[0]/Rect_Crafting"));
  EXPECT_THAT(player.Server().Requests<msg::CSCraftChangeCount>(), IsEmpty());
}

TEST_F(ForgeWindow, FinishedItemsAreCollectedFromTheOutputPanel) {
  StartDraughts();
  player.Click("Item[0]/GameButton_CraftingAdd");
  player.Wait(31);
  player.Settle();
  EXPECT_EQ(player.TextOf("Image_Satistics_Bg/Text"), Tr("train_collect_txt", 1, 2));
  const int draughts = ItemModel::Instance().GetNumByID(601);
  player.Click("Button_Satistics");
  player.WaitForWindow(W::Window_BuildCraftDone);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(601), draughts + 1);
  EXPECT_FALSE(player.Sees("Image_Satistics_Bg"));
}

// Whichever way a production ends and its items are collected, the output panel shows only what
// is left: it is lit only while items wait and more are still being made, and its collect button
// then collects them.
TEST_F(ForgeWindow, TheOutputPanelShowsOnlyWhatIsLeftToCollect) {
  const auto panel = [&] {
    return player.Sees("Image_Satistics_Bg") ? player.TextOf("Image_Satistics_Bg/Text")
                                             : std::string("hidden");
  };
  struct Case {
    const char* name;
    int queued;
    bool with_gems;        // Finished at once with gems, else after the time of one item.
    std::string finished;  // The panel once an item is finished...
    const char* collect;   // ...the button that collects it...
    int gained;            // ...the draughts it brings...
    std::string after;     // ...and the panel after that.
  };
  const Case cases[] = {
      {"one of two made", 2, false, Tr("train_collect_txt", 1, 2), "Button_Satistics", 1, "hidden"},
      {"the last one made", 1, false, "hidden", "Item[0]/GameButton_CraftDone", 1, "hidden"},
      {"finished with gems", 1, true, "hidden", "Item[0]/GameButton_CraftDone", 1, "hidden"},
  };
  ResearchDraught();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.Click("Item[0]/GameButton_Craft");
    player.Click("Window_BuildCraftConsume/GameButton_Confirm");
    for (int i = 1; i < c.queued; ++i) player.Click("Item[0]/GameButton_CraftingAdd");
    player.Wait(c.with_gems ? 8 : 31);
    if (c.with_gems) {
      player.Click("Item[0]/GameButton_Crafting");
      player.Click("Window_TwiceTokenConfirm/GameButton_Confirm");
      player.WaitFor<msg::SCCraftAddItem>();
    }
    player.Settle();
    EXPECT_EQ(panel(), c.finished);
    const int draughts = ItemModel::Instance().GetNumByID(601);
    player.Click(c.collect);
    player.WaitForWindow(W::Window_BuildCraftDone);
    player.Click("Window_BuildCraftDone/GameButton_Confirm");
    player.Settle();
    EXPECT_EQ(ItemModel::Instance().GetNumByID(601), draughts + c.gained);
    EXPECT_EQ(panel(), c.after);
    if (!player.Sees("Item[0]/GameButton_Craft")) {  // What is still made is collected too.
      player.Wait(31);
      player.Click("Item[0]/GameButton_CraftDone");
      player.WaitForWindow(W::Window_BuildCraftDone);
      player.Click("Window_BuildCraftDone/GameButton_Confirm");
      player.Settle();
      EXPECT_EQ(panel(), "hidden");
    }
  }
}

TEST_F(ForgeWindow, FinishingWithGemsAsksFirst) {
  StartDraughts();
  const int price = CraftModel::Instance().GetBuildingSkipCost(ForgeId());
  EXPECT_EQ(player.TextOf("Item[0]/Text_CraftingGemNum"), std::to_string(price));
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("Item[0]/GameButton_Crafting");
  EXPECT_THAT(player.Server().Requests<msg::CSCompleteCraftBuildItem>(), IsEmpty());
  player.Click("Window_TwiceTokenConfirm/GameButton_Confirm");
  player.WaitFor<msg::SCCraftAddItem>();
  player.Settle();
  EXPECT_EQ(PlayerModel::Instance().Gem(), gems - price);
  EXPECT_TRUE(player.Sees("Item[0]/GameButton_CraftDone"));
}

TEST_F(ForgeWindow, TheFinishQuestionShowsWhatItWillTakeAsTimeRuns) {
  StartDraughts();  // One draught of 30 s at 3 gems: 3 at the start, 2 halfway.
  const int at_first = CraftModel::Instance().GetBuildingSkipCost(ForgeId());
  player.Click("Item[0]/GameButton_Crafting");
  EXPECT_EQ(player.TextOf("Window_TwiceTokenConfirm/Text_NeedTokenNum"), std::to_string(at_first));
  ConfirmTheFallenPrice(at_first, 15);
}

// The question stays made once closed; asked again, it still follows the falling price, and a tap
// finishes the craft at the price it shows, charged once.
TEST_F(ForgeWindow, TheFinishQuestionAskedAgainTakesThePriceItShows) {
  StartDraughts();
  player.Click("Item[0]/GameButton_Crafting");
  player.Click("Window_TwiceTokenConfirm/Rect_Top/GameButton_Close");
  player.Click("Item[0]/GameButton_Crafting");
  const int at_first = CraftModel::Instance().GetBuildingSkipCost(ForgeId());
  ConfirmTheFallenPrice(at_first, 11);
  EXPECT_THAT(player.Server().Requests<msg::CSCompleteCraftBuildItem>(), testing::SizeIs(1));
  EXPECT_TRUE(player.Sees("Item[0]/GameButton_CraftDone"));
}

// The client prices the finish from whole seconds; the server must take the same at every moment,
// whatever fraction of a second the job began or the tap falls on.
TEST_F(ForgeWindow, TheFinishPriceIsTheServersAtEveryMoment) {
  StartDraughts();
  const ConfCraftFormula& draught = *ConfCraftFormula::Get(kDraught);
  const auto server_price = [&] {
    int price = 0;
    player.Give([&](sandbox::Player& account) {
      const auto& forge = account.State<msg::SCBuildingCraft>(fmt::format("forge {}", ForgeId()));
      price = sandbox::GemsToFinish(account, forge.getLeftTime(), draught.produceCostTime,
                                    draught.produceSkipCost,
                                    account.Number(fmt::format("forge {} queued", ForgeId())));
    });
    return price;
  };
  int differing = 0;
  for (int step = 0; step < 200; ++step) {
    player.Wait(0.13);
    if (CraftModel::Instance().GetBuildingSkipCost(ForgeId()) != server_price()) ++differing;
  }
  EXPECT_EQ(differing, 0);
}

// Between two showings the price may fall; what the question shows at a tap is what is taken.
TEST_F(ForgeWindow, TheQuestionShowsThePriceOfEveryMomentAndTakesIt) {
  StartDraughts();
  player.Click("Item[0]/GameButton_Crafting");
  const auto asked = [&] { return player.TextOf("Window_TwiceTokenConfirm/Text_NeedTokenNum"); };
  int behind = 0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    player.Wait(1.0 / 60);
    if (asked() != std::to_string(CraftModel::Instance().GetBuildingSkipCost(ForgeId()))) ++behind;
  }
  EXPECT_EQ(behind, 0);
  const std::string shown = asked();
  const int64_t gems = PlayerModel::Instance().Gem();
  player.Click("Window_TwiceTokenConfirm/GameButton_Confirm");
  player.WaitFor<msg::SCCraftAddItem>();
  player.Settle();
  EXPECT_EQ(std::to_string(gems - PlayerModel::Instance().Gem()), shown);
}

// The question before gems finish a job names the job and the price, and follows the price as it
// falls.
TEST_F(ForgeWindow, TheFinishQuestionNamesTheJobAndItsPrice) {
  const auto asked = [&](const char* button, const char* job, float wait) {
    player.Click(button);
    ExpectTheFinishQuestionFollowsThePrice(
        player, job, "Healing Draught",
        [&] { return CraftModel::Instance().GetBuildingSkipCost(ForgeId()); }, wait);
    player.Click("Window_TwiceTokenConfirm/Rect_Top/GameButton_Close");
  };
  OpenForge();
  player.Click("Item[0]/GameButton_Research");
  player.Click("GameButton_Confirm");
  asked("Item[0]/GameButton_Researching", "researching", 30);
  player.Wait(31);
  player.Click("Item[0]/GameButton_ResearchDone");
  player.WaitForWindow(W::Window_BuildCraftResearchDone);
  player.Click("Window_BuildCraftResearchDone/GameButton_Confirm");
  player.Click("Item[0]/GameButton_Craft");
  player.Click("Window_BuildCraftConsume/GameButton_Confirm");
  asked("Item[0]/GameButton_Crafting", "crafting", 15);
}

TEST_F(ForgeWindow, TheFinishQuestionClosesOnceTheJobIsDone) {
  StartDraughts();
  player.Click("Item[0]/GameButton_Crafting");
  player.Wait(31);
  EXPECT_FALSE(player.IsOpen(W::Window_TwiceTokenConfirm));
}

// While one formula is researched, the others' research buttons are grey, a tap on one says why,
// and they are live again once the research is collected.
TEST_F(ForgeWindow, ASecondResearchLooksLockedAndIsRefusedWithItsReason) {
  const auto live = [this](int row) {
    return player.Find<GameButton>(fmt::format("Item[{}]/GameButton_Research", row))
        ->IsButtonEnable;
  };
  OpenForge();
  EXPECT_TRUE(live(1));
  player.Click("Item[0]/GameButton_Research");
  player.Click("GameButton_Confirm");
  player.WaitFor<msg::SCBuildingTimer>();
  player.Settle();
  EXPECT_FALSE(live(1));
  EXPECT_FALSE(live(2));
  player.Click("Item[1]/GameButton_Research");
  EXPECT_FALSE(player.IsOpen(W::Window_BuildCraftConsume));
  EXPECT_TRUE(player.SeesText("Something else is being researched here."));
  EXPECT_THAT(player.Server().Requests<msg::CSCraftResearchItem>(), testing::SizeIs(1));

  player.Wait(ConfCraftFormula::Get(kDraught)->researchCostTime + 1);
  player.Click("Item[0]/GameButton_ResearchDone");
  player.WaitForWindow(W::Window_BuildCraftResearchDone);
  player.Click("Window_BuildCraftResearchDone/GameButton_Confirm");
  player.Settle();
  EXPECT_TRUE(live(1));
  player.Click("Item[1]/GameButton_Research");
  EXPECT_TRUE(player.IsOpen(W::Window_BuildCraftConsume));
}

// While one formula is made, another that is researched cannot start making: its button is grey
// and a tap says why.
TEST_F(ForgeWindow, ASecondProductionLooksLockedAndIsRefusedWithItsReason) {
  StartDraughts();
  player.Click("Item[1]/GameButton_Research");
  player.Click("Window_BuildCraftConsume/GameButton_Confirm");
  player.Wait(ConfCraftFormula::Get(kDraught + 1)->researchCostTime + 1);
  player.Click("Item[1]/GameButton_ResearchDone");
  player.WaitForWindow(W::Window_BuildCraftResearchDone);
  player.Click("Window_BuildCraftResearchDone/GameButton_Confirm");
  player.Settle();
  ASSERT_TRUE(player.Sees("Item[1]/GameButton_Craft"));
  EXPECT_FALSE(player.Find<GameButton>("Item[1]/GameButton_Craft")->IsButtonEnable);
  player.Click("Item[1]/GameButton_Craft");
  EXPECT_FALSE(player.IsOpen(W::Window_BuildCraftConsume));
  EXPECT_TRUE(player.SeesText("Another formula is being made here."));
  EXPECT_THAT(player.Server().Requests<msg::CSCraftBuildItem>(), testing::SizeIs(1));
}

TEST_F(ForgeWindow, IsReachedFromTheForgesRing) {
  player.Click("Pos1011/HomeBuilding/Icon");
  player.WaitForWindow(W::Window_BuildingOperate);
  player.Wait(0.5);
  player.Click("Btn_Forge");
  EXPECT_TRUE(player.IsOpen(W::Window_BuildCraft));
}

}  // namespace
