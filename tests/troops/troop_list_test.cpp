/*
 * Drives the troop list window, and the choice window that levels up or evolves a troop, through a
 * simulated player. Troops reach the client either from the sandbox account, by way of GiveTroop
 * or player.Give, or as a pushed SCTroopInit. The tests then read the active cards back as troop
 * ids and compare them with TroopModel, which client code and tests share as one instance. Since
 * ids are assigned at run time, the tests name troops by kind and level and look the id up.
 */
#include "troops/ui/troop_list_window.h"

#include "common/common_util.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/troops.pb.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "troops/model/barracks.h"
#include "troops/model/troop_model.h"
#include "troops/model/troop_selection.h"
#include "troops/ui/troop_item.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr int kList = WindowType::Window_TroopList;
constexpr int kChoice = WindowType::Window_TroopSelectItem;
constexpr int64_t kDay = 86'400'000;

class TroopListWindow : public PlayedGame {
 protected:
  // Gives the ids in the order of the cards under the list, which the sorting tests rely on.
  // Inactive cards are passed over, so a card that the list keeps but does not show adds no id.
  std::vector<int> ShownIds() {
    std::vector<int> ids;
    for (const auto& card :
         player.Find("scrollViewLoop_TroopLoopList")->GetAllInChildren<TroopsItem_New>()) {
      if (card->GetNode().IsActive()) ids.push_back(card->TroopID());
    }
    return ids;
  }
  // Level 0 stands for any level. The first match in the model's order wins, so a kind held at two
  // levels needs the level too, as 5101 does below. Without a match the result is 0.
  static int IdOf(int sn, int level = 0) {
    for (const TroopPtr& troop : TroopModel::Instance().GetAllValues()) {
      if (troop->ConfTroops->sn == sn && (level == 0 || troop->Level == level)) return troop->ID;
    }
    return 0;
  }
  // The troops as the server lists them after a login.
  static msg::SCTroopInit StoredTroops() {
    // Reads the live model, so it has to be called before the model is cleared.
    msg::SCTroopInit init;
    for (const TroopPtr& troop : TroopModel::Instance().GetAllValues())
      init.addTroops(*troop->DTroop);
    return init;
  }
  // Adds `count` troops of one kind and level on the server's side; the window learns of them as
  // it would in play.
  void GiveTroop(int sn, int level, int count = 1) {
    player.Give([=](sandbox::Player& account) {
      msg::DTroop troop = sandbox::NewTroop(sn);
      troop.setLevel(level);
      sandbox::Troops::Add(account, troop, count);
    });
  }
};

TEST_F(TroopListWindow, ListsAllButTrainersInTeamsFirstAndKeepsTheOrder) {
  player.Open(kList);
  std::vector<int> ids = ShownIds();
  // Comparing cards with troops works while every troop has a card of its own; a barracks larger
  // than the 35 cards shown would need MaxCount instead.
  EXPECT_EQ(std::ssize(ids), std::ssize(BarracksTroops()));
  EXPECT_EQ(std::ranges::count(ids, IdOf(2690)), 0);
  EXPECT_FALSE(player.Sees("Rect_ToggleGroup"));
  // The starting teams hold the first five troops, a weak one among them.
  const auto position = [&](int id) { return std::ranges::find(ids, id) - ids.begin(); };
  EXPECT_LT(position(IdOf(3501)), position(IdOf(5101, 1)));
  // The pairs must ascend: first the team order, then the star negated, so that more stars come
  // earlier. With equal team order, stars 5, 4, 4 become -5, -4, -4, which is sorted.
  EXPECT_TRUE(std::ranges::is_sorted(ids, {}, [](int id) {
    const TroopPtr troop = TroopModel::Instance()[id];
    return std::pair(TroopData::TeamSort(*troop), -troop->Star);
  }));

  player.Click("gameButton_SortSelect");
  EXPECT_TRUE(player.Sees("gameButton_SortByRaRityOr"));
  player.Click("gameButton_SortByElement");
  EXPECT_FALSE(player.Sees("gameObject_Sort"));
  EXPECT_EQ(CommonUtil::GetTroopListSortType(), TroopListSortType::Element);
  // Read again, because choosing an order rearranges the cards and the earlier ids are out of
  // date.
  ids = ShownIds();
  // Teams still come first; within them the negated relation puts the higher number earlier.
  EXPECT_TRUE(std::ranges::is_sorted(ids, {}, [](int id) {
    const TroopPtr troop = TroopModel::Instance()[id];
    return std::pair(TroopData::TeamSort(*troop), -troop->ConfTroops->relation);
  }));
}

// A session begins with no troops until their list comes, and the list may come late.
TEST_F(TroopListWindow, OpenedBeforeTheTroopsArriveItWaitsForThem) {
  // Saved before Clear, which leaves nothing to build the list from.
  const msg::SCTroopInit init = StoredTroops();
  TroopModel::Instance().Clear();
  player.Open(kList, TroopListParam{TroopListFromType::Convert, true});
  player.Wait(1);  // the conversion's red dot is looked at every 30 frames
  EXPECT_TRUE(ShownIds().empty());
  EXPECT_FALSE(player.Sees("RedDotItem"));

  // The window is already open here, so it must fill itself from the message without being opened
  // again.
  player.Push(init);
  EXPECT_EQ(ShownIds(), (std::vector{IdOf(4301), IdOf(4401)}));
  EXPECT_TRUE(player.Sees("RedDotItem"));
  // Leaving the conversion tab lifts its filter, and the two cards become the whole barracks.
  player.Click("gameButton_LevelUp");
  EXPECT_EQ(std::ssize(ShownIds()), std::ssize(BarracksTroops()));
}

TEST_F(TroopListWindow, RecyclesAFewCardsForMany) {
  // Forty more troops are already beyond the 35 cards that the list shows at once.
  GiveTroop(3101, 1, 40);
  player.Open(kList);
  // MaxCount is the length of the list as a whole, whereas ShownIds sees just the cards in use.
  EXPECT_EQ(player.Find<ScrollViewLoop>("scrollViewLoop_TroopLoopList")->MaxCount,
            std::ssize(BarracksTroops()));
  EXPECT_EQ(ShownIds().size(), 35);
}

TEST_F(TroopListWindow, ConvertTabOffersStrongFourStarsUnlessCoolingDown) {
  // One level short of the 10 that a first conversion asks for, so this troop must stay out of the
  // list.
  GiveTroop(4101, 9);
  player.Open(kList, TroopListParam{TroopListFromType::Convert, true});
  EXPECT_EQ(TroopSelection::Instance().list.TroopListViewType, TroopListViewType::Convert);
  // No conversion yet: level 10 will do, and 9 will not.
  EXPECT_EQ(ShownIds(), (std::vector{IdOf(4301), IdOf(4401)}));
  EXPECT_TRUE(player.Sees("RedDotItem"));

  const int64_t now = PlayerInfoModel::Instance().CurrentTimestampMiSecond();
  // Half a day since the last conversion still counts as cooling down, while a day and one second
  // does not. The dot is polled, so a wait must follow each change before it is looked at.
  PlayerModel::Instance().SetLastTroopTransTime(now - kDay / 2);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("RedDotItem"));
  PlayerModel::Instance().SetLastTroopTransTime(now - kDay - 1000);
  player.Wait(1);
  EXPECT_TRUE(player.Sees("RedDotItem"));

  player.Click("Rect_SortList/GameButton_Info");
  EXPECT_TRUE(player.SeesText("you have made 0"));
  player.ClickAt({540, 1800});
  player.Click("gameButton_LevelUp");
  EXPECT_EQ(std::ssize(ShownIds()), std::ssize(BarracksTroops()));
  EXPECT_FALSE(player.Sees("Rect_SortList/GameButton_Info"));
}

TEST_F(TroopListWindow, AnUpdatedTroopIsRedrawnInPlace) {
  player.Open(kList);
  const int id = IdOf(3101);
  player.Give([&](sandbox::Player& account) {
    // The reference edits the account's own record, and Push then sends it to the client. The id
    // stays the same, so the open list has to find the card that shows it.
    msg::DTroop& troop = sandbox::Troops::Get(account, id);
    troop.setLevel(7);
    sandbox::Troops::Push(account, troop);
  });
  EXPECT_TRUE(player.SeesText("Lv 7"));
}

TEST_F(TroopListWindow, TheChoiceLevelsUpOrEvolvesALegend) {
  // Both spies are set up before the first click, so that they are there when a window is asked
  // for.
  const WindowSpy level_up(WindowType::Window_TroopLevelUp);
  const WindowSpy evolution(WindowType::Window_TroopEvolution);
  const TroopPtr legend = TroopModel::Instance()[IdOf(5101, 1)];
  // The refusal below depends on this troop being under its unlock level; the check stops the test
  // if the starting troops or the table change.
  ASSERT_LT(legend->Level, legend->ConfTroops->unlockLevel);
  player.Open(kChoice, TroopParam{legend});
  player.Click("GameButton_GradeUp");
  EXPECT_TRUE(player.SeesText("needs a higher level"));
  player.Click("GameButton_LevelUp");
  EXPECT_EQ(level_up.Param<TroopParam>().TroopData->ConfTroops->sn, 5101);

  GiveTroop(5201, 12);
  player.Open(kChoice, TroopParam{TroopModel::Instance()[IdOf(5201)]});
  player.Click("GameButton_GradeUp");
  EXPECT_EQ(evolution.Param<TroopParam>().TroopData->ConfTroops->sn, 5201);

  // Taken from the table, so the case stays at the limit when the table changes. The account now
  // holds 5101 at two levels, hence the level in the lookup.
  const int top = ConfTroops::Get(5101)->maxLevel;
  GiveTroop(5101, top);
  player.Open(kChoice, TroopParam{TroopModel::Instance()[IdOf(5101, top)]});
  player.Click("GameButton_LevelUp");
  EXPECT_TRUE(player.SeesText(Tr("UI_Window_HeroLevelUp_15")));
  EXPECT_FALSE(WindowManager::IsOpen(WindowType::Window_TroopLevelUp));
}

}  // namespace
