/*
 * Plays the hero list: its order, its scrolling, its new marks, the modes in which a tap picks a
 * hero, and the ways in and out. The fixture's helpers read the cards on the grid and not the
 * model, so they see only heroes that a card holds at that moment. Tests that need more heroes add
 * them on the sandbox server before they open the list. The later tests follow the growing of the
 * list and the way between the bag and a pick.
 */
#include "common/jump_manager.h"
#include "config/tables/conf_hero.h"
#include "core/language_manager.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_sort.h"
#include "heroes/ui/hero_item.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "ui/framework/face_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr int kList = WindowType::WINDOW_HEROLIST;
constexpr char kGrid[] = "scrollViewLoop_HeroLoopList";

class HeroListWindow : public PlayedGame {
 protected:
  // Gives the cards in child order, including those that hold no hero.
  std::vector<Ref<HeroItem_New>> Cards() {
    return player.Find(kGrid)->GetAllInChildren<HeroItem_New>();
  }
  // Leaves out empty cards. The result equals the whole roster only while that fits on the grid's
  // cards.
  HeroList Shown() {
    HeroList heroes;
    for (const auto& card : Cards()) {
      if (card->HeroData) heroes.push_back(card->HeroData);
    }
    return heroes;
  }
  // Compares by TeamSort first and by relation among equals, so heroes that agree in both may
  // stand in any order.
  bool IsByElement() {
    return std::ranges::is_sorted(Shown(), {}, [](const HeroPtr& hero) {
      return std::pair(HeroData::TeamSort(*hero), hero->ConfHero->relation);
    });
  }
  // Returns the first card of that kind, or null if none holds one, which also happens when the
  // hero is scrolled out of reach.
  Ref<HeroItem_New> CardOf(int sn) {
    for (const auto& card : Cards()) {
      if (card->HeroData && card->HeroData->ConfHero->sn == sn) return card;
    }
    return nullptr;
  }
  void GiveHeroes(int sn, int count) {
    player.Give([=](sandbox::Player& account) {
      sandbox::Heroes::Add(account, sandbox::NewHero(sn), count);
    });
  }
};

TEST_F(HeroListWindow, OpensFromTheMenuAndShowsTheTappedHero) {
  const WindowSpy info(WindowType::WINDOW_HEROINFO);
  UIFaceManager::Show();
  player.Click("GameButton_heroes");
  player.WaitForWindow(kList);
  const HeroList heroes = Shown();
  ASSERT_EQ(std::ssize(heroes), HeroModel::Instance().Length());
  EXPECT_GT(heroes.front()->FightNum, heroes.back()->FightNum);

  player.Click("HeroItem_New[2]/GameButton_HeroInfo");
  EXPECT_EQ(info.Param<HeroInfoParam>().HeroData, heroes[2]);
}

TEST_F(HeroListWindow, KeepsItsOrderOverARestart) {
  player.Open(kList);
  // Makes sure the list starts in another order; otherwise the check after the tap would pass
  // without any sorting.
  ASSERT_FALSE(IsByElement());
  player.Click("gameButton_SortSelect");
  player.Click("gameButton_SortByElement");
  EXPECT_TRUE(IsByElement());
  EXPECT_FALSE(player.Sees("gameObject_Sort"));

  // The choice must outlast the session, not just the window.
  player.Restart();
  player.Open(kList);
  EXPECT_TRUE(IsByElement());
  player.Click("gameButton_SortSelect");
  EXPECT_TRUE(player.Sees("gameButton_SortByElementOr"));
  // The current order heads the menu.
  const auto height = [&](const char* button) { return player.Find(button)->WorldPosition().y; };
  // World y grows upwards, so a greater height means nearer the top of the menu.
  EXPECT_GT(height("gameButton_SortByElementOr"), height("gameButton_SortByPower"));
  EXPECT_GT(height("gameButton_SortByPower"), height("gameButton_SortByName"));
}

TEST_F(HeroListWindow, ScrollsAnOverfullBagWithThirtyCardsAndStaysPutAtAnUpdate) {
  // Three more than the bag allows. The heroes already owned are subtracted below, so that the
  // total comes out exact.
  const int count = PlayerModel::Instance().MaxHeroBagNum() + 3;
  GiveHeroes(1101, count - HeroModel::Instance().Length());
  player.Open(kList);
  const auto grid = player.Find<ScrollViewLoop>(kGrid);
  EXPECT_EQ(grid->MaxCount, count);
  for (int i = 0; i < 4; ++i) player.Drag(kGrid, {0, 700});
  const int row = grid->UpIndex();
  // The list must really have moved, or staying put at the update would prove nothing.
  ASSERT_GT(row, 3);
  // The number of cards does not follow the number of heroes; the same thirty serve every row as
  // the list scrolls.
  EXPECT_EQ(Cards().size(), 30U);

  const int id = Cards().at(7)->ID();
  // Locking a hero on screen and pushing it makes the list refresh, which must neither scroll it
  // nor shift its cards.
  player.Give([id](sandbox::Player& account) {
    msg::DHero& hero = sandbox::Heroes::Get(account, id);
    hero.setLocked(true);
    sandbox::Heroes::Push(account, hero);
  });
  EXPECT_EQ(grid->UpIndex(), row);
  const HeroList roster = SortHeroes(HeroModel::Instance().GetAllValues(), HeroListSortType::Power);
  // A row holds five cards, so with row 4 at the top the card at index 7 shows the hero at 4 * 5 +
  // 7 = 27 of the roster sorted by power.
  EXPECT_EQ(Cards().at(7)->HeroData, roster.at(row * 5 + 7));
}

TEST_F(HeroListWindow, NewMarksAreSeenOnce) {
  GiveHeroes(5501, 1);
  player.Open(kList);
  EXPECT_EQ(player.Count("Rect_New"), 1);
  // Closing the list is what uses up the mark; the restart further down shows that this is
  // remembered.
  player.Click("gameButton_Close");
  player.Open(kList);
  EXPECT_FALSE(player.Sees("Rect_New"));
  player.Restart();
  player.Open(kList);
  EXPECT_FALSE(player.Sees("Rect_New"));
}

TEST_F(HeroListWindow, LevelUpModeRefusesAHeroAtTheCapAndCanBeLeft) {
  const WindowSpy level_up(WindowType::WINDOW_HEROLEVELUP);
  // Rank 3 at level 30 is a hero at its cap, which the mode has to refuse.
  player.Give([](sandbox::Player& account) {
    msg::DHero veteran = sandbox::NewHero(2401);
    veteran.setRank(3);
    veteran.setLevel(30);
    sandbox::Heroes::Add(account, veteran);
  });
  player.Open(kList);
  player.Click("gameButton_LevelUp");
  // Here Cancel ends only the mode: the list stays open, and the mode can be entered again.
  player.Click("GameButton_Cancel");
  player.Click("gameButton_LevelUp");

  player.Click(CardOf(2401));
  EXPECT_TRUE(player.SeesText(Tr("UI_Window_HeroLevelUp_15")));
  player.Click(CardOf(5401));
  EXPECT_EQ(level_up.Param<HeroGrowthParam>().HeroData->ConfHero->sn, 5401);
}

TEST_F(HeroListWindow, PickModesRefuseWithAReasonAndCancelCloses) {
  using enum OnClickHeroType;
  // Hero 5401 appears in both modes with different reasons, so the reason depends on the mode and
  // not on the hero alone.
  const std::tuple<OnClickHeroType, int, const char*> refusals[] = {
      {ShowTalent, 3190, "UI_Window_talentgrid_select_hero_reason_noclass"},
      {ShowTalent, 5401, "UI_Window_talentgrid_select_hero_reason_under2"},
      {ShowAscendedByItem, 5301, "promote_item_des4"},
      {ShowAscendedByItem, 5401, "promote_item_des"},
  };
  for (const auto& [mode, sn, reason] : refusals) {
    player.Open(kList, HeroListParam{mode});
    player.Click(CardOf(sn));
    EXPECT_TRUE(player.SeesText(Tr(reason))) << reason;
    // A list opened for a pick closes on Cancel, unlike one that was switched to level-up mode
    // from within.
    player.Click("GameButton_Cancel");
    EXPECT_FALSE(player.IsOpen(kList));
    player.Wait(5);  // One tip must go before the next can come.
  }
}

TEST_F(HeroListWindow, ExtendingTheBagShowsBothSizesAndAddsSlots) {
  const int before = PlayerModel::Instance().MaxHeroBagNum();
  // The dialog is opened by the server's answer, so no button is needed to start it.
  Net::Send(msg::CSBuyHeroBag(), true);
  player.WaitForWindow(WindowType::Window_ExtenHeroBag);
  EXPECT_EQ(player.TextOf("Text_BeFore"), std::to_string(before));
  EXPECT_EQ(player.TextOf("Text_Now"), std::to_string(before + 5));
  player.Click("GameButton_OK");

  player.Open(kList);
  // The text ends with the new limit: a bag of 100 slots would now read "/105".
  EXPECT_THAT(player.TextOf("text_HeroNums"), testing::EndsWith(fmt::format("/{}", before + 5)));
}

// The dialog of a grown list calls it by the list's own name, in either language, and not by the
// storage's.
TEST(HeroListWords, AGrownListIsCalledByTheListsOwnName) {
  for (const char* language : {"en", "de"}) {
    // The language is given when the Driver is made, so each round starts and logs in a player of
    // its own instead of using the fixture's.
    Driver player{{}, language};
    player.LogIn();
    Net::Send(msg::CSBuyHeroBag(), true);
    player.WaitForWindow(WindowType::Window_ExtenHeroBag);
    const std::string said = player.TextOf("Text_Des");
    EXPECT_THAT(said, testing::HasSubstr(Tr("main_menu_heroes"))) << language;
    EXPECT_THAT(said, testing::Not(testing::HasSubstr(Tr("out_or_storage_title_001")))) << language;
    // So do the shop's slots that grow it and the camp's word that it is full.
    for (const char* key : {"shop_desc_hero_bag", "hero_full_desc_001"}) {
      EXPECT_THAT(Tr(key), testing::HasSubstr(Tr("main_menu_heroes"))) << language << " " << key;
    }
  }
}

// The bag's way back belongs to the pick that the bag asked for: a pick and its item window lead
// back to the bag, but once the list has been left another way, a list opened later from the
// menu closes to where the player is.
TEST_F(HeroListWindow, OnlyThePickThatTheBagAskedForLeadsBackToTheBag) {
  static constexpr int kTome = 4101;
  // Using the item in the bag and confirming the dialog opens the list for a pick that belongs to
  // the bag.
  const auto pick_from_bag = [this] {
    player.Open(WindowType::WINDOW_BAG);
    player.Click(fmt::format("Cell_{}", kTome));
    player.Click("Window_TwiceNotarize/GameButton_Notarize");
    player.WaitForWindow(kList);
  };
  pick_from_bag();
  player.Click(CardOf(5401));
  player.WaitForWindow(WindowType::Window_HeroLevelUpByItem);
  // Two steps back: the item window returns to the list, still in its pick mode as the Cancel
  // button shows, and the list then returns to the bag.
  player.Back();
  player.WaitForWindow(kList);
  EXPECT_TRUE(player.Sees("GameButton_Cancel"));
  player.Back();
  player.WaitForWindow(WindowType::WINDOW_BAG);
  player.Back();

  // Both ways close the list without Back or Cancel, so the pick is given up without being
  // answered.
  const std::pair<const char*, std::function<void()>> ways_out[] = {
      {"a window over it", [] { WindowManager::ShowWindow(WindowType::Window_Shop); }},
      {"a jump",
       [this] {
         JumpManager::Instance().EnterMapScreen(false);
         player.WaitForScreen(ScreenType::SELECT_GATE);
       }},
  };
  for (const auto& [way, leave] : ways_out) {
    pick_from_bag();
    leave();
    player.Settle();
    EXPECT_FALSE(player.IsOpen(kList)) << way;
    // Only the first way leaves a window open, and it has to go before the menu can be used.
    if (player.IsOpen(WindowType::Window_Shop)) player.Back();
    player.Settle();
    UIFaceManager::Show();
    player.Click("GameButton_heroes");
    player.WaitForWindow(kList);
    // If the way back to the bag were still remembered, this Back would open the bag instead of
    // just closing the list.
    player.Back();
    player.Settle();
    EXPECT_FALSE(player.IsOpen(kList)) << way;
    EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_BAG)) << way;
  }
}

}  // namespace
