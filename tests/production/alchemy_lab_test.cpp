/*
 * Plays the alchemy lab through its windows, from research and production to collecting, combining
 * essence and removing a unit. Clicks go through the client to a sandbox server, and the tests
 * compare three things: what the windows show, what the client's models hold and which requests
 * the server received. The fixture places a lab first. Tests that produce then research the first
 * formula, set the stock of materials and only afterwards open the crafting dialog. Time moves on
 * through the player's Wait calls, which is how research and production get finished.
 */
#include <numeric>

#include "config/tables/conf_craft_formula.h"
#include "core/language_manager.h"
#include "engine/text/label.h"
#include "home/model/home_model.h"
#include "hotupdate/script.h"
#include "hotupdate/script_bundle.h"
#include "hotupdate/script_layer.h"
#include "items/model/item_model.h"
#include "production/model/alchemy_lab_model.h"
#include "production/params.h"
#include "production/ui/alchemy/alchemy_material_item.h"
#include "production/ui/cost_item.h"
#include "protocol/common.pb.h"
#include "protocol/exchange.pb.h"
#include "protocol/production.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/home.h"
#include "tests/production/finish_question.h"
#include "tests/support/played_game.h"
#include "tests/support/stop_question.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using W = WindowType;

constexpr int kEmblem = 201;  // 60 s; 4 of sunleaf, spring water, ember salt or oak; 300 food.
constexpr int kEmblemItem = 3001;
constexpr int kSlot = 1016;
// Ends in a slash so that a button or part name can be appended directly.
constexpr char kFirstFormula[] = "AlchemyLabCraftItem[0]/";

// The record is looked up anew on each call, so the id and level passed to a window are the ones
// the client holds at that time.
BuildingRecord TheLab() {
  return HomeModel::Instance().GetBuildings(eBuildingType::AlchemyLab).at(0);
}
int LabId() { return TheLab()->buildingId; }

class AlchemyLab : public PlayedGame {
 protected:
  void SetUp() override {
    // The base class sets up the game first, since the player is used right after it.
    PlayedGame::SetUp();
    player.Give([](sandbox::Player& account) { sandbox::PlaceBuilding(account, kSlot, 1903); });
    // Gives the placed lab time to reach the client, whose HomeModel is where TheLab looks for it.
    player.Wait(1);
  }
  // Sets the stock to an exact amount instead of adding to it: all that the account holds is
  // charged, then the wanted count is granted. With 7 held, asking for 3 charges 7 and grants 3;
  // asking for 0 leaves none. Tests can therefore state exact remainders whatever the account
  // starts with.
  void Own(sandbox::Goods goods) {
    player.Give([&](sandbox::Player& account) {
      account.Charge({{goods.kind, goods.sn, account.Count(goods.kind, goods.sn)}});
      account.Grant({goods});
    });
  }
  void OpenLab() {
    player.Open(W::Window_AlchemyLab, AlchemyLabParam{LabId(), TheLab()->level, false});
  }
  // Takes the first formula from unresearched to ready for crafting, using the same clicks as a
  // player. The lab window is still open afterwards, so callers click the craft button without
  // opening it again. It expects that no other research is running in the lab.
  void ResearchEmblem() {
    OpenLab();
    player.Click(std::string(kFirstFormula) + "GameButton_Research");
    player.Click("Window_AlchemyLabReseach/GameButton_Confirm");
    // One second past the research time, so that the button for a finished research has taken the
    // place of the running one.
    player.Wait(ConfCraftFormula::Get(kEmblem)->researchCostTime + 1);
    player.Click(std::string(kFirstFormula) + "GameButton_ResearchDone");
    player.WaitForWindow(W::Window_BuildCraftResearchDone);
    player.Click("Window_BuildCraftResearchDone/GameButton_Confirm");
  }
};

TEST_F(AlchemyLab, IsReachedFromTheLabsRing) {
  // The path contains the number of kSlot, so the two have to be changed together.
  player.Click("Pos1016/HomeBuilding/Icon");
  player.WaitForWindow(W::Window_BuildingOperate);
  player.Wait(0.5);
  player.Click("Btn_AlchemyLab");
  ASSERT_TRUE(player.IsOpen(W::Window_AlchemyLab));
  EXPECT_TRUE(player.Sees("AlchemyLabFirstItem/GameButton_Func"));
  EXPECT_TRUE(player.Sees(std::string(kFirstFormula) + "GameButton_Research"));
}

TEST_F(AlchemyLab, AProductionSpendsTheChosenMixAndIsCollected) {
  ResearchEmblem();
  ASSERT_TRUE(player.Sees(std::string(kFirstFormula) + "GameButton_Craft"));
  // Only two of the four accepted materials are in stock, which leaves the automatic choice a
  // single way to complete the mix after the two picks by hand.
  Own(sandbox::Goods::Item(101, 3));
  Own(sandbox::Goods::Item(102, 5));
  Own(sandbox::Goods::Item(103, 0));
  Own(sandbox::Goods::Item(104, 0));
  player.Click(std::string(kFirstFormula) + "GameButton_Craft");
  ASSERT_TRUE(player.IsOpen(W::Window_AlchemyLabCraftingProduct));
  // Two of sunleaf by hand; the produce button waits for all four.
  player.Click("AwardList4/AlchemyLabMaterialItem[0]/GameButton_Item");
  player.Wait(0.3);
  player.Click("AwardList4/AlchemyLabMaterialItem[0]/GameButton_Item");
  // The upper text counts chosen against needed, 2 of 4; the cell's text counts chosen against
  // owned, 2 of 3.
  EXPECT_EQ(player.TextOf("Rect_Mineral/Text_MineralNum"), "2/4");
  EXPECT_EQ(player.TextOf("AwardList4/AlchemyLabMaterialItem[0]/Text_Num"), "2/3");
  // The automatic choice keeps the two sunleaf and fills the open places with two of item 102,
  // although a third sunleaf is left.
  player.Click("GameButton_Auto");
  EXPECT_EQ(player.TextOf("Rect_Mineral/Text_MineralNum"), "4/4");
  player.Click("GameButton_Product");
  const auto sent = player.Server().Requests<msg::CSSmlterBuildItem>();
  ASSERT_EQ(sent.size(), 1u);
  // One entry is sent per piece, not per kind. The stock falls by the same amounts: 3 - 2 = 1 and
  // 5 - 2 = 3.
  EXPECT_THAT(sent[0].getConsumeSn(), ElementsAre(101, 101, 102, 102));
  EXPECT_EQ(ItemModel::Instance().GetNumByID(101), 1);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(102), 3);
  ASSERT_TRUE(player.Sees(std::string(kFirstFormula) + "Rect_Crafting"));

  // A unit takes 60 s, so this ends just after it is done.
  player.Wait(61);
  player.Settle();
  ASSERT_TRUE(player.Sees(std::string(kFirstFormula) + "Rect_CraftDone"));
  // Read before collecting, so that the check measures the one emblem gained and does not depend
  // on what the account already had.
  const int emblems = ItemModel::Instance().GetNumByID(kEmblemItem);
  player.Click(std::string(kFirstFormula) + "GameButton_CraftDone");
  player.WaitForWindow(W::Window_AlchemyLabTransMutation);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(kEmblemItem), emblems + 1);
  EXPECT_EQ(player.Count("Window_AlchemyLabTransMutation/AwardList1/AlchemyLabMaterialItem"), 2);
  EXPECT_EQ(player.TextOf("Window_AlchemyLabTransMutation/Rect_Top/Text_Title"), "Ready");

  // The boost buys essence for each product: one more cell, marked.
  const int essence = ItemModel::Instance().GetNumByID(AlchemyLabItems::kEssence);
  player.Click("GameButton_Boost");
  player.Settle();
  EXPECT_EQ(ItemModel::Instance().GetNumByID(AlchemyLabItems::kEssence), essence + 1);
  EXPECT_EQ(player.Count("Window_AlchemyLabTransMutation/AwardList1/AlchemyLabMaterialItem"), 3);
  EXPECT_TRUE(player.SeesText(Tr("alchemy_trans_desc_27")));
}

// The question before gems finish a research names it and the price, and follows the price as it
// falls.
TEST_F(AlchemyLab, TheFinishQuestionNamesTheResearchAndItsPrice) {
  OpenLab();
  player.Click(std::string(kFirstFormula) + "GameButton_Research");
  player.Click("Window_AlchemyLabReseach/GameButton_Confirm");
  player.Click(std::string(kFirstFormula) + "GameButton_Researching");
  ExpectTheFinishQuestionFollowsThePrice(player, "researching", "Guardian Emblem", [&] {
    // The price is asked from the model on each call, since it falls while the research runs and a
    // value taken once would go stale.
    return AlchemyLabModel::Instance().GetSkipResechingCost(LabId());
  });
}

TEST_F(AlchemyLab, AnIncompleteChoiceSendsNothing) {
  ResearchEmblem();
  // Two of 101 and one of 104 make three pieces in all, one short of the four needed. The
  // automatic choice must stop at 3/4 and leave the produce button disabled.
  Own(sandbox::Goods::Item(101, 2));
  Own(sandbox::Goods::Item(102, 0));
  Own(sandbox::Goods::Item(103, 0));
  Own(sandbox::Goods::Item(104, 1));
  player.Click(std::string(kFirstFormula) + "GameButton_Craft");
  player.Click("GameButton_Auto");
  EXPECT_EQ(player.TextOf("Rect_Mineral/Text_MineralNum"), "3/4");
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Product")->IsButtonEnable);
  player.Click("Window_AlchemyLabCraftingProduct/GameButton_Close");
  // The count of chosen pieces lives in the model, which outlives the dialog, so closing has to
  // reset it or the next dialog would begin with this choice.
  EXPECT_EQ(AlchemyLabModel::Instance().m_CurrentNum, 0);
  EXPECT_THAT(player.Server().Requests<msg::CSSmlterBuildItem>(), IsEmpty());
}

// What the dialogs offer the script layer, which the client itself never calls.
TEST_F(AlchemyLab, TheLayerCallsTheDialogsOperations) {
  BundleEntries sources = ReadScriptSources();
  // The test functions are appended to the main script, so the shipped scripts stay loaded beside
  // them. The dialogs are fetched by window number: 5404 is the research dialog and 5402 the
  // crafting one, and each must be open when its function is called.
  sources["main.lua"] += R"(
    function Research(item, num)
      local dialog = WindowManager.GetWindow(5404)
      dialog:AddResourceItem(item, num)
      dialog:JumpQuest()
    end
    function Product(item, owned)
      local dialog = WindowManager.GetWindow(5402)
      dialog:AddResourceItem(item, owned)
      dialog:RefreshCostItem()
      dialog:OnExchangeFunc()
    end)";
  // The layer is already running with the old sources, so it is stopped and started again to pick
  // up the added functions.
  ScriptLayer::Instance().Release();
  ScriptLayer::Instance().Start(std::move(sources));

  Own(sandbox::Goods::Item(101, 3));
  OpenLab();
  player.Click(std::string(kFirstFormula) + "GameButton_Research");
  // Three of item 101 are owned, so asking for five shows 3/5, and the jump then opens the
  // question about the lacking resources.
  CallScript("Research", 101, 5);
  player.Settle();
  EXPECT_TRUE(player.SeesText("3/5"));
  EXPECT_TRUE(player.IsOpen(W::Window_TwiceNotarize));
  EXPECT_TRUE(player.SeesText(Tr("insufficient_artifact_resources_desc_001")));
  // The question lies over the research dialog, so it is closed first, then the dialog, before
  // ResearchEmblem goes through the same dialog from the start.
  player.Back();
  player.Click("Window_AlchemyLabReseach/Rect_Top/GameButton_Close");

  ResearchEmblem();
  player.Click(std::string(kFirstFormula) + "GameButton_Craft");
  const Ref<Label> cost =
      player.Find<CostItemScript>("Rect_Cost/Items")->GetNode().Child<Label>("Num");
  const std::string shown = cost->Text();
  // Overwriting the label proves that the refresh writes it; otherwise the later comparison would
  // pass even if nothing had happened.
  cost->SetText("stale");
  ExpectError("funcType = 0");  // The server has nothing to exchange.
  CallScript("Product", 105, 7);
  player.Settle();
  // The four materials of the formula plus item 105, added by the script.
  EXPECT_EQ(player.Count("AwardList4/AlchemyLabMaterialItem"), 5);
  EXPECT_EQ(cost->Text(), shown);
  const auto sent = player.Server().Requests<msg::CSExchangeFunc>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ShortDebugString(), "funcType: 0") << "nothing to exchange";
}

TEST_F(AlchemyLab, EssenceIsCombinedIntoTheChosenItem) {
  // Combining costs 100 essence, so 130 is enough for one and leaves 30.
  Own(sandbox::Goods::Item(AlchemyLabItems::kEssence, 130));
  OpenLab();
  player.Click("AlchemyLabFirstItem/GameButton_Func");
  player.WaitForWindow(W::Window_AlchemyCombineShards);
  // Nothing is chosen yet.
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Combine")->IsButtonEnable);
  // Item 3002 is the second offer, which is cell 1 here and index 1 in the request, both counted
  // from 0.
  const int before = ItemModel::Instance().GetNumByID(3002);
  player.Click("AwardList/AlchemyLabMaterialItem[1]/GameButton_Item");
  player.Click("Window_AlchemyCombineShards/GameButton_Combine");
  player.WaitForWindow(W::Window_SummonBoxGetReward);
  const auto sent = player.Server().Requests<msg::CSSmlterAlkashardsCompOpt>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].getChooseIndex(), 1);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(AlchemyLabItems::kEssence), 30);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(3002), before + 1);
  EXPECT_FALSE(player.IsOpen(W::Window_AlchemyCombineShards));
}

TEST_F(AlchemyLab, ARemovedUnitGivesItsMaterialsBack) {
  ResearchEmblem();
  // Eight pieces cover two units of four. The other materials are emptied so that the automatic
  // choice can take only item 101, which makes the refund easy to count.
  Own(sandbox::Goods::Item(101, 8));
  for (const int other : {102, 103, 104}) Own(sandbox::Goods::Item(other, 0));
  for (int unit = 0; unit < 2; ++unit) {
    // The first unit is started with the craft button; once a line is running, another is added
    // with a button of its own.
    player.Click(std::string(kFirstFormula) +
                 (unit == 0 ? "GameButton_Craft" : "GameButton_CraftingAdd"));
    player.Click("GameButton_Auto");
    player.Click("GameButton_Product");
  }
  ASSERT_EQ(AlchemyLabModel::Instance().GetBuildingAlchemyLab(LabId())->getBuildId().size(), 2);
  EXPECT_EQ(ItemModel::Instance().GetNumByID(101), 0);
  // Far less than the 60 s of a unit, so both are still unfinished when one is removed.
  player.Wait(2.5);
  player.Click(std::string(kFirstFormula) + "GameButton_CraftingDel");
  player.Settle();
  const auto sent = player.Server().Requests<msg::CSSmlterChangeCount>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].getFormulaSn(), kEmblem);
  EXPECT_EQ(AlchemyLabModel::Instance().GetBuildingAlchemyLab(LabId())->getBuildId().size(), 1);
  // One unit's four pieces come back, while the four in the remaining unit stay spent.
  EXPECT_EQ(ItemModel::Instance().GetNumByID(101), 4);
}

TEST_F(AlchemyLab, TheStopQuestionsButtonsNameWhatTheyDo) {
  ResearchEmblem();
  // Enough for a single unit. Removing the only one brings up a question, whereas with two units
  // in the test above the tap takes one away directly.
  Own(sandbox::Goods::Item(101, 4));
  player.Click(std::string(kFirstFormula) + "GameButton_Craft");
  player.Click("GameButton_Auto");
  player.Click("GameButton_Product");
  ExpectTheStopQuestionToNameWhatItDoes(
      player, std::string(kFirstFormula) + "GameButton_CraftingDel", {"Craft", "Herstellen"});
  // The question alone must change nothing: the unit keeps running and no request goes out.
  EXPECT_TRUE(player.Sees(std::string(kFirstFormula) + "Rect_Crafting"));
  EXPECT_THAT(player.Server().Requests<msg::CSSmlterChangeCount>(), IsEmpty());
}

TEST_F(AlchemyLab, TooLittleEssenceIsExplainedAndNothingSent) {
  // One short of the 100 that a combine costs, to test the exact limit.
  Own(sandbox::Goods::Item(AlchemyLabItems::kEssence, 99));
  player.Open(W::Window_AlchemyCombineShards, AlchemyCombineShardsParam{{3001, 3002}, {1, 1}});
  player.Click("AwardList/AlchemyLabMaterialItem[0]/GameButton_Item");
  player.Click("Window_AlchemyCombineShards/GameButton_Combine");
  EXPECT_TRUE(player.IsOpen(W::Window_TwiceNotarize));
  EXPECT_THAT(player.Server().Requests<msg::CSSmlterAlkashardsCompOpt>(), IsEmpty());
}

// Every offer has a cell the player can scroll to and pick, though only the rows in view are made,
// and a choice stays marked on the rows that scroll back in.
TEST_F(AlchemyLab, EveryOfferOfTheCombineHasACell) {
  Own(sandbox::Goods::Item(AlchemyLabItems::kEssence, 130));
  constexpr int kOffers = 80;
  std::vector<int> counts(kOffers);
  // The counts run from 1 to 80, so each offer can be told apart by its label although all of them
  // give the same item.
  std::iota(counts.begin(), counts.end(), 1);
  player.Open(W::Window_AlchemyCombineShards,
              AlchemyCombineShardsParam{std::vector<int>(kOffers, 3001), counts});
  // The pick button of the offer whose count reads so, once its row is made and in view.
  const auto offerCounted = [this](int count) -> Ref<Node> {
    for (const Ref<Label>& label : player.Find("AwardList")->GetAllInChildren<Label>()) {
      if (label->PlainText() != Format("x{0}", count)) continue;
      for (Ref<Node> node = &label->GetNode(); node; node = node->Parent()) {
        for (const Ref<Node>& child : node->Children()) {
          if (child->Name() == "GameButton_Item" && player.CanClick(child)) return child;
        }
      }
    }
    return nullptr;
  };
  // Drags the offers by the given height until that offer can be picked.
  const auto scrollToOffer = [&](int count, float by) {
    Ref<Node> button = offerCounted(count);
    // An offer already in view is returned without a drag. The limit of 100 drags ends the search
    // with null if the offer never appears, so the caller's assertion fails instead of the test
    // hanging.
    for (int drags = 0; !button && drags < 100; ++drags) {
      player.Drag("AwardList", Vec2(0, by));
      button = offerCounted(count);
    }
    return button;
  };
  // Far fewer cells than the 80 offers exist, which shows that rows are made only as needed.
  EXPECT_LT(player.Find("AwardList")->GetAllInChildren<AlchemyLabMaterialItemScript>().size(), 40u);
  player.Click(offerCounted(2));
  EXPECT_EQ(player.Count("AwardList/Rect_Frame"), 1);

  ASSERT_TRUE(scrollToOffer(kOffers, 300));
  // The chosen row has left the view, and the rows now shown must not carry its mark.
  EXPECT_EQ(player.Count("AwardList/Rect_Frame"), 0);
  ASSERT_TRUE(scrollToOffer(2, -300));
  EXPECT_EQ(player.Count("AwardList/Rect_Frame"), 1);

  // Picking the last offer replaces the earlier choice, so the request has to name index 79, not
  // index 1.
  player.Click(scrollToOffer(kOffers, 300));
  EXPECT_EQ(player.Count("AwardList/Rect_Frame"), 1);
  player.Click("Window_AlchemyCombineShards/GameButton_Combine");
  const auto sent = player.Server().Requests<msg::CSSmlterAlkashardsCompOpt>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].getChooseIndex(), kOffers - 1);
}

// One research at a time: the other formulas' research buttons are grey, and a tap says why.
TEST_F(AlchemyLab, ASecondResearchLooksLockedAndSaysWhy) {
  OpenLab();
  player.Click(std::string(kFirstFormula) + "GameButton_Research");
  player.Click("Window_AlchemyLabReseach/GameButton_Confirm");
  player.Settle();
  // The second formula in the list; the research started above belongs to the first.
  const std::string second = "AlchemyLabCraftItem[1]/GameButton_Research";
  ASSERT_TRUE(player.Sees(second));
  EXPECT_FALSE(player.Find<GameButton>(second)->IsButtonEnable);
  // The disabled button still has to react to a tap, with a message in place of the research
  // dialog.
  player.Click(second);
  EXPECT_FALSE(player.IsOpen(W::Window_AlchemyLabReseach));
  EXPECT_TRUE(player.SeesText("Something else is being researched here."));
}

// The bar over the lab counts a research as a slot in use, like each line it produces.
TEST_F(AlchemyLab, ItsBarCountsARunningResearchAsASlotInUse) {
  OpenLab();
  player.Click(std::string(kFirstFormula) + "GameButton_Research");
  player.Click("Window_AlchemyLabReseach/GameButton_Confirm");
  // The bar belongs to the building in the home view, so the lab window is closed before it is
  // read.
  player.Back();
  player.Wait(1);
  const int slots = AlchemyLabModel::Instance().GetMaxNum(LabId());
  ASSERT_GT(slots, 0);
  // With nothing in production, the 1 can only come from the research. The space at the end is
  // part of the text compared.
  EXPECT_EQ(player.TextOf("BuildingTime/BuildQueueInfo/QueueText"), Format("1/{0} ", slots));
}

}  // namespace
