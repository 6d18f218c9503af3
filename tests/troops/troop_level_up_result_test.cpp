/*
 * Opens the level-up result window directly with a before and an after troop, without a server
 * upgrade, and checks its numbers, layout and where OK leads. The level gain is the difference
 * between the two troops, while the experience gain comes from the materials left in
 * `TroopSelection`, which must therefore be set before the window opens. The last test measures
 * the hero result window first and holds this one to the same spacing.
 */
#include "troops/ui/troop_level_up_result_window.h"

#include "common/stat_colors.h"
#include "engine/controls/slider.h"
#include "engine/text/label.h"
#include "heroes/model/hero_data.h"
#include "heroes/params.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "tests/support/window_spy.h"
#include "troops/model/troop_selection.h"

namespace {

constexpr int kResult = WindowType::Window_TroopLevelUpResult;

// The fixed ID makes the before and after values two states of one troop. It is not added to the
// account.
TroopPtr Troop(int sn, int level) {
  msg::DTroop troop = sandbox::NewTroop(sn);
  troop.setId(900001);
  troop.setLevel(level);
  return TroopData::From(troop);
}

using TroopLevelUpResultWindow = PlayedGame;

TEST_F(TroopLevelUpResultWindow, ShowsTheGainAndGoesOnWhileBelowTheCap) {
  const WindowSpy level_up(WindowType::Window_TroopLevelUp);
  // These two materials are worth 1,600 and 400 experience, which gives the "(+2,000)" below.
  TroopSelection::Instance().level_up.ReturnTroopDatas = {Troop(4690, 1), Troop(2690, 1)};
  // The starting barracks caps a three-star troop at level 8.
  player.Open(kResult, TroopResultParam{Troop(3101, 1), Troop(3101, 3)});
  EXPECT_EQ(player.TextOf("Image_Bg/Text_AddLevel"), "(+2)");
  EXPECT_EQ(player.TextOf("Image_Bg/Text_AddExp"), "(+2,000)");
  // This is the after troop's own experience, 0, over the 240 that level 3 needs, not the
  // experience just gained.
  EXPECT_EQ(player.TextOf("Image_Bg/Text_SliderExp"), "0/240");
  EXPECT_EQ(player.Find<Slider>("Image_Bg/Slider_SliderExp")->Value(), 0);
  player.Click("GameButton_OK");
  EXPECT_EQ(level_up.Param<TroopParam>().TroopData->Level, 3);

  // Level 8 has a row for troops that a bigger barracks lets go further; at the cap the bar is
  // full and names no experience to gather.
  player.Open(kResult, TroopResultParam{Troop(3101, 6), Troop(3101, 8)});
  EXPECT_EQ(player.TextOf("Image_Bg/Text_SliderExp"), "Max Level");
  EXPECT_EQ(player.Find<Slider>("Image_Bg/Slider_SliderExp")->Value(), 1);
  player.Click("GameButton_OK");
  EXPECT_TRUE(player.IsOpen(WindowType::Window_TroopList));
}

TEST_F(TroopLevelUpResultWindow, AGainOfNoLevelIsGreyAndALegendShowsItsSkill) {
  player.Open(kResult, TroopResultParam{Troop(4201, 8), Troop(4201, 8)});
  EXPECT_EQ(player.TextOf("Image_Bg/Text_AddLevel"), "(+0)");
  EXPECT_EQ(player.Find<Label>("Image_Bg/Text_AddLevel")->Tint(), StatColors::kIdle);
  EXPECT_FALSE(player.Sees("Rect_SkillInfo"));
  EXPECT_FALSE(player.Sees("Image_TroopIcon5"));
  EXPECT_EQ(player.Find("Rect_HeroInfo/Image_Bg")->Size().y, 460);

  // Level 12 is past the skill's opening level of 10, hence "(Active)". The skill block makes the
  // panel 200 taller, 660 against 460.
  player.Open(kResult, TroopResultParam{Troop(5101, 10), Troop(5101, 12)});
  EXPECT_TRUE(player.Sees("Rect_SkillInfo"));
  EXPECT_TRUE(player.Sees("Image_TroopIcon5"));
  EXPECT_TRUE(player.SeesText("(Active)"));
  EXPECT_EQ(player.Find("Rect_HeroInfo/Image_Bg")->Size().y, 660);
}

// Under its values, with or without a skill, the OK stands as far from the panel as under a hero's.
TEST_F(TroopLevelUpResultWindow, ItsOkStandsAsFarBelowTheValuesAsAHerosDoes) {
  // Canvas y grows upwards, so the panel's lower edge minus the button's upper edge is positive
  // when the button stands clear below. Settling first keeps a moving layout out of the
  // measurement.
  const auto gap = [&](const std::string& panel) {
    player.Settle();
    return player.Find(panel)->CanvasRect().min.y -
           player.Find("GameButton_OK")->CanvasRect().max.y;
  };
  msg::DHero hero = sandbox::NewHero(5101);
  hero.setId(900002);
  const HeroPtr before = HeroData::From(hero);
  hero.setLevel(hero.getLevel() + 2);
  player.Open(WindowType::Window_HeroLevelUpResult,
              HeroLevelResultParam{before, HeroData::From(hero)});
  const float heros = gap("Window_HeroLevelUpResult/Rect_Values");
  // Guards the reference itself: if the hero's button touched or overlapped its panel, matching
  // that gap would prove nothing.
  EXPECT_GT(heros, 10);
  // Both result windows have a `GameButton_OK`, so this one is left before the name is looked up
  // again.
  player.Back();
  for (const auto& [before, after] :
       {std::pair{Troop(4201, 8), Troop(4201, 8)}, {Troop(5101, 10), Troop(5101, 12)}}) {
    player.Open(kResult, TroopResultParam{before, after});
    EXPECT_NEAR(gap("Rect_HeroInfo/Image_Bg"), heros, 2) << after->Level;
    player.Back();
  }
}

}  // namespace
