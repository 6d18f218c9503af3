/*
 * Puts a troop card on the tip layer, taps it under different `type` options, and checks the bonus
 * row by itself. The type decides what a tap does: for level-up and evolution it edits the shared
 * lists in `TroopSelection`, and in the barracks list it can open a window. `Show` must come
 * before `Tap`, and calling it again re-initialises the same card. `taps` counts the callback's
 * runs, so a test can tell a refused tap from an accepted one.
 */
#include "troops/ui/troop_item.h"

#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "troops/model/troop_selection.h"
#include "troops/params.h"
#include "troops/ui/troop_buff.h"
#include "ui/framework/layer_manager.h"

namespace {

using enum OpenTroopItemType;

class TroopCard : public PlayedGame {
 protected:
  static Ref<Node> Layer() { return LayerManager::GetLayerContainer(LayerType::TipLayer); }
  static TroopPtr Troop(int id, int sn, int level = 1) {
    const TroopPtr troop = TroopData::Preview(sn, level);
    troop->ID = id;
    return troop;
  }
  void Show(TroopPtr troop, const TroopCardOptions& options) {
    if (!card) card = TroopsItem_New::GetTroopsItem(Layer());
    card->InitUI(std::move(troop), options,
                 {Owner::Forever(), [this](const TroopPtr&) { ++taps; }});
  }
  void Tap() { player.Click("TroopsItem_New/GameButton_Bg"); }

  Ref<TroopsItem_New> card;
  int taps = 0;
};

TEST_F(TroopCard, ChoosesMaterialsUpToTheLimitAndCoversALockedOne) {
  TroopList& chosen = TroopSelection::Instance().level_up.ReturnTroopDatas;
  const TroopPtr troop = Troop(900001, 3101);
  Show(troop, {.type = FromTroopLevelUp, .isShowTeam = true});
  Tap();
  EXPECT_TRUE(player.Sees("Rect_Light"));
  // The list already holds the tapped troop, so `resize` fills the other places with another one.
  // The next tap still takes the card's troop out: a full list stops additions, not removals.
  chosen.resize(TroopSelection::LevelUp::CanEatNums, Troop(900002, 3101));
  Tap();
  EXPECT_FALSE(player.Sees("Rect_Light"));
  // The removal freed one place and this fills it, so the third tap is refused with a message and
  // `taps` stays at 2.
  chosen.push_back(chosen.back());
  Tap();
  EXPECT_TRUE(player.SeesText("any more troops"));
  EXPECT_EQ(taps, 2);

  chosen.clear();
  Show(troop, {.type = FromTroopLevelUp});
  player.ClickAt({540, 960});
  EXPECT_TRUE(chosen.empty());

  troop->IsLock = true;
  // With `limitStar` set as well, the cover still names the lock.
  Show(troop, {.type = FromTroopLevelUp, .isShowTeam = true, .limitStar = 2});
  EXPECT_EQ(player.TextOf("Text_NoTouch"), "Locked");
}

TEST_F(TroopCard, OnlyAnotherTroopOfItsKindEvolvesATroop) {
  auto& evolution = TroopSelection::Instance().evolution;
  evolution.MainTroopEvolutionData = Troop(900001, 5101);
  // In turn: the main troop's own ID, a different sn, and the same sn under a new ID. The last
  // alone qualifies.
  for (const TroopPtr& troop : {Troop(900001, 5101), Troop(900002, 5201), Troop(900003, 5101)}) {
    Show(troop, {.type = FromTroopEvolution, .isShowTeam = true});
    Tap();
  }
  ASSERT_EQ(evolution.ReturnTroopDatas.size(), 1);
  EXPECT_EQ(evolution.ReturnTroopDatas[0]->ID, 900003);
}

TEST_F(TroopCard, InTheBarracksOpensWhatTheTroopCanStillDo) {
  const WindowSpy choice(WindowType::Window_TroopSelectItem);
  Show(Troop(900001, 5101), {.type = FromTroopsList});
  EXPECT_TRUE(player.Sees("Image_LegentTroopClass1"));
  Tap();
  EXPECT_EQ(choice.Param<TroopParam>().TroopData->ID, 900001);

  for (const TroopPtr& troop : {Troop(900002, 4101, 20), Troop(900003, 2690)}) {
    Show(troop, {.type = FromTroopsList});
    Tap();
    EXPECT_FALSE(player.Sees("Image_LegentTroopClass1"));
  }
  EXPECT_EQ(taps, 1);
}

TEST_F(TroopCard, ABonusShowsItsGainBesideOrWithinItsValue) {
  const auto row = TroopBuffScript::GetBuffItem(Layer());
  const auto texts = [&] { return player.TextOf("Text_Buff") + player.TextOf("Tex_Add"); };
  // The first number is the sum, 120 + 15 = 135, with the gain repeated in brackets.
  row->InitBuff("icon_Troop_atk", 120, 15, false, true);
  EXPECT_EQ(texts(), "+135%(+15)");
  // The same row is filled again, so text left from the previous call would show up here. With
  // this flag a gain of 0 is still written out.
  row->InitBuff("icon_Troop_atk", 120, 0, true);
  EXPECT_EQ(texts(), "+120%(+0)");
  row->InitBuff("icon_Troop_atk", 120);
  EXPECT_EQ(texts(), "+120%");
}

}  // namespace
