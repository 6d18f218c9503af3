// The guides that features start, played on the sample rows as a player meets them.
#include "battle/model/team_type.h"
#include "battle/params.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "guide/model/guide_manager.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/talent_model.h"
#include "heroes/params.h"
#include "home/model/home_model.h"
#include "protocol/guide.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/player.pb.h"
#include "protocol/summon.pb.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/units.h"
#include "summon/model/summon_model.h"
#include "tests/support/played_game.h"
#include "troops/model/troop_selection.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"

namespace {

constexpr int kBarracksSlot = 1012;
constexpr int kBarracksLevel10 = 1010;
constexpr int kConversionGuide = 1280001;
constexpr int kConversionGuideEnd = 1280002;
constexpr int kTalentGuide = 1060001;
constexpr int kWorldBossGuide = 1190003;
constexpr int kChoiceGuide = 1200001;
constexpr int kBreakThroughGuide = 1220001;
constexpr int kStrongholdSlot = 1001;
constexpr int kStrongholdLevel10 = 110;

GuideManager& Guide() { return GuideManager::Instance(); }

// A player who has had no guide yet.
class NewToGuides : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    player.Give([](sandbox::Player& account) { account.Human().setClientSet(""); });
    player.Restart();
  }
  void WaitForStep(int step) {
    player.WaitUntil([step] { return Guide().Id() == step && Guide().GetGuideTf(); },
                     Format("the target of step {0}", step));
    player.Wait(0.5);
  }
  // A text step shows its words and goes on by its own button.
  void ReadOn(int step) {
    player.WaitUntil([step] { return Guide().Id() == step; }, Format("step {0}", step));
    player.Settle();
    EXPECT_TRUE(player.SeesText(Tr(Format("guide_msg_{0}", step)))) << step;
    player.Click("Window_GuideMask/GuideText2/NextBtn");
  }
  void ExpectDone(int first) {
    player.Settle();
    EXPECT_FALSE(Guide().IsGuide());
    EXPECT_TRUE(Guide().IsCompleteAccwiz(first)) << first;
  }
};

class TroopConversionGuide : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    // A player who has had no guide yet, with a barracks that can convert troops.
    player.Give([](sandbox::Player& account) {
      sandbox::PlaceBuilding(account, kBarracksSlot, kBarracksLevel10);
      account.Human().setClientSet("");
    });
    player.Restart();
  }
};

TEST_F(TroopConversionGuide, PointsAtTheBarracksMenuOnceAndNotAfterARestart) {
  ASSERT_TRUE(HomeModel::Instance().CheckTroopConvertAccwiz());
  player.WaitUntil([] { return static_cast<bool>(Guide().GetGuideTf()); }, "the menu's target");
  EXPECT_EQ(Guide().Id(), kConversionGuide);
  EXPECT_EQ(Guide().GetGuideTf()->Name(), "Btn_TroopsConvert");
  player.Wait(0.5);

  player.Click("Btn_TroopsConvert");
  player.WaitForWindow(WindowType::Window_TroopList);
  EXPECT_TRUE(TroopSelection::Instance().list.IsShowConvert);
  EXPECT_EQ(Guide().Id(), kConversionGuideEnd);
  player.Settle();
  Guide().Next();
  EXPECT_FALSE(Guide().IsGuide());
  player.Settle();
  EXPECT_THAT(player.Server().Requests<msg::CSSaveClientSet>().back().getSettings(),
              testing::HasSubstr(std::to_string(kConversionGuide)));

  player.Restart();
  EXPECT_FALSE(HomeModel::Instance().CheckTroopConvertAccwiz());
  EXPECT_FALSE(Guide().IsGuide());
}

// Talents open at stronghold level 10, when the college may first be built: the guide starts when
// the college stands, glides to it, points at it, and shows the two actions of its menu.
using TalentGuide = NewToGuides;

TEST_F(TalentGuide, StartsWhenTheCollegeIsBuiltAndShowsItsTalentsAndBreakUp) {
  constexpr int kCollegeSlot = 1037;
  player.Give([](sandbox::Player& account) {
    sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel10);
  });
  // Without a college the guide would have nowhere to go.
  EXPECT_FALSE(TalentModel::Instance().CheckTalentAccwiz());
  EXPECT_FALSE(Guide().IsGuide());

  player.Click(Format("Pos{0}", kCollegeSlot));
  player.WaitForWindow(WindowType::Window_ConstrustList);
  player.Click("ConstrustListItem[0]");
  player.WaitUntil([] { return Guide().Id() == kTalentGuide; }, "the guide", 60);
  WaitForStep(kTalentGuide + 1);
  const Ref<Node> college = player.Find(Format("Pos{0}/HomeBuilding/Icon", kCollegeSlot));
  EXPECT_EQ(Guide().GetGuideTf(), college);
  EXPECT_TRUE(player.SeesText(Tr("guide_msg_1060002")));

  player.Click(college);
  WaitForStep(kTalentGuide + 3);
  EXPECT_EQ(Guide().GetGuideTf()->Name(), "Btn_Talent");
  EXPECT_TRUE(player.SeesText(Tr("guide_msg_1060004")));
  // A tap on the mask goes on; what the button opens waits until the guide is over.
  player.Click("Window_GuideMask/MaskBg");
  WaitForStep(kTalentGuide + 4);
  EXPECT_EQ(Guide().GetGuideTf()->Name(), "Btn_TalentBreakUp");
  EXPECT_TRUE(player.SeesText(Tr("guide_msg_1060005")));
  player.Click("Window_GuideMask/MaskBg");
  ExpectDone(kTalentGuide);
  EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_HEROLIST));
  EXPECT_TRUE(player.IsOpen(WindowType::Window_BuildingOperate));

  player.Restart();
  EXPECT_FALSE(TalentModel::Instance().CheckTalentAccwiz());
  EXPECT_FALSE(Guide().IsGuide());
}

// A hero at its cap whose break-through is open: its window points at the button once.
using BreakThroughGuide = NewToGuides;

TEST_F(BreakThroughGuide, PointsAtTheButtonOfAHeroReadyToBreakThrough) {
  constexpr int kQueen = 5101;
  int id = 0;
  player.Give([&](sandbox::Player& account) {
    msg::DHero hero = sandbox::NewHero(kQueen);
    hero.setRank(4);
    hero.setLevel(60);
    sandbox::Heroes::Add(account, hero);
    id = sandbox::Heroes::All(account).rbegin()->getId();
  });
  player.Restart();  // At a login the server sees its task done.
  const auto open = [&] {
    player.Open(WindowType::WINDOW_HEROINFO, HeroInfoParam{HeroModel::Instance().GetDataByKey(id),
                                                           OpenHeroInfoType::FromHeroList});
  };
  open();
  WaitForStep(kBreakThroughGuide);
  EXPECT_EQ(Guide().GetGuideTf(), player.Find("GameButton_BreakThrough"));
  EXPECT_TRUE(player.SeesText(Tr("guide_msg_1220001")));
  player.Click("GameButton_BreakThrough");
  player.WaitForWindow(WindowType::Window_HeroBreakThrough);
  ExpectDone(kBreakThroughGuide);

  player.Restart();
  open();
  player.Settle();
  EXPECT_FALSE(Guide().IsGuide());
}

// The world boss's team: its editor's empty slots start the guide, which tells what the team is.
using WorldBossTeamGuide = NewToGuides;

TEST_F(WorldBossTeamGuide, TellsWhatTheTeamIsForOnce) {
  const auto open = [&] {
    player.Open(WindowType::Window_EditTeam,
                EditTeamParamMain{.teamId = TeamType::WorldBossTeamID});
  };
  open();
  ReadOn(kWorldBossGuide);
  ReadOn(kWorldBossGuide + 1);
  ExpectDone(kWorldBossGuide);
  EXPECT_TRUE(player.IsOpen(WindowType::Window_EditTeam));

  WindowManager::HideAllWindow();
  player.Settle();
  open();
  player.Settle();
  EXPECT_FALSE(Guide().IsGuide());
}

// The pool of heroes of one's choice: the guide points at the first slot, then explains the picker.
using ChoicePoolGuide = NewToGuides;

TEST_F(ChoicePoolGuide, PointsAtTheFirstSlotAndExplainsThePicker) {
  const auto open = [&] {
    SummonModel::Instance().SetMetSummonFirst(true);  // Straight to the hub.
    player.Click("GameButton_summon");
    player.WaitFor<msg::SCSummonInfoNew>();
    player.ScrollTo("ScrollView", "text=Heroes of Your Choice");
    player.Click("text=Heroes of Your Choice");
    player.WaitForWindow(WindowType::Window_SummonOptional);
  };
  open();
  WaitForStep(kChoiceGuide);
  EXPECT_EQ(Guide().GetGuideTf(), player.Find("FeatureHeros/FeatureHero1"));
  EXPECT_TRUE(player.SeesText(Tr("guide_msg_1200001")));
  player.Click("FeatureHeros/FeatureHero1/ClickGameBtn");
  player.WaitForWindow(WindowType::Window_SummonOptionalHeros);
  ReadOn(kChoiceGuide + 1);
  ReadOn(kChoiceGuide + 2);
  ExpectDone(kChoiceGuide);
  EXPECT_TRUE(player.IsOpen(WindowType::Window_SummonOptionalHeros));

  player.Click("Rect_Top/GameButton_Close");
  player.WaitForWindow(WindowType::Window_SummonOptional);
  player.Settle();
  EXPECT_FALSE(Guide().IsGuide());
}

}  // namespace
