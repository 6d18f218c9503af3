// The guides that features start, played on the sample rows as a player meets them.
#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

#include "activities/model/power_exemption_model.h"
#include "artifacts/model/artifact_model.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/team_data.h"
#include "battle/model/team_type.h"
#include "battle/params.h"
#include "common/goto_util.h"
#include "config/lookups/guide_rows.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_guide_client.h"
#include "config/tables/conf_hero.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "engine/backend/window_pixels.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/graphics/image.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/text/text_mesh.h"
#include "guide/model/client_set.h"
#include "guide/model/guide_manager.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/talent_model.h"
#include "heroes/params.h"
#include "home/model/home_model.h"
#include "home/params.h"
#include "home/ui/scene/scene_overlay.h"
#include "mines/model/mine_battle_model.h"
#include "mines/params.h"
#include "player/model/player_info_model.h"
#include "protocol/activities.pb.h"
#include "protocol/guide.pb.h"
#include "protocol/heroes.pb.h"
#include "protocol/mines.pb.h"
#include "protocol/player.pb.h"
#include "protocol/summon.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/goods.h"
#include "sandbox/server/rules/campaign.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/units.h"
#include "shop/gifts/gift_windows.h"
#include "summon/model/summon_model.h"
#include "summon/ui/summon_show_window.h"
#include "tests/activities/first_chapter.h"
#include "tests/support/guide_hints.h"
#include "tests/support/played_game.h"
#include "tools/driver/sample_offers.h"
#include "tools/driver/target.h"
#include "troops/model/troop_selection.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr int kDialog = 1;
constexpr int kButtonClick = 4;
constexpr int kTextOnTarget = 12;
constexpr int kStrongholdSlot = 1001;
constexpr int kStrongholdLevel9 = 109;
constexpr int kForgeSlot = 1011;
constexpr int kForgeLevel5 = 505;
constexpr int kForgeConversionGuide = 1090005;
constexpr int kGranarySlot = 1003;
constexpr int kStrongholdLevel8 = 108;
constexpr int kFurnaceSlot = 1015;
constexpr int kFurnaceLevel1 = 1201;
constexpr int kFirstMineWarGuide = 1110001;
constexpr int kSecondMineWarGuide = 1120001;
constexpr int kMineSignGuide = 1150001;
constexpr int kQuestButtonGuide = 2000011;
constexpr int kEmptySlotGuide = 2000021;
constexpr int kForgeGuide = 2000031;
constexpr int kTrainingCampGuide = 2000041;
constexpr int kUpgradedHeroGuide = 2000051;
constexpr int kArmyGuide = 1051001;
constexpr int kPuzzleGuide = 1210001;
constexpr int kBarracksSlot = 1012;
constexpr int kBarracksLevel10 = 1010;
constexpr int kConversionGuide = 1280001;
constexpr int kConversionGuideEnd = 1280002;
constexpr int kTalentGuide = 1060001;
constexpr int kWorldBossGuide = 1190003;
constexpr int kChoiceGuide = 1200001;
constexpr int kSecondChoice = 3101;  // One of the heroes that the choice pool's second slot offers.
constexpr int kBreakThroughGuide = 1220001;
constexpr int kInviteGuide = 1070001;
constexpr int kStrongholdLevel10 = 110;
constexpr int kOptionalOpenGuide = 1080001;
constexpr int kOptionalBuyGuide = 1080002;
constexpr int kDispatchGuide = 1180001;

GuideManager& Guide() { return GuideManager::Instance(); }

// The guide progress of a player who has had no guide but the invitations', which a city at rest
// begins for anyone of level 10 or more before all else.
std::string OnlyTheInvitationsHad() {
  return R"({"GuideId":0,"CompleteAccwizList":[)" + std::to_string(kInviteGuide) + "]}";
}

// The player reads the dialog of the current step, or its text box over the target, and goes on.
void ReadOn(Driver& player, int step) {
  player.WaitUntil([&] { return Guide().Id() == step; }, "the step");
  player.Settle();
  const auto row = ConfGuideClient::Get(step);
  if (!row->msg.empty()) EXPECT_TRUE(player.SeesText(Tr(row->msg))) << step;
  const bool dialog = row->type == kDialog;
  player.Click(dialog ? "Window_GuideDialog/RightLowerNext/NextBtn" : "GuideText2/NextBtn");
}

// A player who has had no guide yet but the invitations'.
class NewcomerGuides : public PlayedInLanguage {
 protected:
  explicit NewcomerGuides(const char* language = "en") : PlayedInLanguage(language) {}

  void SetUp() override {
    PlayedInLanguage::SetUp();
    StartAfresh([](sandbox::Player&) {});
  }

  // The game starts again for the player that `edit` makes, with what it pops up put away.
  void StartAfresh(FunctionRef<void(sandbox::Player&)> edit) {
    player.Give([&](sandbox::Player& account) {
      account.Human().setClientSet(OnlyTheInvitationsHad());
      edit(account);
    });
    player.Restart();
    player.Wait(3);
    while (WindowManager::CurrentWindow() >= 0) {
      WindowManager::HideWindow(WindowManager::CurrentWindow());
      player.Wait(1);
    }
    MessageQueueManager::Instance().ClearAllData();
  }

  // The player goes to the map and back, and the city is at rest again.
  void ComeBackFromTheMap() {
    player.Click("GameButton_map");
    player.WaitForScreen(ScreenType::SELECT_GATE);
    player.Wait(1);
    player.Back();
    player.WaitForScreen(ScreenType::HOME_SCREEN);
    player.Wait(2);
  }

  void AwaitTarget(int step) {
    player.WaitUntil([&] { return Guide().Id() == step && Guide().GetGuideTf(); },
                     "the step's target");
    player.Settle();
  }

  // The step points at `target`, in the window that is open, and says its words; its text box
  // leaves that window's texts in sight, and its arrow, in all of its bob, covers none of them
  // outside the target.
  void ExpectPointedAt(int step, const Ref<Node>& target) {
    AwaitTarget(step);
    ASSERT_TRUE(target) << step;
    EXPECT_EQ(Guide().GetGuideTf(), target) << step;
    EXPECT_TRUE(IsShown(*target)) << step;
    EXPECT_TRUE(player.SeesText(Tr(ConfGuideClient::Get(step)->msg))) << step;
    // The frame draws its line within its outer 10 units; the texts that it goes round, such as
    // the names of a list of heroes, stay inside that line.
    constexpr char kFrame[] = "Window_GuideMask/MaskTarget/BlackM";
    constexpr float kFrameLine = 10;
    if (player.Sees(kFrame)) {
      const Rect frame = player.Find(kFrame)->CanvasRect();
      const Rect inside{frame.min + Vec2(kFrameLine), frame.max - Vec2(kFrameLine)};
      for (const Ref<Label>& label : AllShown<Label>(*target)) {
        if (label->Text().empty()) continue;
        const Rect letters = guide_hints::LettersOf(*label);
        EXPECT_EQ(inside.Intersection(letters), letters)
            << "the frame runs through \"" << label->PlainText() << "\" at step " << step;
      }
    }
    guide_hints::ExpectFrameRoundItsBadges(player, step, *target);
    guide_hints::ExpectWordsInSight(player, step, *target, guide_hints::ArrowSweep(player));
  }

  // The player waits for the building's work, putting away the offers that pop up meanwhile.
  void WaitUntilIdle(int slot) {
    constexpr int kLook = 60;
    const BuildingRecord building = HomeModel::Instance().GetBuildingByGId(slot);
    for (int waited = 0; waited < building->timerTotalTime - kLook; waited += kLook) {
      player.Wait(kLook);
      WindowManager::HideAllWindow();
    }
    player.WaitUntil([&] { return !building->IsBusy(); }, "the work", 2 * kLook);
  }

  void ExpectDone(int first) {
    player.Settle();
    EXPECT_FALSE(Guide().IsGuide());
    EXPECT_TRUE(Guide().IsCompleteAccwiz(first)) << first;
  }

  // Played again from the start, the guide does not start again.
  void ExpectDoneForGood(int guide) {
    EXPECT_FALSE(Guide().IsGuide());
    EXPECT_TRUE(Guide().IsCompleteAccwiz(guide));
    player.Settle();
    EXPECT_THAT(player.Server().Requests<msg::CSSaveClientSet>().back().getSettings(),
                testing::HasSubstr(std::to_string(guide)));
    player.Restart();
    EXPECT_TRUE(Guide().IsCompleteAccwiz(guide));
    EXPECT_FALSE(Guide().SetAccwiz(guide));
  }
};

// A player of level 10 with an artifact furnace, to whom the mine war is new.
// The mine list opened while the mine war holds an event, which its sign shows.
void OpenTheMineListWithAnEvent(Driver& player) {
  msg::SCMineUpdate update;
  update.setActivityUpdate(true);
  msg::DMineActivity& activity = update.mutableActivity();
  activity.setActiveId(101);
  activity.setStatus(2);
  activity.setTriggerTime(PlayerInfoModel::Instance().CurrentTimestampMiSecond() + 60'000);
  player.Push(update);
  player.Open(WindowType::Window_MineList, MineListParam{});
}

class MineWarGuides : public NewcomerGuides {
 protected:
  void SetUp() override {
    PlayedInLanguage::SetUp();
    StartAfresh([](sandbox::Player& account) {
      account.Human().setLevel(10);
      sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel8);
      sandbox::PlaceBuilding(account, kFurnaceSlot, kFurnaceLevel1);
    });
  }
};

TEST_F(MineWarGuides, TheFirstStartsWhenAConversionIsDoneAndLeadsToTheRichMine) {
  const BuildingRecord granary = HomeModel::Instance().GetBuildingByGId(kGranarySlot);
  player.Open(WindowType::Window_BuildingConvert, BuildingConvertParam{granary});
  player.Click("BuildingConvertItem");
  WaitUntilIdle(kGranarySlot);
  ReadOn(player, kFirstMineWarGuide);

  AwaitTarget(kFirstMineWarGuide + 1);
  player.Click("GameButton_mines");
  player.WaitForWindow(WindowType::Window_MineWarReady);
  AwaitTarget(kFirstMineWarGuide + 2);
  EXPECT_EQ(Guide().GetGuideTf()->Name(), "Rect_MineToken");
  ReadOn(player, kFirstMineWarGuide + 2);
  AwaitTarget(kFirstMineWarGuide + 3);
  // The search for a mine frames the button that goes to look for one, not the ore cart.
  EXPECT_TRUE(Guide().GetGuideTf()->IsWithin(*player.Find("GameButton_Fight")));
  ReadOn(player, kFirstMineWarGuide + 3);
  player.WaitForWindow(WindowType::Window_MineList);
  AwaitTarget(kFirstMineWarGuide + 4);
  EXPECT_TRUE(player.SeesText(Tr("guide_msg_1110005")));
  ReadOn(player, kFirstMineWarGuide + 4);
  ExpectDoneForGood(kFirstMineWarGuide);
}

TEST_F(MineWarGuides, TheSecondStartsWhenTheFurnaceGrowsAndShowsTheSecondLevel) {
  const BuildingRecord furnace = HomeModel::Instance().GetBuildingByGId(kFurnaceSlot);
  player.Open(WindowType::Window_BuildingUpGrade,
              BuildingParam{furnace->buildingType, furnace->config, furnace->buildingId});
  player.Click("GameButton_UpGrade");
  WaitUntilIdle(kFurnaceSlot);
  ReadOn(player, kSecondMineWarGuide);

  AwaitTarget(kSecondMineWarGuide + 1);
  player.Click("GameButton_mines");
  AwaitTarget(kSecondMineWarGuide + 2);
  player.Click("GameButton_Fight");
  player.WaitForWindow(WindowType::Window_MineList);
  AwaitTarget(kSecondMineWarGuide + 3);
  player.Click(Guide().GetGuideTf());
  player.Settle();
  EXPECT_EQ(MineBattleModel::Instance().curMineLv, 2);
  ExpectDoneForGood(kSecondMineWarGuide);
}

TEST_F(MineWarGuides, AnEventOfTheWarIsShownAtTheSignWhenTheListOpens) {
  OpenTheMineListWithAnEvent(player);
  AwaitTarget(kMineSignGuide);
  EXPECT_EQ(Guide().GetGuideTf()->Name(), "GameButton_Sign");
  player.Click("GameButton_Sign");
  EXPECT_TRUE(player.SeesText(Tr("mine_active_101_desc")));
  ExpectDoneForGood(kMineSignGuide);
}

// The mine war opens with the first artifact furnace, which is built like any other building. A
// player who looked at the war before he had one is led into it once the furnace stands.
class MineWarUnlockGuide : public MineWarGuides {
 protected:
  void SetUp() override {
    PlayedInLanguage::SetUp();
    StartAfresh([](sandbox::Player& account) {
      account.Human().setLevel(22);
      sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel8);
    });
  }
};

TEST_F(MineWarUnlockGuide, StartsWhenTheFirstFurnaceIsBuilt) {
  player.Click("GameButton_mines");
  player.WaitForWindow(WindowType::Window_MineWarReady);
  player.Settle();
  EXPECT_FALSE(Guide().IsGuide());
  WindowManager::HideAllWindow();
  player.Settle();

  player.Open(WindowType::Window_ConstrustList,
              ConstrustListParam{kFurnaceSlot, eBuildingGrid::Storage});
  const auto offer = HomeModel::Instance().BuildingsOnOffer(eBuildingGrid::Storage);
  const auto furnace =
      std::ranges::find(offer, kFurnaceLevel1, [](const auto& row) { return row->sn; });
  ASSERT_NE(furnace, offer.end());
  const std::string item = Format("ConstrustListItem[{0}]", furnace - offer.begin());
  player.ScrollTo("ScrollView_Build", item);
  player.Click(item);
  WaitUntilIdle(kFurnaceSlot);
  ASSERT_TRUE(MineBattleModel::IsUnlock());
  ReadOn(player, kFirstMineWarGuide);
  AwaitTarget(kFirstMineWarGuide + 1);
  EXPECT_EQ(Guide().GetGuideTf()->Name(), "GameButton_mines");
}

// The go-to of a chapter task points at what the task asks for, as often as it is followed.
using TaskGuides = NewcomerGuides;

TEST_F(TaskGuides, PointAtTheQuestButtonAPlotAndABuildingEachTimeTheyAreFollowed) {
  using enum eTurnToType;
  struct Case {
    eTurnToType way;
    int param;
    int guide;
    const char* target;
  };
  for (const Case& c :
       {Case{PointMainUIBtn, 2, kQuestButtonGuide, "GameButton_tasks"},
        Case{GridType, static_cast<int>(eBuildingGrid::Resource), kEmptySlotGuide, "Wasteland"},
        Case{BuildingType, static_cast<int>(eBuildingType::Forge), kForgeGuide, "Btn_Forge"},
        Case{BuildingType, static_cast<int>(eBuildingType::TrainingCamp), kTrainingCampGuide,
             "Btn_Train"}}) {
    SCOPED_TRACE(c.guide);
    for (int time = 0; time < 2; ++time) {
      GotoUtil::GotoWindow(0, static_cast<int>(c.way), {c.param}, 0, 0, {});
      AwaitTarget(c.guide);
      EXPECT_EQ(Guide().GetGuideTf()->Name(), c.target);
      player.Click(Guide().GetGuideTf());
      player.Settle();
      EXPECT_FALSE(Guide().IsGuide());
      WindowManager::HideAllWindow();
      player.Settle();
    }
  }
}

// A ready-made player has had every guide that features start, but not the ones that tasks start:
// those point the way each time a task is followed.
using ReadyMadePlayer = PlayedGame;

TEST_F(ReadyMadePlayer, IsStillShownTheWayOfATask) {
  EXPECT_TRUE(GuideManager::Instance().IsCompleteAccwiz(kMineSignGuide));
  GotoUtil::GotoWindow(0, static_cast<int>(eTurnToType::PointMainUIBtn), {2}, 0, 0, {});
  player.WaitUntil([] { return GuideManager::Instance().Id() == kQuestButtonGuide; }, "the guide");
}

// At the army guide's summon, the common pool's free summon gives the hero that the guide names
// even at a chance at which the pool gives a troop, and even after the day's free summon; once: the
// next summon has the pool's odds again.
TEST_F(ReadyMadePlayer, HasAHeroFromTheArmyGuidesSummonAndThenThePoolsOdds) {
  constexpr int kCommonPool = 1001;
  const auto summon = [&](int way, int seed) {
    Random::Seed(seed);
    SummonModel::Instance().SendSummon(kCommonPool, way, 0);
    return player.WaitFor<msg::SCSummonHeroNew>().getResult().Get(0).getType();
  };
  const auto troop = static_cast<int>(SummonBonusType::Troop);
  int seed = 1;
  while (seed < 100 && summon(SummonWay::kGemsOnce, seed) != troop) ++seed;
  ASSERT_LT(seed, 100);
  summon(SummonWay::kFree, seed);  // The day's free summon.

  player.Give([](sandbox::Player& account) {
    ClientSet saved{.CompleteAccwizList =
                        std::vector<int>{kArmyGuide, kArmyGuide + 1, kArmyGuide + 2}};
    account.Human().setClientSet(saved.ToJson());
  });
  EXPECT_EQ(summon(SummonWay::kFree, seed), static_cast<int>(SummonBonusType::Hero));
  player.Server().MoveClock(std::chrono::hours(24));
  EXPECT_EQ(summon(SummonWay::kFree, seed), troop);
}

// The go-to of a task that asks for a stronger hero points at a hero who can grow, then at its
// talents, as often as it is followed.
TEST_F(TaskGuides, PointAtAnAscendedHeroAndThenAtItsTalents) {
  player.Give([](sandbox::Player& account) {
    sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel9 + 1);
    msg::DHero hero = sandbox::NewHero(5101);
    hero.setRank(1);
    sandbox::Heroes::Add(account, hero);
  });
  player.Settle();
  for (int time = 0; time < 2; ++time) {
    GotoUtil::GotoWindow(0, static_cast<int>(eTurnToType::UpgradeHero), {}, 0, 0, {});
    player.WaitForWindow(WindowType::WINDOW_HEROLIST);
    AwaitTarget(kUpgradedHeroGuide);
    EXPECT_TRUE(player.SeesText(Tr("guide_msg_2000051")));
    player.Click(Guide().GetGuideTf());
    player.WaitForWindow(WindowType::WINDOW_HEROINFO);
    AwaitTarget(kUpgradedHeroGuide + 1);
    EXPECT_EQ(Guide().GetGuideTf()->Name(), "GameButton_Talent");
    player.Click(Guide().GetGuideTf());
    player.Settle();
    EXPECT_FALSE(Guide().IsGuide());
    EXPECT_FALSE(Guide().IsCompleteAccwiz(kUpgradedHeroGuide));
    WindowManager::HideAllWindow();
    player.Settle();
  }
}

// A player at the stage that first asks for a summoned hero, to whom the army guide is new.
class ArmyGuideAtItsStage : public NewcomerGuides {
 protected:
  explicit ArmyGuideAtItsStage(const char* language) : NewcomerGuides(language) {}

  void SetUp() override {
    PlayedInLanguage::SetUp();
    StartAfresh([](sandbox::Player& account) {
      for (const int level : {10101, 10102, 10103, 10104, 10105, 10106, 10201, 10202})
        sandbox::PassLevel(account, level);
      // Rows of heroes stronger than the guide's, above him in the team editor's list.
      for (int more = 0; more < kHeroesBesides; ++more) {
        msg::DHero hero = sandbox::NewHero(kSeasonedHero);
        hero.setRank(kSeasonedRank);
        hero.setLevel(kSeasonedLevel);
        sandbox::Heroes::Add(account, hero);
      }
      // The chapter's story was told when its first stage was played.
      account.Human().setClientSet(R"({"GuideId":0,"CompleteAccwizList":[1240001,1240002,)" +
                                   std::to_string(kInviteGuide) + "]}");
    });
  }

  void TapTheStage() {
    if (player.Screen() != ScreenType::SELECT_GATE) {
      player.Click("GameButton_map");
      player.WaitForScreen(ScreenType::SELECT_GATE);
    }
    player.Click("ChapterItem2/PolygonButton");
    player.WaitForWindow(WindowType::Window_ChapterInfo);
    player.Wait(0.5);  // The stage markers pop in.
    player.Click(kStage);
  }

  static std::set<int> HeroIds() {
    std::set<int> ids;
    for (const auto& [id, hero] : HeroModel::Instance()) ids.insert(id);
    return ids;
  }

  // The hero that the player has beside those of `before`.
  static HeroPtr Newest(const std::set<int>& before) {
    for (const auto& [id, hero] : HeroModel::Instance()) {
      if (!before.contains(id)) return hero;
    }
    return nullptr;
  }

  // The summon's reveal says "tap to go on", and a tap in the middle of the screen, as a player
  // gives it while the light gathers, cuts the wait short: the summoned hero's name stands there
  // well before the reveal would have come by itself.
  void TapToGoOnOverTheReveal() {
    player.WaitForWindow(WindowType::Window_SummonShow);
    player.Wait(0.5);
    ASSERT_TRUE(player.SeesText(Tr("summon_tap_to_go_on")));
    const auto& drawn = SummonModel::Instance().SummonShowList;
    ASSERT_FALSE(drawn.empty());
    const auto hero = ConfHero::Get(drawn.front().getAmountType());
    ASSERT_TRUE(hero);
    ASSERT_FALSE(player.SeesText(Tr(hero->name)));
    const Vec2 middle = ScreenCentreOf(*player.Find("Window_SummonShow/ClickBtn"));
    Service<Input>().Feed(PointerInput{PointerInput::kDown, middle});
    player.Step();
    Service<Input>().Feed(PointerInput{PointerInput::kUp, middle});
    player.Step();
    player.Wait(Window_SummonShow::ThirdTime + 0.2);
    EXPECT_TRUE(player.SeesText(Tr(hero->name))) << "the tap was not answered";
  }

  // The team that the stage's editor shows, as the server keeps it: `man` changes its places.
  using Manning = std::function<void(sandbox::Player&, msg::DTeam&)>;
  void ManTheTeam(const Manning& man) {
    player.Give([&](sandbox::Player& account) {
      auto& teams = account.State<msg::SCTeamUpdate>();
      for (msg::DTeam& team : teams.mutableTeams()) {
        if (team.getTeamType() == TeamType::NormalTeam) man(account, team);
      }
      account.Send(teams);
    });
    player.Settle();
  }

  // From the stage through the guide's summon and back, into the stage's team with the hero that
  // the summon brought; the team is manned by `man` once the summon is over, and kept in `before_`
  // as it is then. The summon gives the guide's hero, even at a chance at which the pool gives a
  // troop.
  HeroPtr SummonAndOpenTheStagesTeam(const Manning& man = {}) {
    const std::set<int> heroes = HeroIds();
    TapTheStage();
    EXPECT_FALSE(player.IsOpen(WindowType::Window_LevelInfo));
    ReadOn(player, kArmyGuide);
    AwaitTarget(kArmyGuide + 1);
    EXPECT_EQ(Guide().GetGuideTf()->Name(), "GameButton_summon");
    player.Wait(1);  // The city fades in.
    // The summon: its gate, the common pool, one summon and its result.
    for (int step = kArmyGuide + 1; step <= kArmyGuide + 4; ++step) {
      AwaitTarget(step);
      // The summon and its result are tapped as they come, the summon at a chance at which the
      // pool would give a troop.
      if (step < kArmyGuide + 3) ExpectPointedAt(step, Guide().GetGuideTf());
      if (step == kArmyGuide + 2)
        guide_hints::ExpectShownWholeInList(player, "Window_Summon/ScrollView",
                                            Guide().GetGuideTf(), step);
      if (step == kArmyGuide + 3) Random::Seed(kTroopsChance);
      player.Click(Guide().GetGuideTf());
      if (step == kArmyGuide + 3) TapToGoOnOverTheReveal();
    }
    // Back on the chapter, at the stage, and into its team.
    AwaitTarget(kArmyGuide + 6);
    if (man) ManTheTeam(man);
    before_ = Team();
    ExpectPointedAt(kArmyGuide + 6, player.Find(kStage));
    said_before_the_attack_ = Said();
    player.Click(kStage);
    player.WaitForWindow(WindowType::Window_LevelInfo);
    AwaitTarget(kArmyGuide + 7);
    EXPECT_EQ(Guide().GetGuideTf()->Name(), "GameButton_Next");
    ExpectPointedAt(kArmyGuide + 7, Guide().GetGuideTf());
    said_at_the_stage_ = Said();
    player.Click(Guide().GetGuideTf());
    player.WaitForWindow(WindowType::Window_EditTeam);
    return Newest(heroes);
  }

  static HeroList Team() {
    return EditTeamNewModel::Instance().GetTeamHeroList(TeamType::NormalTeam);
  }

  // The words of the step's text box.
  std::string Said() { return player.TextOf("Window_GuideMask/GuideText1/Image/Text1"); }

  // The guide's last step, the battle, pointed at and tapped, its words clear of the team's
  // artifact places: the team goes in with `summoned` in the place counted from 0 as `place`, or as
  // it stood, and the guide is done for good.
  void GoIntoBattle(const HeroPtr& summoned, size_t place, int step = kArmyGuide + 10) {
    ExpectPointedAt(step, player.Find("GameButton_Battle"));
    const Rect words = player.Find("Window_GuideMask/GuideText1/Image")->CanvasRect();
    for (int slot = 0; slot < TeamData::kPositions; ++slot) {
      const Ref<Node> artifact =
          player.Find(Format("Rect_Slots/HeroAndSoldierItem_New[{0}]/Rect_Artifact", slot));
      EXPECT_FALSE(words.Overlaps(artifact->CanvasRect())) << slot;
    }
    player.Click(Guide().GetGuideTf());
    player.WaitForScreen(ScreenType::BATTLE_SCREEN);
    player.Settle();
    HeroList after = before_;
    if (summoned) after.at(place) = summoned;
    EXPECT_EQ(Team(), after);
    ExpectDoneForGood(kArmyGuide);
  }

  // In the team editor: the place for the new hero, the hero, whom the list scrolls to, and the
  // battle, each pointed at and each reached by its tap.
  void PlaceTheNewHero(const HeroPtr& summoned, size_t place) {
    AwaitTarget(kArmyGuide + 8);
    ExpectPointedAt(kArmyGuide + 8, Guide().GetGuideTf());
    EXPECT_EQ(Guide().GetGuideTf(),
              player.Find(Format("Rect_Slots/HeroAndSoldierItem_New[{0}]/{1}", place,
                                 before_.at(place) ? "Rect_Hero" : "GameButton_NoData")));
    player.Click(Guide().GetGuideTf());
    AwaitTarget(kArmyGuide + 9);
    ExpectPointedAt(kArmyGuide + 9, Guide().GetGuideTf());
    EXPECT_TRUE(player.SeesText(summoned->Name));
    // All of his card is in view, for the arrow to point at and the player to tap.
    const Rect card = Guide().GetGuideTf()->CanvasRect();
    EXPECT_EQ(player.Find("Scroll_Pick")->CanvasRect().Intersection(card), card);
    player.Click(Guide().GetGuideTf());
    GoIntoBattle(summoned, place);
  }

  static int Power(const HeroList& team) {
    int power = 0;
    for (const HeroPtr& hero : team) power += hero ? hero->FightNum : 0;
    return power;
  }

  static constexpr char kStage[] = "Item[2]/GameButton_Atk";
  // A seed at which the common pool's summon, tapped at once, would be a troop.
  static constexpr int kTroopsChance = 4;
  static constexpr int kHeroesBesides = 18;
  static constexpr int kSeasonedHero = 5201;
  static constexpr int kSeasonedRank = 2;
  static constexpr int kSeasonedLevel = 40;
  HeroList before_;
  std::string said_at_the_stage_;
  std::string said_before_the_attack_;
};

// In each language, in the shape the windows are drawn for and in a tablet's window, where the
// team editor's list has a card more in a row.
class ArmyGuide
    : public ArmyGuideAtItsStage,
      public testing::WithParamInterface<std::tuple<const char*, std::optional<WindowPixels>>> {
 protected:
  ArmyGuide() : ArmyGuideAtItsStage(std::get<0>(GetParam())) {
    if (const auto window = std::get<1>(GetParam())) player.UseWindow(*window);
  }
};

// With a place left empty, or with the team manned by heroes all stronger than the guide's.
class ArmyGuideInAnotherTeam : public ArmyGuideAtItsStage,
                               public testing::WithParamInterface<bool> {
 protected:
  ArmyGuideInAnotherTeam() : ArmyGuideAtItsStage("en") {}
};

// A stage of the open chapter, won by taps, and the way back to it past a new player level and
// the story of a chapter that the win opens.
void WinStage(Driver& player, int stage) {
  player.Click(Format("Item[{0}]/GameButton_Atk", stage - 1));
  player.WaitForWindow(WindowType::Window_LevelInfo);
  FightFromTheBriefing(player, "GameButton_Win", WindowType::Window_BattleResult);
  player.Click("Window_BattleResult/GameButton_OK");
  player.Wait(1);
  if (player.IsOpen(WindowType::Window_PlayerLevelUp))
    player.Click("Window_PlayerLevelUp/GameButton_Next");
  player.WaitForWindow(WindowType::Window_ChapterInfo);
  player.Wait(1);
}

// A new player who plays on from the first chapter into the second, in one sitting, meets the
// guide at the stage that asks for it.
TEST_F(NewcomerGuides, TheArmyGuideMeetsAPlayerWhoPlaysIntoTheSecondChapter) {
  player.Give([](sandbox::Player& account) {
    for (int level = 10101; level <= 10105; ++level) sandbox::PassLevel(account, level);
    account.Grant({sandbox::Goods::Energy(sandbox::kPveEnergy, 100)});
  });
  player.Restart();
  CloseLoginPopUps(player);
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  player.Click("ChapterItem1/PolygonButton");
  player.WaitForWindow(WindowType::Window_ChapterInfo);
  player.Wait(0.5);  // The stage markers pop in.
  WinStage(player, 6);
  player.Click("GameButton_BackMap");
  player.Wait(1);

  player.Click("ChapterItem2/PolygonButton");
  player.WaitForWindow(WindowType::Window_ChapterInfo);
  // The chapter's story is told as it opens.
  while (Guide().IsGuide()) ReadOn(player, Guide().Id());
  player.Wait(0.5);
  WinStage(player, 1);
  WinStage(player, 2);

  player.Click("Item[2]/GameButton_Atk");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::Window_LevelInfo));
  EXPECT_EQ(Guide().Id(), kArmyGuide);
}

// A new player's team, full as the first tutorial leaves it: the summon keeps the promise of the
// stage's words, a hero who strengthens the army. The guide points at the weakest hero's place, at
// the new hero and at the battle, and the team goes into it the stronger for him.
TEST_P(ArmyGuide, LeadsFromTheStageToASummonAndIntoBattleWithTheNewHero) {
  const HeroPtr summoned = SummonAndOpenTheStagesTeam();
  ASSERT_TRUE(summoned);
  // The stage was tapped, never attacked: the step that leads back to it says no "again".
  EXPECT_THAT(said_before_the_attack_,
              testing::Not(testing::HasSubstr(
                  std::get<0>(GetParam()) == std::string("de") ? "erneut" : "again")));
  ASSERT_THAT(before_, testing::Each(testing::NotNull()));
  const auto weakest = std::ranges::min_element(before_, {}, &HeroData::FightNum);
  ASSERT_LT((*weakest)->FightNum, summoned->FightNum);
  PlaceTheNewHero(summoned, static_cast<size_t>(weakest - before_.begin()));
  EXPECT_GT(Power(Team()), Power(before_));

  TapTheStage();
  player.WaitForWindow(WindowType::Window_LevelInfo);
  EXPECT_FALSE(Guide().IsGuide());
}

// A place left empty takes the new hero; a team of stronger heroes goes into battle as it stands,
// and the guide points at the battle alone and says why. No step promises him a place that he does
// not get: the stage's step, said before the team is looked at, speaks of no new hero.
TEST_P(ArmyGuideInAnotherTeam, TakesTheNewHeroOnlyWhereHeStrengthensIt) {
  const bool with_an_empty_place = GetParam();
  const HeroPtr summoned =
      SummonAndOpenTheStagesTeam([&](sandbox::Player& account, msg::DTeam& team) {
        if (with_an_empty_place) return team.mutableItems().RemoveLast();
        int position = 0;
        for (const msg::DHero& hero : sandbox::Heroes::All(account)) {
          if (hero.getConfId() != kSeasonedHero || position == TeamData::kPositions) continue;
          team.mutableItems().Mutable(position++)->setHeroId(hero.getId());
        }
      });
  ASSERT_TRUE(summoned);
  EXPECT_THAT(said_at_the_stage_, testing::Not(testing::HasSubstr("new hero")));
  if (with_an_empty_place) {
    ASSERT_EQ(before_.back(), nullptr);
    return PlaceTheNewHero(summoned, before_.size() - 1);
  }
  ASSERT_THAT(before_, testing::Each(testing::Pointee(
                           testing::Field(&HeroData::FightNum, testing::Gt(summoned->FightNum)))));
  constexpr int kAsItStands = kArmyGuide + 11;
  AwaitTarget(kAsItStands);
  EXPECT_EQ(Said(), "Your team has no place for your new hero yet. Now into battle!");
  GoIntoBattle(nullptr, 0, kAsItStands);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, ArmyGuide,
                         testing::Combine(testing::Values("en", "de"),
                                          testing::Values(std::nullopt, WindowPixels{720, 960})),
                         [](const auto& info) {
                           const auto& window = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param)) +
                                  (window ? std::to_string(window->width) + "x" +
                                                std::to_string(window->height)
                                          : std::string("AsDrawn"));
                         });
INSTANTIATE_TEST_SUITE_P(WithAnEmptyPlace, ArmyGuideInAnotherTeam, testing::Bool());

// The pieces that a battle on the boon's map wins fly to the puzzle's entry, and the guide shows
// where they are kept, in each language, in the design's shape and in a 720x960 window, with the
// puzzle begun or finished by that battle: neither step's text nor arrow hides a word of the map
// or of the puzzle where the window leaves room.
class PuzzleGuide : public NewcomerGuides,
                    public testing::WithParamInterface<
                        std::tuple<const char*, std::optional<WindowPixels>, bool>> {
 protected:
  PuzzleGuide() : NewcomerGuides(std::get<0>(GetParam())) {}

  void SetUp() override {
    if (const auto window = std::get<1>(GetParam())) player.UseWindow(*window);
    NewcomerGuides::SetUp();
  }
};

TEST_P(PuzzleGuide, PointsAtThePuzzleWhenItsFirstPiecesFlyIn) {
  const bool finished = std::get<2>(GetParam());
  PassTheFirstMap(player);
  player.Give([&](sandbox::Player& account) {
    auto& boon = account.State<msg::SCRurozuviBoonInfo>("boon");
    for (int piece = 1; finished && piece <= 20; ++piece) boon.mutable_info()->add_puzzles(piece);
    account.Send(boon);
  });
  GoToTheChapter(player, "ActivityRow/GameButton_puzzle", WindowType::Window_PuzzleGift,
                 ScreenType::SELECT_GATE_S2);
  player.Open(WindowType::Window_EditTeam,
              EditTeamParamMain{.CombatLevelsID = 12501, .teamId = 1, .isFillItem = true});
  FightFromTheTeam(player, "GameButton_Win", WindowType::Window_BattleResult);
  player.Click("GameButton_OK");
  player.WaitForWindow(WindowType::Window_ChapterInfo);
  player.Settle();
  ASSERT_GT(PowerExemptionModel::Instance().puzzleNewCount, 0);
  player.Click("GameButton_BackMap");

  ExpectPointedAt(kPuzzleGuide, player.Find("RightColumn/GameButton_puzzle"));
  player.Click(Guide().GetGuideTf());
  player.WaitForWindow(WindowType::Window_PuzzleGift);
  // A finished puzzle opens on its board, of which the step speaks, and the text box with its
  // button stands below the board, above the claim. One under way opens on the picture to be won,
  // its pieces won in their places, and the box stands below it, above the button that shows the
  // board. Either way it leaves every word of the window to be read: the title, the time left,
  // the pieces' numbers, the claim and what the puzzle is.
  Ref<Node> board;
  if (finished) {
    AwaitTarget(kPuzzleGuide + 1);
    EXPECT_EQ(Guide().GetGuideTf(), player.Find("GameButton_Complete"));
    ASSERT_TRUE(player.Sees("GameButton_Reward"));
    board = Guide().GetGuideTf();
  } else {
    ExpectPointedAt(kPuzzleGuide + 1, player.Find("GameButton_ShowPuzzle"));
    board = player.Find("Image_Preview");
  }
  const Rect box = player.Find(guide_hints::kBoxes[1])->CanvasRect();
  EXPECT_FALSE(box.Overlaps(board->CanvasRect())) << "the hint covers the board";
  for (const char* button : {"GameButton_Reward", "GameButton_ShowPuzzle", "GameButton_Go"}) {
    if (player.Sees(button)) {
      EXPECT_FALSE(box.Overlaps(player.Find(button)->CanvasRect())) << button;
    }
  }
  auto& window = const_cast<Node&>(LayerManager::WindowOf(*Guide().GetGuideTf()));
  for (const Ref<Label>& label : AllShown<Label>(window)) {
    EXPECT_TRUE(label->Text().empty() || !box.Overlaps(guide_hints::LettersOf(*label)))
        << "the hint covers \"" << label->PlainText() << "\"";
  }
  ReadOn(player, kPuzzleGuide + 1);
  ExpectDoneForGood(kPuzzleGuide);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, PuzzleGuide,
                         testing::Combine(testing::Values("en", "de"),
                                          testing::Values(std::nullopt, WindowPixels{720, 960}),
                                          testing::Bool()),
                         [](const auto& info) {
                           const auto& window = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param)) +
                                  (window ? std::to_string(window->width) + "x" +
                                                std::to_string(window->height)
                                          : std::string("AsDrawn")) +
                                  (std::get<2>(info.param) ? "Finished" : "");
                         });

using ForgeConversionGuide = NewcomerGuides;

TEST_F(ForgeConversionGuide, PointsAtTheConversionOfTheFirstForgeThatCanConvertAndTellsOfIt) {
  player.Give([](sandbox::Player& account) {
    sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel9);
    sandbox::PlaceBuilding(account, kForgeSlot, kForgeLevel5);
  });
  player.Settle();
  player.Click("Pos1011/HomeBuilding/Icon");
  AwaitTarget(kForgeConversionGuide);
  EXPECT_EQ(Guide().GetGuideTf()->Name(), "Btn_Convert1");

  player.Click("Btn_Convert1");
  player.WaitForWindow(WindowType::Window_BuildingConvert);
  EXPECT_TRUE(player.SeesText(Tr("guide_msg_1090006")));
  ReadOn(player, kForgeConversionGuide + 1);
  ExpectDoneForGood(kForgeConversionGuide);
}

// Back from the map in a city at rest, the player is shown the conversion once his forge offers
// one, and not before.
TEST_F(ForgeConversionGuide, BeginsInTheCityAtRestOnceTheForgeCanConvert) {
  // Artifacts are open, but a forge converts only beside a stronghold of level 9.
  player.Give([](sandbox::Player& account) {
    sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel8);
    sandbox::PlaceBuilding(account, kForgeSlot, kForgeLevel5);
  });
  ASSERT_TRUE(ArtifactModel::Instance().IsOpen());
  ComeBackFromTheMap();
  EXPECT_FALSE(Guide().IsGuide());

  player.Give([](sandbox::Player& account) {
    sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel9);
  });
  ComeBackFromTheMap();
  AwaitTarget(kForgeConversionGuide);
  EXPECT_EQ(Guide().GetGuideTf()->Name(), "Btn_Convert1");
  EXPECT_EQ(HomeModel::Instance().operateBuildingData->buildingId,
            HomeModel::Instance().GetBuildingByGId(kForgeSlot)->buildingId);
  player.Click("Btn_Convert1");
  player.WaitForWindow(WindowType::Window_BuildingConvert);
  ReadOn(player, kForgeConversionGuide + 1);
  ExpectDoneForGood(kForgeConversionGuide);
}

// Invitations open at level 10, unless the server has closed them. Back in the city at rest, the
// player is told that they are open and led from the notice through the mail button to the invite
// tab, in each language, once.
class InviteGuide : public NewcomerGuides, public testing::WithParamInterface<const char*> {
 protected:
  InviteGuide() : NewcomerGuides(GetParam()) {}

  void SetUp() override {
    PlayedInLanguage::SetUp();
    StartAfresh([](sandbox::Player& account) {
      account.Human().setClientSet("");
      account.Human().setLevel(9);
    });
  }

  void ExpectNothingBegun() {
    EXPECT_FALSE(Guide().IsGuide());
    EXPECT_FALSE(player.IsOpen(WindowType::Window_Friend));
  }
};

TEST_P(InviteGuide, LeadsFromTheNoticeThroughTheMailToTheInviteTabOnce) {
  ComeBackFromTheMap();
  ExpectNothingBegun();
  player.Give([](sandbox::Player& account) { account.Human().setLevel(10); });
  ApplicationModel::Instance().SetSwitch({{"invite_function_close", "1"}});
  ComeBackFromTheMap();
  ExpectNothingBegun();

  ApplicationModel::Instance().SetSwitch({{"invite_function_close", "0"}});
  ComeBackFromTheMap();
  player.WaitForWindow(WindowType::Window_Friend);
  EXPECT_TRUE(player.SeesText(Tr("Invite_unlocked_tips")));
  ExpectPointedAt(kInviteGuide, player.Find("Window_Friend/GameButton_Ok"));
  player.Click("Window_Friend/GameButton_Ok");
  EXPECT_FALSE(player.IsOpen(WindowType::Window_Friend));
  ExpectPointedAt(kInviteGuide + 1, player.Find("RightColumn/GameButton_mail"));
  player.Click("RightColumn/GameButton_mail");
  player.WaitForWindow(WindowType::Window_Email);
  ExpectPointedAt(kInviteGuide + 2, player.Find("Toggle_Invite"));
  player.Click("Toggle_Invite");
  ExpectDone(kInviteGuide);
  EXPECT_TRUE(player.Sees("Rect_Invite/bottom/GameButton_Invite"));

  WindowManager::HideAllWindow();
  player.Restart();
  ComeBackFromTheMap();
  ExpectNothingBegun();
}

// A window that comes over the notice while the guide points at its button, as a battle's result
// may as the city comes to rest, puts the notice away: the guide would frame a place that no tap
// can pass. After a moment it is put away too, and the player can go on with the window.
TEST_P(InviteGuide, IsPutAwayWhenAWindowItDidNotLeadToTakesItsNoticesPlace) {
  constexpr char kFrame[] = "Window_GuideMask/MaskTarget/BlackM";
  player.Give([](sandbox::Player& account) { account.Human().setLevel(10); });
  ComeBackFromTheMap();
  player.WaitForWindow(WindowType::Window_Friend);
  ExpectPointedAt(kInviteGuide, player.Find("Window_Friend/GameButton_Ok"));

  player.Open(WindowType::Window_GameSetting);
  player.WaitForWindow(WindowType::Window_GameSetting);
  // For a moment the guide waits, as it does for a window that its step opens.
  player.Wait(1);
  EXPECT_TRUE(Guide().IsGuide());
  player.Wait(2.5);
  EXPECT_FALSE(Guide().IsGuide());
  EXPECT_FALSE(player.Sees(kFrame));
  ASSERT_TRUE(player.CanClick("Window_GameSetting/GameButton_Close"));
  player.Click("Window_GameSetting/GameButton_Close");
  player.WaitUntil([] { return !WindowManager::IsOpen(WindowType::Window_GameSetting); },
                   "the settings to close");
}

INSTANTIATE_TEST_SUITE_P(Languages, InviteGuide, testing::Values("en", "de"));

// In a tablet's window, with a VIP bought and its gems to fetch, the mail's box and arrow lie over
// the city beside the steed.
class InviteGuideInATabletsWindow : public InviteGuide {
 protected:
  InviteGuideInATabletsWindow() { player.UseWindow({720, 960}); }

  // The city's bubbles and the steed's count-down, with what each draws, where they are shown.
  std::vector<std::pair<Ref<Node>, Rect>> Bubbles() const {
    std::vector<std::pair<Ref<Node>, Rect>> bubbles;
    const auto add = [&](Node& node) {
      if (!node.IsActiveInTree()) return;
      Rect drawn = node.CanvasRect();
      bool any = false;
      node.Walk([&](Node& part) {
        if (!part.IsActiveInTree() || !part.Peek<Image>()) return;
        const Rect rect = part.CanvasRect();
        drawn = any ? Rect{glm::min(drawn.min, rect.min), glm::max(drawn.max, rect.max)} : rect;
        any = true;
      });
      if (any) bubbles.emplace_back(Ref<Node>(node), drawn);
    };
    for (const auto& balloon : SceneOverlay::Balloons()->PeekChildren()) add(*balloon);
    if (const Ref<Node> time = player.Find("VipPet/Time")) add(*time);
    return bubbles;
  }
};

// What the step's box and arrow lie over of them hides and takes no tap while the step shows, as
// the mask lets no tap through to it anyway, and comes back once the step has ended.
TEST_P(InviteGuideInATabletsWindow, TheCitysBubblesGiveWayToTheMailsBoxAndArrow) {
  constexpr int64_t kTwentyDays = 20LL * 24 * 60 * 60 * 1000;
  player.Give([&](sandbox::Player& account) {
    account.Human().setLevel(10);
    account.Human().setVipExpireTime(account.Now() + kTwentyDays);
    account.Human().setLastVipRewardTime(0);
    account.Human().setVipSn(201);
  });
  ComeBackFromTheMap();
  player.WaitForWindow(WindowType::Window_Friend);
  player.Click("Window_Friend/GameButton_Ok");
  ExpectPointedAt(kInviteGuide + 1, player.Find("RightColumn/GameButton_mail"));
  player.Wait(0.5);
  // The step's boxes and all that its arrow sweeps over, where they show.
  const auto guide_parts = [&] {
    std::vector<Rect> parts;
    for (const char* part : {"Window_GuideMask/GuideText1/Image", "Window_GuideMask/GuideText2",
                             "Window_GuideMask/GuideArrow/Arrow/Sweep"}) {
      if (player.Sees(part)) parts.push_back(player.Find(part)->CanvasRect());
    }
    return parts;
  };
  const std::vector<Rect> guide = guide_parts();
  ASSERT_FALSE(guide.empty());
  const auto under_guide = [&](const Rect& drawn) {
    return std::ranges::any_of(guide, [&](const Rect& over) { return over.Overlaps(drawn); });
  };
  const std::vector<std::pair<Ref<Node>, Rect>> bubbles = Bubbles();
  int under = 0;
  for (const auto& [bubble, drawn] : bubbles) {
    if (!under_guide(drawn)) continue;
    ++under;
    EXPECT_LT(ShownAlpha(*bubble), 0.5F) << bubble->Path();
    const Ref<Node> hit = bubble->Find("Bg/Hit");
    if (hit) EXPECT_FALSE(player.CanClick(hit)) << bubble->Path();
  }
  // The steed's gem bubble lies under the box in this window, as a player meets it.
  EXPECT_GT(under, 0);
  // What gave way leaves the box where it stands: it does not go and come back as the guide
  // places its words again among what shows.
  player.Wait(1);
  EXPECT_EQ(guide_parts(), guide);

  player.Click("RightColumn/GameButton_mail");
  player.WaitForWindow(WindowType::Window_Email);
  player.Click("Toggle_Invite");
  ExpectDone(kInviteGuide);
  WindowManager::HideAllWindow();
  player.Wait(1);
  for (const auto& [bubble, drawn] : bubbles) {
    if (bubble) EXPECT_GT(ShownAlpha(*bubble), 0.5F) << bubble->Path();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, InviteGuideInATabletsWindow, testing::Values("en", "de"));

class TroopConversionGuide : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    // A player who has had no guide yet but the invitations', with a barracks that can convert
    // troops.
    player.Give([](sandbox::Player& account) {
      sandbox::PlaceBuilding(account, kBarracksSlot, kBarracksLevel10);
      account.Human().setClientSet(OnlyTheInvitationsHad());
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
using TalentGuide = NewcomerGuides;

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
  AwaitTarget(kTalentGuide + 1);
  const Ref<Node> college = player.Find(Format("Pos{0}/HomeBuilding/Icon", kCollegeSlot));
  EXPECT_EQ(Guide().GetGuideTf(), college);
  EXPECT_TRUE(player.SeesText(Tr("guide_msg_1060002")));

  player.Click(college);
  AwaitTarget(kTalentGuide + 3);
  EXPECT_EQ(Guide().GetGuideTf()->Name(), "Btn_Talent");
  EXPECT_TRUE(player.SeesText(Tr("guide_msg_1060004")));
  // A tap on the mask goes on; what the button opens waits until the guide is over.
  player.Click("Window_GuideMask/MaskBg");
  AwaitTarget(kTalentGuide + 4);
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
using BreakThroughGuide = NewcomerGuides;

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
  AwaitTarget(kBreakThroughGuide);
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
using WorldBossTeamGuide = NewcomerGuides;

TEST_F(WorldBossTeamGuide, TellsWhatTheTeamIsForOnce) {
  const auto open = [&] {
    player.Open(WindowType::Window_EditTeam,
                EditTeamParamMain{.teamId = TeamType::WorldBossTeamID});
  };
  open();
  ReadOn(player, kWorldBossGuide);
  ReadOn(player, kWorldBossGuide + 1);
  ExpectDone(kWorldBossGuide);
  EXPECT_TRUE(player.IsOpen(WindowType::Window_EditTeam));

  WindowManager::HideAllWindow();
  player.Settle();
  open();
  player.Settle();
  EXPECT_FALSE(Guide().IsGuide());
}

// The pool of heroes of one's choice, in each language: the guide leads the player through the
// taps it asks for, slot, hero, confirm, for each of the pool's two slots, and then shows the
// summon button back in the pool, which both choices open. Every arrow stands on what is on screen
// and hides none of its window's words.
class ChoicePoolGuide : public NewcomerGuides, public testing::WithParamInterface<const char*> {
 protected:
  ChoicePoolGuide() : NewcomerGuides(GetParam()) {}

  void OpenThePool() {
    SummonModel::Instance().SetMetSummonFirst(true);  // Straight to the hub.
    player.Click("GameButton_summon");
    player.WaitFor<msg::SCSummonInfoNew>();
    const std::string pool = "text=" + Tr("summon_pool_name_10001");
    player.ScrollTo("ScrollView", pool);
    player.Click(pool);
    player.WaitForWindow(WindowType::Window_SummonOptional);
  }

  // From the slot's card, led by the guide's steps from `step` on: its hero is chosen in the
  // picker and confirmed, back in the pool.
  void ChooseLed(int step, const std::string& slot, int hero) {
    ExpectPointedAt(step, player.Find(slot));
    player.Click(slot + "/ClickGameBtn");
    player.WaitForWindow(WindowType::Window_SummonOptionalHeros);
    const auto list = player.Find<ScrollViewLoop>("scrollViewLoop_HeroLoopList");
    ASSERT_TRUE(list);
    ExpectPointedAt(step + 1, list->Content());
    // The box of the list keeps off the button that confirms the pick, which a later step names.
    const Rect box = player.Find(guide_hints::kBoxes[0])->CanvasRect();
    EXPECT_FALSE(box.Overlaps(player.Find("Rect_Top/GameButton_Confirm")->CanvasRect()))
        << "the box of the heroes lies on the confirming button at step " << step + 1;
    player.Click("text=" + Tr(ConfHero::Get(hero)->name));
    ExpectPointedAt(step + 2, player.Find("Rect_Top/GameButton_Confirm"));
    player.Click("Rect_Top/GameButton_Confirm");
    player.WaitFor<msg::SCSummonOptionalHero>();
    player.WaitForWindow(WindowType::Window_SummonOptional);
    EXPECT_FALSE(player.IsOpen(WindowType::Window_SummonOptionalHeros));
    EXPECT_TRUE(player.Sees(slot + "/HeroImage"));
  }
};

TEST_P(ChoicePoolGuide, LeadsThroughBothSlotsToTheSummonButton) {
  OpenThePool();
  ChooseLed(kChoiceGuide, "FeatureHeros/FeatureHero1", 5101);
  ChooseLed(kChoiceGuide + 3, "FeatureHeros/FeatureHero2", kSecondChoice);

  ExpectPointedAt(kChoiceGuide + 6, player.Find("Rect_Down/OneBtn"));
  ReadOn(player, kChoiceGuide + 6);
  ExpectDone(kChoiceGuide);

  // Back in the pool later, the guide does not come again.
  player.Click("FeatureHeros/FeatureHero2/ClickGameBtn");
  player.WaitForWindow(WindowType::Window_SummonOptionalHeros);
  player.Click("Rect_Top/GameButton_Close");
  player.WaitForWindow(WindowType::Window_SummonOptional);
  player.Settle();
  EXPECT_FALSE(Guide().IsGuide());
}

INSTANTIATE_TEST_SUITE_P(Languages, ChoicePoolGuide, testing::Values("en", "de"));

// Each guide that a feature starts, begun as a player meets it, in each language and in a tablet's
// window as well as the shape the windows are drawn for: every step that points at a target
// leaves the words in sight to be read, its text box and its arrow alike.
class FunctionGuideHints;
struct FunctionGuideStart {
  const char* name;
  int first;
  void (FunctionGuideHints::*start)();
};

class FunctionGuideHints
    : public NewcomerGuides,
      public testing::WithParamInterface<
          std::tuple<FunctionGuideStart, const char*, std::optional<WindowPixels>>> {
 public:
  void FollowATask(eTurnToType way, int param) {
    GotoUtil::GotoWindow(0, static_cast<int>(way), {param}, 0, 0, {});
  }
  // A player to whom the invitations are new reaches level 10, and comes back to the city at rest.
  void Invite() {
    StartAfresh([](sandbox::Player& account) {
      account.Human().setClientSet("");
      account.Human().setLevel(9);
    });
    player.Give([](sandbox::Player& account) { account.Human().setLevel(10); });
    ComeBackFromTheMap();
  }
  void QuestButton() { FollowATask(eTurnToType::PointMainUIBtn, 2); }
  void EmptySlot() {
    FollowATask(eTurnToType::GridType, static_cast<int>(eBuildingGrid::Resource));
  }
  void Forge() { FollowATask(eTurnToType::BuildingType, static_cast<int>(eBuildingType::Forge)); }
  void TrainingCamp() {
    FollowATask(eTurnToType::BuildingType, static_cast<int>(eBuildingType::TrainingCamp));
  }
  void UpgradedHero() {
    player.Give([](sandbox::Player& account) {
      sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel10);
      msg::DHero hero = sandbox::NewHero(5101);
      hero.setRank(1);
      sandbox::Heroes::Add(account, hero);
    });
    player.Settle();
    FollowATask(eTurnToType::UpgradeHero, 0);
  }
  void BreakThrough() {
    int id = 0;
    player.Give([&](sandbox::Player& account) {
      msg::DHero hero = sandbox::NewHero(5101);
      hero.setRank(4);
      hero.setLevel(60);
      sandbox::Heroes::Add(account, hero);
      id = sandbox::Heroes::All(account).rbegin()->getId();
    });
    player.Restart();
    player.Open(WindowType::WINDOW_HEROINFO, HeroInfoParam{HeroModel::Instance().GetDataByKey(id),
                                                           OpenHeroInfoType::FromHeroList});
  }
  void MineSign() { OpenTheMineListWithAnEvent(player); }
  // The optional offer, as the offers' column opens it.
  void OptionalOffer() {
    OpenSampleOffers(player);
    ASSERT_TRUE(gift_windows::Show(WindowType::Window_OptionalGift));
    player.WaitForWindow(WindowType::Window_OptionalGift);
  }
  // Its first buy tap, once its opening guide is read.
  void OptionalOfferBuy() {
    OptionalOffer();
    Walk(kOptionalOpenGuide);
    player.Click("Offer/GameButton_Confirm");
  }
  void Dispatch() { player.Open(WindowType::Window_HeroDispatch); }
  void ForgeConversion() {
    player.Give([](sandbox::Player& account) {
      sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel9);
      sandbox::PlaceBuilding(account, kForgeSlot, kForgeLevel5);
    });
    player.Settle();
    player.Click("Pos1011/HomeBuilding/Icon");
  }
  void TroopConversion() {
    StartAfresh([](sandbox::Player& account) {
      sandbox::PlaceBuilding(account, kBarracksSlot, kBarracksLevel10);
    });
    // As the city does once it is at rest.
    HomeModel::Instance().CheckTroopConvertAccwiz();
  }
  void Talent() {
    player.Give([](sandbox::Player& account) {
      sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel10);
    });
    player.Click("Pos1037");
    player.WaitForWindow(WindowType::Window_ConstrustList);
    player.Click("ConstrustListItem[0]");
  }
  // A player of level 10 with an artifact furnace, to whom the mine war is new.
  void WithAFurnace() {
    StartAfresh([](sandbox::Player& account) {
      account.Human().setLevel(10);
      sandbox::PlaceBuilding(account, kStrongholdSlot, kStrongholdLevel8);
      sandbox::PlaceBuilding(account, kFurnaceSlot, kFurnaceLevel1);
    });
  }
  void FirstMineWar() {
    WithAFurnace();
    const BuildingRecord granary = HomeModel::Instance().GetBuildingByGId(kGranarySlot);
    player.Open(WindowType::Window_BuildingConvert, BuildingConvertParam{granary});
    player.Click("BuildingConvertItem");
    WaitUntilIdle(kGranarySlot);
  }
  void SecondMineWar() {
    WithAFurnace();
    const BuildingRecord furnace = HomeModel::Instance().GetBuildingByGId(kFurnaceSlot);
    player.Open(WindowType::Window_BuildingUpGrade,
                BuildingParam{furnace->buildingType, furnace->config, furnace->buildingId});
    player.Click("GameButton_UpGrade");
    WaitUntilIdle(kFurnaceSlot);
  }

 protected:
  FunctionGuideHints() : NewcomerGuides(std::get<1>(GetParam())) {}

  void SetUp() override {
    if (const auto window = std::get<2>(GetParam())) player.UseWindow(*window);
    NewcomerGuides::SetUp();
  }

  // The player goes through the guide that begins at `first` as its steps ask, a tap on each
  // target and on each text's button, and each step that shows a target is looked at; the steps
  // looked at are returned.
  std::vector<int> Walk(int first) {
    constexpr int kBlackBgText = 6;
    std::set<int> chain;
    for (const auto& row : GuideChain(first)) chain.insert(row->sn);
    const auto in_chain = [&] { return Guide().IsGuide() && chain.contains(Guide().Id()); };
    player.WaitUntil(in_chain, "the guide", 120);
    std::vector<int> looked_at;
    while (in_chain()) {
      const int step = Guide().Id();
      const auto row = ConfGuideClient::Get(step);
      player.Settle();
      const bool targeted = row->type == kButtonClick || row->type == kTextOnTarget;
      if (targeted) AwaitTarget(step);
      if (targeted || (row->type == kBlackBgText && Guide().GetGuideTf())) {
        ExpectPointedAt(step, Guide().GetGuideTf());
        looked_at.push_back(step);
      } else if (row->type == kBlackBgText) {
        // A text about the window beneath it, pointing at nothing, leaves its words in sight.
        const Ref<UIWindow> window = WindowManager::GetWindow(WindowManager::CurrentWindow());
        EXPECT_TRUE(window && window->ViewRoot()) << step;
        EXPECT_TRUE(player.SeesText(Tr(row->msg))) << step;
        if (window && window->ViewRoot()) {
          guide_hints::ExpectWordsInSight(player, step, *window->ViewRoot(), {});
          looked_at.push_back(step);
        }
      }
      if (row->type == kButtonClick) {
        player.Click(Guide().GetGuideTf());
      } else if (row->type == kDialog || row->type == kTextOnTarget || row->type == kBlackBgText) {
        ReadOn(player, step);
      }
      player.WaitUntil([&] { return !Guide().IsGuide() || Guide().Id() != step; }, "the next step",
                       60);
    }
    return looked_at;
  }
};

TEST_P(FunctionGuideHints, LeaveTheWordsInSightAtEveryStep) {
  const FunctionGuideStart& guide = std::get<0>(GetParam());
  (this->*guide.start)();
  const std::vector<int> looked_at = Walk(guide.first);
  EXPECT_FALSE(looked_at.empty()) << guide.first;
}

// In order of how soon a player can meet them. The dialogs alone of 1240001 and 2000001, and the
// texts of the world boss's team (1190003), lay nothing over a target.
//
// Held back until the hints give way there: the mine war's sign (1150001), where the mine list
// leaves no place clear of words.
//    {"MineSign", kMineSignGuide, &FunctionGuideHints::MineSign},
const FunctionGuideStart kFunctionGuideStarts[] = {
    {"Invite", kInviteGuide, &FunctionGuideHints::Invite},
    {"QuestButton", kQuestButtonGuide, &FunctionGuideHints::QuestButton},
    {"EmptySlot", kEmptySlotGuide, &FunctionGuideHints::EmptySlot},
    {"Forge", kForgeGuide, &FunctionGuideHints::Forge},
    {"TrainingCamp", kTrainingCampGuide, &FunctionGuideHints::TrainingCamp},
    {"UpgradedHero", kUpgradedHeroGuide, &FunctionGuideHints::UpgradedHero},
    {"BreakThrough", kBreakThroughGuide, &FunctionGuideHints::BreakThrough},
    {"ForgeConversion", kForgeConversionGuide, &FunctionGuideHints::ForgeConversion},
    {"TroopConversion", kConversionGuide, &FunctionGuideHints::TroopConversion},
    {"FirstMineWar", kFirstMineWarGuide, &FunctionGuideHints::FirstMineWar},
    {"SecondMineWar", kSecondMineWarGuide, &FunctionGuideHints::SecondMineWar},
    {"Talent", kTalentGuide, &FunctionGuideHints::Talent},
    {"OptionalOffer", kOptionalOpenGuide, &FunctionGuideHints::OptionalOffer},
    {"OptionalOfferBuy", kOptionalBuyGuide, &FunctionGuideHints::OptionalOfferBuy},
    {"Dispatch", kDispatchGuide, &FunctionGuideHints::Dispatch},
};

INSTANTIATE_TEST_SUITE_P(
    LanguagesAndShapes, FunctionGuideHints,
    testing::Combine(testing::ValuesIn(kFunctionGuideStarts), testing::Values("en", "de"),
                     testing::Values(std::nullopt, WindowPixels{720, 960})),
    [](const auto& info) {
      const auto& window = std::get<2>(info.param);
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param) +
             (window ? std::to_string(window->width) + "x" + std::to_string(window->height)
                     : std::string("AsDrawn"));
    });

}  // namespace
