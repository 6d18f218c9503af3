/*
 * Shows single troops on a bag card and reads from the screen of a played game which parts appear,
 * then opens the bag itself and goes from its first card to the troop's window. Within a test the
 * card is made once and filled again for the next troop, so a later showing also checks that the
 * parts of the previous troop have gone.
 */
#include "troops/ui/troop_bag_card.h"

#include "assets/asset_resource_manager.h"
#include "config/tables/conf_troops.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "troops/model/troop_model.h"
#include "troops/params.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/window_manager.h"

namespace {

class TroopBagCard : public PlayedGame {
 protected:
  void Show(TroopPtr troop) {
    if (!card)
      card = TroopsItemForBagScript::GetTroopsItemForBag(
          LayerManager::GetLayerContainer(LayerType::TipLayer));
    card->InitUI(std::move(troop));
  }
  // Counts the rows in sight from Rect_Buff1 to Rect_Buff7; a hidden one adds 0.
  int ShownRows() {
    int shown = 0;
    for (int row = 1; row <= 7; ++row) shown += player.Sees(fmt::format("Rect_Buff{}", row));
    return shown;
  }
  Ref<TroopsItemForBagScript> card;
};

// Builds the troop from a server message, as an owned one arrives. The fixed id lets a test
// recognise it on the card.
TroopPtr Owned(int sn, int level) {
  msg::DTroop troop = sandbox::NewTroop(sn);
  troop.setId(900001);
  troop.setLevel(level);
  return TroopData::From(troop);
}

TEST_F(TroopBagCard, ShowsWhatEachKindHasAndOpensTheTroop) {
  const WindowSpy info(WindowType::Window_TroopInfo);
  Show(Owned(4690, 1));
  EXPECT_TRUE(player.Sees("Rect_TroopTrainer"));
  EXPECT_EQ(ShownRows(), 0);
  EXPECT_FALSE(player.Sees("Image_Professional"));

  Show(TroopData::Preview(3));  // A basic troop shows its kind's three figures.
  EXPECT_EQ(ShownRows(), 3);
  EXPECT_TRUE(player.Sees("Image_Professional"));

  Show(Owned(5101, 1));
  // The card showed three rows just before, so 0 proves that they were cleared.
  EXPECT_EQ(ShownRows(), 0);
  EXPECT_EQ(player.TextOf("Text_SkillState"), "Opens at level 10");
  EXPECT_EQ(card->ID, 900001);
  player.Click("TroopsItemForBag/GameButton_Bg");
  EXPECT_EQ(info.Param<TroopInfoParam>().OpenTroopInfoType, OpenTroopInfoType::FromBag);
}

TEST_F(TroopBagCard, TheBestBlockLeavesOutTheBonusesAKindLacks) {
  const Ref<Node> block = InstantiateUI("TroopsItemForBagItem/TroopPropertyRect",
                                        LayerManager::GetLayerContainer(LayerType::TipLayer));
  block->Require<TroopPropertyRect>()->Init(*ConfTroops::Get(4201));
  // Four-star troops have no penetration.
  EXPECT_FALSE(player.Sees("Rect_Buff7"));
  EXPECT_TRUE(player.Sees("Rect_Buff6"));
}

// The bag of the script layer lists the troops with these cards, the best first.
TEST_F(TroopBagCard, TheBagListsTheTroopsAndOpensOne) {
  player.Click("GameButton_bag");
  player.WaitForWindow(WindowType::WINDOW_BAG);
  player.Click("Toggle_Troops");
  player.Settle();
  // With a single card, the order would prove nothing.
  ASSERT_GT(player.Count("TroopList/TroopRow/TroopsItemForBag"), 1);
  EXPECT_FALSE(player.Sees("List/Item"));
  // The first card must have the highest star of all owned troops. Several may share it, so stars
  // are compared and not ids.
  int most = 0;
  for (const TroopPtr& troop : TroopModel::Instance().GetAllValues())
    most = std::max(most, troop->Star);
  player.Click("TroopRow[0]/TroopsItemForBag/GameButton_Bg");
  player.WaitForWindow(WindowType::Window_TroopInfo);
  const auto& shown =
      WindowManager::GetWindowData(WindowType::Window_TroopInfo)->Data.As<TroopInfoParam>();
  EXPECT_EQ(shown.OpenTroopInfoType, OpenTroopInfoType::FromBag);
  EXPECT_EQ(shown.TroopData->Star, most);
}

}  // namespace
