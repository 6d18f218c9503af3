/*
 * Drives the hero window through a played game and checks what a player reads there and where a
 * tap leads. Most tests build a hero with Hero, show it with Open, and then read texts, positions
 * and button states through player. Whether the talent button is grey depends on a constant in the
 * tables, so tests that want it enabled call OpenTalents before they open the window. Tests about
 * locking use heroes from HeroModel, because the sandbox server has to know them. Two tests also
 * place a separate skill section inside the open window and close it themselves before they end.
 */
#include "assets/asset_resource_manager.h"
#include "config/tables/conf_break_through_task.h"
#include "config/tables/conf_constants.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_break_open.h"
#include "config/tables/conf_relation.h"
#include "heroes/model/hero_ascension.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_prospects.h"
#include "heroes/model/talent_model.h"
#include "heroes/ui/skills/hero_info_skill_handle.h"
#include "home/model/home_model.h"
#include "sandbox/server/units.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"
#include "tests/support/window_spy.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using enum OpenHeroInfoType;

constexpr int kInfo = WindowType::WINDOW_HEROINFO;
constexpr int kQueen = 5101;
constexpr int kTempest = 5311;  // Its skill has two stages.

class HeroInfo : public PlayedGame {
 protected:
  // Fills in the message a server would send and lets HeroData::From convert it. Rank and level
  // are not checked against each other, so a caller must choose a pair that means something for
  // the kind, such as rank 4 and level 60 for kQueen at the very top.
  static HeroPtr Hero(int sn, int rank, int level, int skill_level = 1, int breaks = 0) {
    msg::DHero hero = sandbox::NewHero(sn);
    hero.setRank(rank);
    hero.setLevel(level);
    hero.setSkillLevel(skill_level);
    hero.setBreakCount(breaks);
    return HeroData::From(hero);
  }
  // Can be called while the window is already open; several tests do so to replace the hero that
  // is shown. The hero is taken by value and moved on, so the caller's own pointer stays usable
  // afterwards.
  void Open(HeroPtr hero, OpenHeroInfoType mode = FromHeroList) {
    player.Open(kInfo, HeroInfoParam{std::move(hero), mode});
  }
  // Sets the required castle level to the level the stronghold has right now, so the requirement
  // is just met. The lambda picks the row of that one key. The model is cleared last, when the new
  // value is already in place.
  static void OpenTalents() {
    SetRowsFrom<ConfConstants>(
        "content/tables/client/Constants.csv",
        {{"value", std::to_string(HomeModel::Instance().StrongholdLevel())}},
        [](std::string_view key) { return key == "TALENT_UNLOCK_CASTLE_LEVEL"; });
    TalentModel::Clear();
  }
  // From left to right, with the grey ones in brackets.
  std::string GrowthButtons() {
    // Skips inactive children and writes the others in child order. Since each must also lie to
    // the right of the one before, the string gives the order on the screen, and two overlapping
    // buttons fail the test. A grey Talent followed by an enabled LevelUp gives "(Talent)
    // LevelUp".
    std::string row;
    // Starts far to the left, so that the first button has nothing to collide with.
    float free_from = -1000;
    for (const Ref<Node>& button : player.Find("Rect_GameButtons")->Children()) {
      if (!button->IsActive()) continue;
      // The exchange hands out the right edge of the previous button and stores this button's
      // right edge for the next round.
      EXPECT_GT(button->CanvasRect().min.x, std::exchange(free_from, button->CanvasRect().max.x));
      // The prefix is cut by its length alone, so every active child of this node has to be named
      // with it.
      const std::string name = button->Name().substr(std::strlen("GameButton_"));
      row += button->Require<GameButton>()->IsButtonEnable ? name + " " : "(" + name + ") ";
    }
    return std::string(Trim(row));
  }
};

TEST_F(HeroInfo, ShowsStatsSkillAndTalent) {
  const HeroPtr queen = Hero(kQueen, 2, 7, 3);
  Open(queen);
  EXPECT_EQ(player.TextOf("Rect_SetActive2/Rect_Text"), "Queen Pyrelle");
  EXPECT_EQ(player.TextOf("Text_Level"), "7");
  EXPECT_EQ(player.TextOf("Text_FightNum"), std::to_string(queen->FightNum));
  EXPECT_EQ(player.TextOf("Text_Defence"), std::to_string(queen->Defence));
  EXPECT_TRUE(player.Sees("Image_Yellow2") && !player.Sees("Image_Yellow3"));
  EXPECT_EQ(player.TextOf("Text_SpecialSkillLevel"), "3/8");
  // The order of the arithmetic matters. With a whole-number Attack of 105, 33 * 105 / 100 is cut
  // to 34 and then tripled to 102, while tripling before the division would give 103.
  EXPECT_TRUE(player.SeesText(Format("burn for {0} damage", 33 * queen->Attack / 100 * 3)));
  EXPECT_FALSE(player.Sees("Image_DownLightTriangle"));

  player.Drag("Pages", {-500, 0});
  EXPECT_EQ(player.TextOf("Text_SkillTitle"), "Talents");
  EXPECT_TRUE(player.Sees("Text_TalentInactivated"));
  player.Click("Image_Hp");
  EXPECT_TRUE(player.SeesText("How much damage the hero can take."));

  // Nothing of her is left for the next hero.
  player.ClickAt({5, 5});
  // The window was left on the talent page, so finding "Special Skill" as the title shows that a
  // new opening starts on the first page again.
  Open(Hero(kTempest, 1, 1), FromSummonNormal);
  player.Wait(1);
  EXPECT_EQ(player.TextOf("Rect_SetActive2/Rect_Text"), "Calder the Tempest");
  EXPECT_EQ(player.TextOf("Text_SkillTitle"), "Special Skill");
  // This hero was built with skill level 1, yet the window opened in this mode shows the skill at
  // its top level.
  EXPECT_EQ(player.TextOf("Text_SpecialSkillLevel"), "8/8");
  EXPECT_TRUE(player.Sees("Image_DownLightTriangle"));
  for (const char* gone :
       {"DotsRoot", "Image_HeroResist", "GameButton_UnLock", "GameButton_LevelUp"}) {
    EXPECT_FALSE(player.Sees(gone)) << gone;
  }
}

TEST_F(HeroInfo, ExplainsTheHerosTraits) {
  // Reads the text before the tap in the corner puts the tip away; without that tap the tip would
  // still be there when the next icon is tried.
  const auto tip_says = [this](const char* icon, std::string_view text) {
    player.Click(icon);
    const bool says = player.SeesText(text);
    player.ClickAt({5, 5});
    return says;
  };
  Open(Hero(kQueen, 1, 1));
  EXPECT_TRUE(tip_says("Rect_Power", "strength at a glance"));
  EXPECT_TRUE(tip_says("Image_HeroClass", "Ascend this hero"));
  EXPECT_TRUE(tip_says("Image_HeroFamily", "+5% / +6% / +8% / +10% mana from each Wyrm Heart"));
  EXPECT_TRUE(tip_says("Image_HeroRealm", "battles in the High Marches"));
  EXPECT_TRUE(tip_says("Image_HeroResist", "Fireproof"));

  // The last two numbers are skill level 1 and one break. The break brings the passive skill's
  // icon, and rank 4 leaves nothing to ascend to.
  Open(Hero(kQueen, 4, 60, 1, 1));
  EXPECT_FALSE(tip_says("Image_HeroClass", "Ascend this hero"));
  EXPECT_TRUE(tip_says("Image_HeroBreakPassiveSkill", "survives a blow"));
}

TEST_F(HeroInfo, OffersTheGrowthThatIsLeft) {
  OpenTalents();
  // The numbers are kind, rank, level, skill level and breaks. At the cap of a rank that can still
  // ascend, LevelUp is grey even with the skill at 1, as for 1101 at rank 1 and level 10. At the
  // last rank it stays enabled while the skill can grow, as at rank 2 and level 20, and goes grey
  // once the skill is at 8. For kQueen at level 60 one break enables it again and removes
  // BreakThrough.
  const std::pair<HeroPtr, const char*> cases[] = {
      {Hero(1101, 1, 1), "LevelUp (Ascend)"},
      {Hero(1101, 1, 10), "(LevelUp) Ascend"},
      {Hero(1101, 2, 20), "Talent LevelUp (Ascend)"},
      {Hero(1101, 2, 20, 8), "Talent (LevelUp) (Ascend)"},
      {Hero(kQueen, 2, 39), "Talent LevelUp (Ascend) (Evolution)"},
      {Hero(kQueen, 2, 40), "Talent (LevelUp) Ascend Evolution"},
      {Hero(kQueen, 4, 59), "Talent LevelUp Evolution"},
      {Hero(kQueen, 4, 60, 8, 1), "Talent LevelUp Evolution"},
      {Hero(kQueen, 4, 60, 8), "Talent (LevelUp) Evolution BreakThrough"},
  };
  for (const auto& [hero, buttons] : cases) {
    Open(hero);
    player.Wait(1);
    EXPECT_EQ(GrowthButtons(), buttons) << "level " << hero->HeroLevel;
  }

  // Without a class there is no talent button, and the others close ranks.
  const HeroPtr classless = Hero(kQueen, 2, 40);
  // Clears the pointer of this one hero and leaves the class table alone. Rank and level match a
  // case above, so the missing talent button is the only difference.
  classless->ConfClass = nullptr;
  Open(classless);
  EXPECT_EQ(GrowthButtons(), "(LevelUp) Ascend Evolution");
}

// Until the college teaches talents their button is grey, and a tap on it says what opens them.
TEST_F(HeroInfo, TalentsAreGreyUntilTheCollegeTeachesThem) {
  // OpenTalents has not run yet, so the requirement from the sample tables still stands above the
  // stronghold's level.
  Open(Hero(1101, 2, 20));
  EXPECT_EQ(GrowthButtons(), "(Talent) LevelUp (Ascend)");
  player.Click("GameButton_Talent");
  player.WaitForWindow(WindowType::Window_FunctionOpenTip);
  EXPECT_TRUE(player.SeesText("teaches talents"));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_Talent));

  OpenTalents();
  WindowManager::HideWindow(WindowType::Window_FunctionOpenTip);
  Open(Hero(1101, 2, 20));
  EXPECT_EQ(GrowthButtons(), "Talent LevelUp (Ascend)");
  player.Click("GameButton_Talent");
  player.WaitForWindow(WindowType::Window_Talent);
}

// The pennant reads from the top, in either language: "Level 60 MAX", "Stufe 60 MAX".
TEST_F(HeroInfo, ThePennantReadsLevelThenNumberThenMax) {
  for (const HeroPtr& hero : {Hero(kQueen, 4, 60, 8), Hero(kQueen, 2, 20)}) {
    Open(hero);
    player.Wait(1);
    const float word = player.Find("Image_Level/Text")->CanvasPosition().y;
    const float number = player.Find("Image_Level/Text_Level")->CanvasPosition().y;
    // Canvas y grows upwards, so the greater value is the one higher on the pennant.
    EXPECT_GT(word, number) << hero->HeroLevel;
    const bool at_top = hero->HeroLevel == 60;
    // Ends the test on a mismatch, so that Text_Max is looked up below only when it is really
    // shown.
    ASSERT_EQ(player.Sees("Image_Level/Text_Max"), at_top);
    if (at_top) EXPECT_LT(player.Find("Image_Level/Text_Max")->CanvasPosition().y, number);
  }
}

TEST_F(HeroInfo, ABreakThroughNeedsItsDayAndItsTask) {
  const HeroPtr queen = Hero(kQueen, 4, 60);
  // Works on a copy of the table row, so that changing the task list does not touch the shared
  // table. From here on the hero points at this local copy, which must therefore live as long as
  // the hero is used.
  ConfHero row = *queen->ConfHero;
  row.heroTaskid = {7};
  queen->ConfHero = &row;
  SetRows<ConfBreakThroughTask>("sn\n7");
  // The two opening days enclose the game's clock: the 16th is still to come, and the 15th has
  // begun.
  SetRows<ConfHeroBreakOpen>("sn,openTime\n5101,2025-01-16 00:00:00");
  EXPECT_EQ(BreakThroughStateOf(*queen), GrowthState::kWaiting);
  SetRows<ConfHeroBreakOpen>("sn,openTime\n5101,2025-01-15 00:00:00");
  EXPECT_EQ(BreakThroughStateOf(*queen), GrowthState::kReady);
  // The task table holds only 7, so task 8 cannot be met. The day is already open, which leaves
  // the task as the one reason to wait. Changing the local row is enough, because the hero points
  // at it.
  row.heroTaskid = {8};
  EXPECT_EQ(BreakThroughStateOf(*queen), GrowthState::kWaiting);
}

TEST_F(HeroInfo, LocksAndGrowsOnlyTheHeroThatIsShown) {
  const WindowSpy level_up(WindowType::WINDOW_HEROLEVELUP);
  const HeroList heroes = HeroModel::Instance().GetAllValues();
  const int shown = heroes.at(0)->ID;
  Open(heroes.at(0));
  // Sends news of a different hero while the window is open. The lock and level-up taps below must
  // still act on the first one.
  player.Give([&](sandbox::Player& account) {
    sandbox::Heroes::Push(account, sandbox::Heroes::Get(account, heroes.at(1)->ID));
  });

  player.Click("GameButton_UnLock");
  // Looks the hero up by id after each tap, since an answer from the server may put new data in
  // the model.
  EXPECT_TRUE(HeroModel::Instance().GetDataByKey(shown)->IsLock);
  player.Click("GameButton_Lock");
  EXPECT_FALSE(HeroModel::Instance().GetDataByKey(shown)->IsLock);
  player.Click("GameButton_LevelUp");
  EXPECT_EQ(level_up.Param<HeroGrowthParam>().HeroData->ID, shown);
}

// A grey level-up or ascend says why, in the window as in its skill section: the rank's cap calls
// for an ascension, the last rank's cap and a fully ascended hero are as far as they go.
TEST_F(HeroInfo, AGreyLevelUpOrAscendSaysWhy) {
  // The second hero needs skill level 8: with a lower one LevelUp would still be enabled at the
  // cap of the last rank.
  const struct {
    HeroPtr hero;
    const char* button;
    const char* said;
  } cases[] = {
      {Hero(1101, 1, 10), "GameButton_LevelUp", "Ascend it first."},
      {Hero(1101, 2, 20, 8), "GameButton_LevelUp", "the level cap of its last rank"},
      {Hero(1101, 2, 20, 8), "GameButton_Ascend", "fully ascended"},
  };
  for (const auto& [hero, button, said] : cases) {
    Open(hero);
    player.Wait(1);
    ASSERT_FALSE(player.Find<GameButton>(button)->IsButtonEnable) << said;
    player.Click(button);
    EXPECT_TRUE(TipManager::IsShown(TipsType::ErrorTips)) << said;
    EXPECT_TRUE(player.SeesText(said)) << said;
    EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_HEROLEVELUP) ||
                 player.IsOpen(WindowType::Window_HeroAscended))
        << said;
    // Lets the tip fade, so that the next case cannot find the text of this one.
    player.Wait(4);
  }

  Open(Hero(1101, 1, 1), FromEditTeam);
  // Hides the window's own skill page, so that names both of them use lead to the section.
  player.Find("special_skill_pageview")->SetActive(false);
  const Ref<UIWindow> host = WindowManager::GetWindow(kInfo);
  HeroInfoSkillHandle section(
      *host, InstantiateUI("Window_Hero/HeroSkillSection", host->ViewRoot()), nullptr);
  section.Open(Hero(1101, 1, 10), FromHeroList);
  // The path starts at the section, because the window has a button of the same name.
  ASSERT_FALSE(player.Find<GameButton>("HeroSkillSection/GameButton_LevelUp")->IsButtonEnable);
  player.Click("HeroSkillSection/GameButton_LevelUp");
  EXPECT_TRUE(player.SeesText("Ascend it first."));
  section.Close();
}

// Below the level of its ascension the button is grey, and a tap on it still opens the ascension
// window, which says what level it waits for.
TEST_F(HeroInfo, AscendOpensTheAscensionWindowAtAnyLevel) {
  const HeroPtr hero = Hero(1101, 1, 1);
  // Guards the premise: if the tables let this hero ascend at level 1, the rest would prove
  // nothing.
  ASSERT_FALSE(PreviewAscension(*hero).level_reached);
  Open(hero);
  EXPECT_FALSE(player.Find<GameButton>("GameButton_Ascend")->IsButtonEnable);
  player.Click("GameButton_Ascend");
  EXPECT_TRUE(player.Sees("Window_HeroAscended/Text_Info"));
  EXPECT_TRUE(player.IsOpen(WindowType::Window_HeroAscended));
  EXPECT_FALSE(player.IsOpen(WindowType::Window_HeroInheritanceAnim));
}

TEST_F(HeroInfo, TheMagnifiedViewEndsWithTheBackKeyOrTheWindow) {
  Open(Hero(kQueen, 1, 1));
  player.Click("GameButton_Magnify");
  EXPECT_FALSE(player.Sees("Text_Attack"));
  EXPECT_FALSE(player.CanClick("GameButton_UnLock"));
  // The first Back ends only the magnified view, and the window must stay.
  player.Back();
  ASSERT_TRUE(player.IsOpen(kInfo));

  // This time the window goes while still magnified. The next opening must start in the normal
  // view, where a single tap on GameButton_Close leaves for the list.
  player.Click("GameButton_Magnify");
  WindowManager::HideWindow(kInfo);
  Open(Hero(kQueen, 1, 1));
  EXPECT_FALSE(player.Sees("GameButton_Retreat"));
  player.Click("GameButton_Close");
  EXPECT_FALSE(player.IsOpen(kInfo));
  player.WaitForWindow(WindowType::WINDOW_HEROLIST);
}

TEST_F(HeroInfo, HandsControlBackToWhoeverOpenedIt) {
  // The callbacks are bound to this scope and write into pressed, so both are declared before the
  // window is opened.
  const Scope scope;
  std::string pressed;
  HeroInfoParam param{Hero(1101, 1, 1), FromBuildTrain};
  // With OK alone there is no button for all, and Back is what runs the callback.
  param.OK = {scope, [&] { pressed += "one "; }};
  player.Open(kInfo, param);
  EXPECT_FALSE(player.Sees("GameButton_OK_All"));
  player.Back();

  // OK is still set, so the final "one all" also proves that the second button runs its own
  // callback and not both.
  param.OK_All = {scope, [&] { pressed += "all"; }};
  player.Open(kInfo, param);
  player.Click("GameButton_OK_All");
  EXPECT_EQ(pressed, "one all");
  EXPECT_FALSE(player.IsOpen(kInfo) || player.IsOpen(WindowType::WINDOW_HEROLIST));
}

TEST_F(HeroInfo, TheTabbedSectionSwitchesTextAndButtons) {
  const HeroPtr hero = Hero(3101, 3, 40);
  Open(Hero(1101, 1, 1), FromEditTeam);
  player.Find("special_skill_pageview")->SetActive(false);
  const Ref<UIWindow> host = WindowManager::GetWindow(kInfo);
  HeroInfoSkillHandle section(
      *host, InstantiateUI("Window_Hero/HeroSkillSection", host->ViewRoot()), nullptr);
  section.Open(hero, FromHeroList);
  section.SetColor(*ConfRelation::Get(1));
  EXPECT_EQ(player.TextOf("Text_SpecialSkillName"), "Cinder Cut");
  EXPECT_TRUE(player.Sees("GameButton_LevelUp") && player.Sees("MaxLevelTipObj"));

  player.Click("Rect_TalentAndSkillBtnGroup/Talent");
  EXPECT_EQ(player.TextOf("Text_SpecialSkillName"), "Riposte");
  EXPECT_TRUE(player.Sees("GameButton_Talent"));
  // Grey because this test never calls OpenTalents.
  EXPECT_FALSE(player.Find<GameButton>("HeroSkillSection/GameButton_Talent")->IsButtonEnable);
  EXPECT_FALSE(player.Sees("GameButton_LevelUp") || player.Sees("MaxLevelTipObj"));

  // Its ascend button is grey below the level, as the window's own.
  player.Click("Rect_TalentAndSkillBtnGroup/SpecialSkill");
  // The same section is opened again for another hero without a Close in between.
  section.Open(Hero(1101, 1, 1), FromHeroList);
  EXPECT_FALSE(player.Find<GameButton>("HeroSkillSection/GameButton_Ascend")->IsButtonEnable);
  section.Close();
}

}  // namespace
