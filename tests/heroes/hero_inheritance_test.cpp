/*
 * Checks how one hero takes over the growth of another, first as a rule on plain data and then
 * through the windows. The rule tests hand messages made by Growth to CanInheritFrom and
 * HeroInheritanceModel without opening a window. Most window tests follow one path: OpenPreview
 * shows the heir, ChooseTheStrongOne picks and confirms the source, and the inherit button sends a
 * request whose reply decides what follows. They rely on the heroes the account starts with and
 * find them by kind and rank.
 */
#include "config/tables/conf_hero.h"
#include "heroes/model/hero_inheritance_model.h"
#include "heroes/model/hero_model.h"
#include "heroes/params.h"
#include "heroes/ui/hero_item.h"
#include "protocol/hero_growth.pb.h"
#include "protocol/heroes.pb.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

constexpr int kHeir = 5301;
constexpr int kSource = 5311;
constexpr int kShow = WindowType::Window_HeroInheritanceShow;
constexpr int kInherit = WindowType::Window_HeroInheritance;
constexpr int kResult = WindowType::Window_HeroInheritanceResult;

// Every hero made here has id 1, so a test that needs two of them must change the id of one. The
// last three numbers are breaks, break level and grade, in that order.
msg::DHero Growth(int sn, int rank, int level, int breaks = 0, int break_level = 0, int grade = 0) {
  msg::DHero hero;
  hero.setId(1);
  hero.setConfId(sn);
  hero.setRank(rank);
  hero.setLevel(level);
  hero.setBreakCount(breaks);
  hero.setBreakHeroLevel(break_level);
  hero.setGrade(grade);
  return hero;
}

using HeroInheritanceRule = PlayedGame;

TEST_F(HeroInheritanceRule, TheSourceMustBeOfTheNamedKindAndAheadInSomething) {
  const ConfHero& heir_kind = *ConfHero::Get(kHeir);
  const msg::DHero heir = Growth(kHeir, 2, 30, 0, 0, 1);
  struct Case {
    const char* what;
    msg::DHero source;
    bool qualifies;
  };
  // Measured against an heir of rank 2, level 30, break level 0 and grade 1. A source with a lower
  // rank or grade is out, however far it is ahead elsewhere. Beyond that it must lead in
  // something: rank 3 qualifies even at level 1, and break level 2 makes up for level 20, while
  // level 20 alone does not. The last case leads in rank, level and grade but is of the heir's own
  // kind.
  const Case cases[] = {
      {"a higher rank at a lower level", Growth(kSource, 3, 1, 0, 0, 1), true},
      {"as far on at a lower level", Growth(kSource, 2, 20, 0, 0, 1), false},
      {"a lower level but a higher break level", Growth(kSource, 2, 20, 0, 2, 1), true},
      {"equal in everything", Growth(kSource, 2, 30, 0, 0, 1), false},
      {"a lower grade", Growth(kSource, 4, 60, 1, 0, 0), false},
      {"a lower rank", Growth(kSource, 1, 60, 1, 0, 3), false},
      {"another kind", Growth(kHeir, 4, 60, 1, 0, 3), false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const ConfHero& source_kind = *ConfHero::Get(each.source.getConfId());
    EXPECT_EQ(CanInheritFrom(heir_kind, heir, source_kind, each.source), each.qualifies);
  }
}

TEST_F(HeroInheritanceRule, OneSourceIsChosenAtATime) {
  HeroInheritanceModel& model = HeroInheritanceModel::Instance();
  EXPECT_FALSE(model.CompareRemainData(*HeroModel::Instance().GetAllValues().front()));
  const HeroPtr a = HeroData::From(Growth(kSource, 2, 1));
  msg::DHero other = Growth(kSource, 3, 1);
  // Both messages come from Growth with id 1, and the model tells heroes apart by id.
  other.setId(2);
  const HeroPtr b = HeroData::From(other);
  model.AddData(a);
  model.AddData(b);
  // Adding the chosen hero again must not count as a change: after 1, 2 and 2 the current id is 2
  // and the remaining one is still 1, not 2.
  model.AddData(b);
  EXPECT_FALSE(model.GetContainState(*a));
  EXPECT_TRUE(model.GetContainState(*b));
  EXPECT_EQ(model.currentID, 2);
  EXPECT_EQ(model.remainID, 1);
  model.ResetData();
  EXPECT_FALSE(model.GetContainState(*b));
}

class HeroInheritance : public PlayedGame {
 protected:
  // The starting heroes have a heir of rank 4 and two of the kind it descends from: a strong one,
  // which may give to it, and a weak one, which may not.
  static HeroPtr Stored(int sn, int rank) {
    // Returns the first match, or null if there is none. The callers use the result unchecked, so
    // the pairs of kind and rank they ask for must exist among the starting heroes.
    for (const HeroPtr& hero : HeroModel::Instance().GetAllValues()) {
      if (hero->ConfHero->sn == sn && hero->Dhero->getRank() == rank) return hero;
    }
    return nullptr;
  }
  HeroPtr OpenPreview() {
    const HeroPtr heir = Stored(kHeir, 4);
    player.Open(WindowType::WINDOW_HEROINFO, HeroInfoParam{heir, OpenHeroInfoType::FromHeroList});
    player.Click("GameButton_Inheritance");
    EXPECT_TRUE(player.IsOpen(kShow));
    // The header with the confirm button comes only with a choice, and nothing is chosen yet.
    EXPECT_FALSE(player.Sees("Rect_Top2"));
    return heir;
  }
  void ChooseTheStrongOne() {
    // The strong source is the first card, because those that may not give come after it.
    player.Click("scrollViewLoop_HeroLoopList/HeroItem_New[0]");
    EXPECT_TRUE(player.Sees("Rect_Main/Image_Bg/Rect_NewHeroInfo"));
    player.Click("Rect_Top2/Image_BgOK/GameButton_OK");
    EXPECT_TRUE(player.IsOpen(kInherit));
  }
};

TEST_F(HeroInheritance, TheHeirTakesTheSourcesGrowthAndTheResultShowsIt) {
  const HeroPtr heir = OpenPreview();
  // Fetched before the inheritance, which takes the source down to rank 1. A search for rank 4
  // would no longer find it afterwards, so the checks at the end go by its id.
  const HeroPtr strong = Stored(kSource, 4);
  // The weak one is covered, and comes after.
  EXPECT_TRUE(player.Sees("scrollViewLoop_HeroLoopList/HeroItem_New[1]/text=Not trained enough"));
  ChooseTheStrongOne();
  EXPECT_EQ(player.TextOf("Image_GradeLevel/Text_HeroEvolutionLevel"), "1");

  // Back shows the same pair again.
  player.Click("GameButton_Back");
  ASSERT_TRUE(player.IsOpen(kShow));
  EXPECT_TRUE(player.Sees("Rect_Top2"));
  EXPECT_TRUE(player.Sees("Rect_Main/Image_Bg/Rect_NewHeroInfo"));
  player.Click("Rect_Top2/Image_BgOK/GameButton_OK");

  player.Click("GameButton_Inheritance");
  player.WaitFor<msg::SCHeroInherit>();
  player.Settle();
  // Checked between the reply and the result window: the growth has been handed over, so there is
  // no way back and the old hero is already gone from view.
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Back")->IsButtonEnable);
  EXPECT_FALSE(player.Sees("Rect_OldHeroInfo"));
  player.WaitForWindow(kResult);
  EXPECT_FALSE(player.IsOpen(kInherit));
  EXPECT_EQ(player.TextOf("Image_HeroEvolution/Text_HeroEvolutionLevel"), "1");

  const HeroPtr grown = HeroModel::Instance()[heir->ID];
  EXPECT_EQ(grown->Dhero->getGrade(), 1);
  EXPECT_EQ(HeroModel::Instance()[strong->ID]->Dhero->getRank(), 1);
  // Confirming the result leads back to the hero window with the list open as well.
  player.Click("Rect_Main/GameButton_OK");
  EXPECT_TRUE(player.IsOpen(WindowType::WINDOW_HEROLIST));
  EXPECT_TRUE(player.IsOpen(WindowType::WINDOW_HEROINFO));
}

// Once a source is chosen the header holds the confirm button, and a way back still.
TEST_F(HeroInheritance, TheChoiceCanBeLeftWithoutConfirmingIt) {
  const HeroPtr heir = OpenPreview();
  player.Click("scrollViewLoop_HeroLoopList/HeroItem_New[0]");
  ASSERT_TRUE(player.Sees("Rect_Top2"));
  player.Click("Rect_Top2/Image_BgOK/GameButton_Close");
  EXPECT_FALSE(player.IsOpen(kShow));
  EXPECT_FALSE(player.IsOpen(kInherit));
  EXPECT_TRUE(player.IsOpen(WindowType::WINDOW_HEROINFO));
  EXPECT_EQ(HeroModel::Instance()[heir->ID]->Dhero->getGrade(), heir->Dhero->getGrade());
}

TEST_F(HeroInheritance, ALockedSourceIsRefusedWithADialogAndTheWindowStays) {
  OpenPreview();
  const HeroPtr strong = Stored(kSource, 4);
  ChooseTheStrongOne();
  // Locks the source in the server's account without pushing the change, so the refusal has to
  // come with the reply to the request.
  player.Give(
      [&](sandbox::Player& account) { sandbox::Heroes::Get(account, strong->ID).setLocked(true); });
  player.Click("GameButton_Inheritance");
  EXPECT_FALSE(player.WaitFor<msg::SCHeroInherit>().getResult());
  player.Settle();
  EXPECT_TRUE(player.IsOpen(WindowType::Window_TwiceNotarize));
  EXPECT_TRUE(player.IsOpen(kInherit));
}

TEST_F(HeroInheritance, AReplyAfterTheWindowClosedChangesNothing) {
  OpenPreview();
  ChooseTheStrongOne();
  player.Click("GameButton_Inheritance");
  // Gone before the answer is handled.
  WindowManager::HideWindow(kInherit);
  player.WaitFor<msg::SCHeroInherit>();
  // Gives the result window time to appear, in case the late reply still set it going.
  player.Wait(4);
  EXPECT_FALSE(player.IsOpen(kResult));
}

// Opened by id, as the script layer does: below the ascension level it waits for the level.
TEST_F(HeroInheritance, TheRankUpPreviewOfAHeroBelowItsAscensionLevelWaitsForTheLevel) {
  const HeroPtr queen = Stored(5101, 3);
  // Opens this window directly with the hero, since the ascend button of the hero window leads to
  // a different one.
  player.Open(WindowType::Window_HeroInheritanceAnim, HeroParam{queen});
  ASSERT_TRUE(player.IsOpen(WindowType::Window_HeroInheritanceAnim));
  EXPECT_TRUE(player.Sees("Text_Info"));
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Ascend")->IsButtonEnable);
}

}  // namespace
