// The item cell of the alchemy dialogs, filled as a material and as a reward with a drop chance.
#include "production/ui/alchemy/alchemy_material_item.h"

#include "assets/asset_resource_manager.h"
#include "core/language_manager.h"
#include "engine/text/label.h"
#include "tests/support/played_game.h"
#include "ui/framework/layer_manager.h"

namespace {

constexpr int kToken = 1;
constexpr int kItem = 2;
constexpr int kTroop = 4;
constexpr int kAvatar = 5;
constexpr int kArtifact = 6;
constexpr int kThreeStarItem = 105;
// A token is told apart by its own number, so this 2 goes in the second argument, while the 2 of
// kItem goes in the first.
constexpr int kFood = 2;

class AlchemyMaterialItem : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    node = InstantiateUI("Window_AlchemyLab/AlchemyLabMaterialItem",
                         LayerManager::GetLayerContainer(LayerType::TipLayer));
    cell = node->Require<AlchemyLabMaterialItemScript>();
  }
  // The node is destroyed before the base class tears the game down, the reverse of the order in
  // SetUp.
  void TearDown() override {
    node->Destroy();
    PlayedGame::TearDown();
  }
  Ref<Node> Stars() const { return node->Find("Rect_Star"); }
  Ref<Node> Number() const { return node->Find("Rect_Num"); }
  Ref<Label> NumberText() const { return node->Find("Text_Num")->Require<Label>(); }

  Ref<Node> node;
  Ref<AlchemyLabMaterialItemScript> cell;
};

TEST_F(AlchemyMaterialItem, AMaterialShowsItsCountWithoutStars) {
  cell->SetItemData(kItem, kThreeStarItem, 3, 1, {}, CustomizedMaterialType::AlchemyLabProduct, 0);
  EXPECT_EQ(cell->ItemName, Tr("item_name_105"));
  EXPECT_EQ(cell->ItemStar, 3);
  EXPECT_FALSE(Stars()->IsActive());
  EXPECT_TRUE(NumberText()->GetNode().IsActive());
  EXPECT_EQ(NumberText()->Text(), "<color=#A1CAEC>x</color>3");
}

TEST_F(AlchemyMaterialItem, ARewardGivesItsNameAndDropChance) {
  // The fourth argument is the chance in tenths of a percent: 125 reads as 12.5%, and 500 and 10
  // below as 50.0% and 1.0%.
  cell->SetData(kItem, kThreeStarItem, 3, 125, 1, 2);
  EXPECT_EQ(cell->ProbabilityTip(),
            "3 x " + Tr("item_name_105") + " : <color=#6ecffe>12.5%</color>");
  // With a count of 1 the line drops the count and its "x" and starts with the name.
  cell->SetData(kToken, kFood, 1, 500, 1, 2);
  EXPECT_EQ(cell->ItemName, Tr("resource_name_2"));
  EXPECT_EQ(cell->ProbabilityTip(), Tr("resource_name_2") + " : <color=#6ecffe>50.0%</color>");
  // An avatar is named by its kind, while its chance line keeps the empty name.
  cell->SetData(kAvatar, 1, 1, 10, 1, 2);
  EXPECT_EQ(cell->ItemName, Tr("avater_type_avatar_001"));
  EXPECT_EQ(cell->ProbabilityTip(), " : <color=#6ecffe>1.0%</color>");
}

TEST_F(AlchemyMaterialItem, TheLayoutPlacesTheStarsAndTheNumberByKind) {
  struct Case {
    int type;
    int showType;
    bool stars;
    bool number;
    float star_y;
    float number_y;
  };
  // Read before the first case moves anything, so that a layout which leaves the parts alone can
  // be checked against the heights the cell was made with.
  const float star_y = Stars()->Position().y;
  const float number_y = Number()->Position().y;
  // Kind and layout decide together: layout 2 puts an item's stars at 40 and its number at 10, a
  // troop's the other way round, and layout 5 moves them for a troop but not for an item.
  for (const Case& each : {
           Case{kItem, 1, false, true, star_y, number_y},
           Case{kTroop, 1, true, false, star_y, number_y},
           Case{kItem, 2, true, true, 40, 10},
           Case{kTroop, 2, true, false, 10, 40},
           Case{kArtifact, 3, true, true, 210, 20},
           Case{kTroop, 5, true, true, 30, -10},
           Case{kItem, 5, true, true, star_y, number_y},
           Case{kItem, 4, false, false, star_y, number_y},
           Case{kItem, 7, true, true, star_y, number_y},
       }) {
    SCOPED_TRACE(testing::Message() << "type " << each.type << ", layout " << each.showType);
    // One cell serves every case, so visibility and heights are put back first. Without that the
    // item in layout 5 would find its stars at 30, where the troop before it left them.
    Stars()->SetActive(true);
    Stars()->SetPosition({0, star_y});
    Number()->SetPosition({0, number_y});
    NumberText()->GetNode().SetActive(true);
    cell->SetData(each.type, kThreeStarItem, 2, 0, 1, each.showType);
    EXPECT_EQ(Stars()->IsActive(), each.stars);
    EXPECT_EQ(NumberText()->GetNode().IsActive(), each.number);
    EXPECT_EQ(Stars()->Position().y, each.star_y);
    EXPECT_EQ(Number()->Position().y, each.number_y);
  }
}

TEST_F(AlchemyMaterialItem, ATokenExplainsItselfWithItsHelpText) {
  cell->SetData(kToken, kFood, 1, 0, 1, 1);
  cell->ShowItemTip();
  player.Settle();
  EXPECT_TRUE(player.SeesText(Tr("resource_desc_2")));
}

}  // namespace
