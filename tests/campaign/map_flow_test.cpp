#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/params.h"
#include "campaign/model/world_map_model.h"
#include "campaign/params.h"
#include "campaign/reward_box.h"
#include "campaign/ui/level/level_window.h"
#include "campaign/ui/map/chapter_markers.h"
#include "config/tables/conf_alliance_boss_index.h"
#include "config/tables/conf_alliance_boss_pos.h"
#include "config/tables/conf_chapter_list.h"
#include "config/tables/conf_level_info.h"
#include "core/notification_manager.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "player/model/player_model.h"
#include "protocol/battle_result.pb.h"
#include "protocol/campaign.pb.h"
#include "protocol/common.pb.h"
#include "protocol/league.pb.h"
#include "protocol/player.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/alliance.h"
#include "sandbox/server/rules/campaign.h"
#include "tests/campaign/pressed_wherever_tapped.h"
#include "tests/support/played_game.h"
#include "tests/support/window_shapes.h"
#include "tests/support/window_spy.h"
#include "tools/driver/sample_offers.h"
#include "tools/driver/target.h"
#include "tools/gallery/checks.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using CampaignMap = PlayedGame;
using testing::IsEmpty;
using W = WindowType;

WorldMapModel& Map() { return WorldMapModel::Instance(); }

const Window_LevelInfoScript& LevelWindow() {
  return dynamic_cast<const Window_LevelInfoScript&>(
      *WindowManager::GetWindow(W::Window_LevelInfo));
}

// Every chapter has opened and those up to `last` are won, as the account finds them at its next
// start.
void WinTheChaptersUpTo(Driver& player, int last) {
  player.Server().MoveClock(std::chrono::days(200));
  player.Give([last](sandbox::Player& account) { sandbox::PassChapters(account, 1, last); });
  player.Restart();
}

// Every chapter has opened and the first twelve are won: the thirteenth is the one to play.
void WinTheFirstTwelveChapters(Driver& player) { WinTheChaptersUpTo(player, 12); }

// The offers that a month brings pop up at a start; each is sent back until the city's way to the
// map can be tapped.
void SendBackThePopUps(Driver& player) {
  for (int popup = 0; popup < 20 && !player.CanClick("GameButton_map"); ++popup) {
    player.Back();
    player.Wait(1);
  }
}

// The map on `screen`, shown whole, where it settles.
void ShowTheWholeMap(Driver& player, int screen) {
  player.OpenScreen(screen, WorldMapParam{.WorldMapState = WorldMapState::WorldMap});
  player.Wait(1);
}

void PassLevels(Driver& player, std::initializer_list<int> levels) {
  player.Give([&](sandbox::Player& account) {
    for (const int level : levels) sandbox::PassLevel(account, level);
  });
  player.Restart();
}

void EnterFirstChapter(Driver& player) {
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  player.Click("ChapterItem1/PolygonButton");
  player.WaitForWindow(W::Window_ChapterInfo);
}

// From the city through the first level's briefing and its team to the battle button, pressed.
void PressTheFirstLevelsBattle(Driver& player) {
  EnterFirstChapter(player);
  player.Click("Item[0]/GameButton_Atk");
  player.WaitForWindow(W::Window_LevelInfo);
  player.Click("GameButton_Next");
  player.WaitForWindow(W::Window_EditTeam);
  player.Click("GameButton_Battle");
}

// From the city into the first level's battle screen.
void FightTheFirstLevel(Driver& player) {
  PressTheFirstLevelsBattle(player);
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
}

// Into the first level's battle and out of it beaten, to the give-up window.
void LoseTheFirstLevel(Driver& player) {
  FightTheFirstLevel(player);
  player.Click("GameButton_Lose");
  player.WaitForWindow(W::Window_BattleResult);
  player.Click("Window_BattleResult/GameButton_OK");
  player.WaitForWindow(W::Window_PveGiveUpAd);
}

TEST_F(CampaignMap, ALevelOfTheFirstChapterLeadsToTheTeamEditor) {
  const WindowSpy editor(W::Window_EditTeam);
  EnterFirstChapter(player);
  EXPECT_EQ(Map().CurWorldMapState(), WorldMapState::ChapterLevel);
  // The markers pop in together; the first level is the one to play, and the second offers no
  // attack yet.
  player.Wait(0.5);
  EXPECT_EQ(player.Count("Item"), 6);
  EXPECT_FALSE(player.Sees("Item[1]/GameButton_Atk"));
  player.Click("Item[0]/GameButton_Atk");
  player.WaitForWindow(W::Window_LevelInfo);
  EXPECT_EQ(player.TextOf("Rect_Title/Text"), "Broken Fence");
  EXPECT_FALSE(player.Find<GameButton>("Item2/Background")->IsButtonEnable);  // Hard is locked.

  player.Click("GameButton_Next");
  const auto team = editor.Param<EditTeamParamMain>();
  EXPECT_EQ(team.CombatLevelsID, 10101);
  EXPECT_EQ(team.OpenEditTeamType, 0);
  EXPECT_TRUE(team.isFillItem);
  EXPECT_GT(team.teamId, 0);
  EXPECT_FALSE(player.IsOpen(W::Window_LevelInfo));
  // Leaving the editor brings the briefing back.
  WindowMemoryManager::HideWindow(W::Window_EditTeam);
  player.Settle();
  EXPECT_TRUE(player.IsOpen(W::Window_LevelInfo));
}

// The whole way of a campaign battle, by taps: from the city to the map, a chapter, a level, its
// team and its battle, and back with the experience of a new player level.
TEST_F(CampaignMap, AWonLevelBringsThePlayerToANewLevel) {
  // Twenty short of the next level; the first level's win brings twenty.
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Exp(5980)}); });
  const int level = PlayerModel::Instance().Level();
  FightTheFirstLevel(player);
  EXPECT_THAT(player.TextOf("Text_Enemies"), testing::StartsWith("Wave 1: Field Rat, Bandit\n"));
  player.Click("GameButton_Win");
  player.WaitForWindow(W::Window_BattleResult);
  EXPECT_TRUE(Map().IsPassLevel(10101));
  player.Click("Window_BattleResult/GameButton_OK");
  player.WaitForWindow(W::Window_PlayerLevelUp);
  EXPECT_EQ(PlayerModel::Instance().Level(), level + 1);
  player.Click("Window_PlayerLevelUp/GameButton_Next");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  // The next level is the one to play now.
  EXPECT_EQ(Map().CurLevelId(), 10102);
}

// The bars slide away while a chapter is open; after a won battle, which leads back to the
// chapter, they must come back on the map and in the city.
TEST_F(CampaignMap, AfterAWonBattleTheMapAndTheCityHaveTheirBars) {
  const auto has_bars = [this] {
    return player.CanClick("GameButton_Profile") && player.CanClick("GameButton_bag") &&
           player.CanClick("GameButton_tasks") && player.CanClick("GameButton_mail");
  };
  EnterFirstChapter(player);
  player.Wait(0.5);
  EXPECT_FALSE(has_bars());
  player.Click("Item[0]/GameButton_Atk");
  player.Click("GameButton_Next");
  // The battle's button tells what it costs.
  EXPECT_EQ(player.TextOf("GameButton_Battle/Text"),
            fmt::format("Battle! · {}", ConfLevelInfo::Get(10101)->energy));
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  player.Click("GameButton_Win");
  player.Click("Window_BattleResult/GameButton_OK");
  player.WaitForWindow(W::Window_ChapterInfo);
  player.Wait(1);
  EXPECT_FALSE(has_bars());
  player.Click("GameButton_BackMap");
  player.Wait(1);
  EXPECT_TRUE(has_bars());
  player.Click("GameButton_home");
  player.WaitForScreen(ScreenType::HOME_SCREEN);
  player.Wait(1);
  EXPECT_TRUE(has_bars());
}

TEST_F(CampaignMap, ALostLevelOffersItsEnergyBackAndThenAWayToGrowStronger) {
  LoseTheFirstLevel(player);
  EXPECT_EQ(player.TextOf("content/num"), "+3");
  player.Click("content/GameButton_Close");
  player.WaitForWindow(W::Window_TwiceNotarize);
  EXPECT_FALSE(player.IsOpen(W::Window_BattleResult));
  player.Wait(1);
  EXPECT_EQ(player.Screen(), ScreenType::SELECT_GATE);
  EXPECT_TRUE(player.IsOpen(W::Window_TwiceNotarize));
}

TEST_F(CampaignMap, TheVideoAfterALostLevelGivesBackWhatItCost) {
  LoseTheFirstLevel(player);
  const int before = PlayerModel::Instance().PveEnergy();
  player.WaitUntil([&] { return !player.Sees("content/GameButton_OK/rotator"); });
  player.Click("content/GameButton_OK");
  player.WaitUntil([&] { return player.Sees("Text_Earned"); });
  player.Click("Button_CloseAd");
  player.WaitUntil([&] { return !player.IsOpen(W::Window_PveGiveUpAd); });
  EXPECT_EQ(PlayerModel::Instance().PveEnergy() - before, ConfLevelInfo::Get(10101)->energy);
}

// A battle that costs more energy than is left offers a refill from the editor, which stays open.
TEST_F(CampaignMap, TooLittleEnergyForABattleOpensTheRefillWindow) {
  player.Give([](sandbox::Player& account) {
    account.Human().setPveEnergy(ConfLevelInfo::Get(10101)->energy - 1);
  });
  PressTheFirstLevelsBattle(player);
  player.WaitForWindow(W::Window_OutOfPveEnergy);
  EXPECT_TRUE(player.IsOpen(W::Window_EditTeam));
  EXPECT_NE(player.Screen(), ScreenType::BATTLE_SCREEN);
}

TEST_F(CampaignMap, TheChapterWindowGoesBackToTheMapAndTheMapToTheCity) {
  EnterFirstChapter(player);
  player.Click("GameButton_BackMap");
  EXPECT_FALSE(player.IsOpen(W::Window_ChapterInfo));
  EXPECT_EQ(Map().CurWorldMapState(), WorldMapState::WorldMap);
  // A locked chapter does not open.
  player.Click("ChapterItem2/PolygonButton");
  EXPECT_FALSE(player.IsOpen(W::Window_ChapterInfo));
  player.Back();
  player.WaitForScreen(ScreenType::HOME_SCREEN);
}

// How opaque the season's road from chapter to chapter is drawn, over the season's art and under
// its chapters; 0 where it is not drawn there.
float SeasonRoadDrawn() {
  DrawOrder order;
  std::optional<size_t> map;
  std::optional<size_t> chapters;
  float road = 0;
  const auto entries = order.Collect(Service<Scene>().Root());
  for (size_t index = 0; index < entries.size(); ++index) {
    const Node& node = entries[index].graphic->GetNode();
    const auto* image = dynamic_cast<const Image*>(entries[index].graphic);
    const std::string sprite = image && image->GetSprite() ? image->GetSprite()->name : "";
    if (sprite.starts_with("season")) map = index;
    if (!chapters && node.Name().starts_with("ChapterItem")) chapters = index;
    if (sprite.starts_with("road") && map && !chapters) {
      road = std::max(road, entries[index].state.alpha * entries[index].graphic->Alpha());
    }
  }
  return road;
}

// The season's road leads from chapter to chapter on the map; a chapter opened on it shows only
// the dotted road of its own stages, which the season's would run beside and under its buttons.
TEST_F(CampaignMap, AChapterHidesTheSeasonsRoad) {
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  EXPECT_FLOAT_EQ(SeasonRoadDrawn(), 1) << "on the map";
  player.Click("ChapterItem1/PolygonButton");
  player.WaitForWindow(W::Window_ChapterInfo);
  player.Wait(1);
  EXPECT_FLOAT_EQ(SeasonRoadDrawn(), 0) << "in the chapter";
  player.Click("GameButton_BackMap");
  player.Wait(1);
  EXPECT_FLOAT_EQ(SeasonRoadDrawn(), 1) << "back on the map";
}

// The road begins at the first stage: the dots before a stage lead from the one before it, and the
// first has none, where they would run out under its number.
TEST_F(CampaignMap, TheRoadBeginsAtTheFirstStage) {
  EnterFirstChapter(player);
  player.Wait(2);  // Till the markers have popped in.
  const struct {
    const char* marker;
    int dots;
  } stages[] = {{"Item[0]", 0}, {"Item[1]", 3}, {"Item[5]", 3}};
  for (const auto& [marker, dots] : stages) {
    int shown = 0;
    for (const char* dot : {"Image_Point1", "Image_Point2", "Image_Point3"}) {
      shown += player.Count(fmt::format("{}/{}", marker, dot));
    }
    EXPECT_EQ(shown, dots) << marker;
  }
}

TEST_F(CampaignMap, MarkersShowLocksAndTheTimeUntilAChapterOpens) {
  player.OpenScreen(ScreenType::SELECT_GATE, WorldMapParam{});
  // Chapter 3 opens at midnight a week after the driver's clock starts at noon, less the login.
  EXPECT_EQ(player.TextOf("ChapterItem3/Text_LockTime"), "Coming soon 6d 11h");
  EXPECT_FALSE(player.Sees("ChapterItem2/Rect_LockTime"));
  EXPECT_TRUE(player.Sees("ChapterItem2/Rect_Lock"));
  EXPECT_TRUE(player.Sees("ChapterItem1/Rect_Entrance"));
  EXPECT_EQ(player.TextOf("ChapterItem1/Text_Coin"), "0/36");
}

TEST_F(CampaignMap, AFadedMarkerTakesNoTap) {
  player.OpenScreen(ScreenType::SELECT_GATE, WorldMapParam{});
  const auto marker = player.Find<WorldMapChapterItemScript>("ChapterItem1");
  marker->CrossFadeAlpha(0.5F, false, 0);
  player.Click("ChapterItem1/PolygonButton");
  EXPECT_FALSE(player.IsOpen(W::Window_ChapterInfo));
  marker->CrossFadeAlpha(1, false, 0);
  player.Click("ChapterItem1/PolygonButton");
  EXPECT_TRUE(player.IsOpen(W::Window_ChapterInfo));
}

// A tap on a locked chapter's grey plate says what opens it, the chapter to win first, on its own
// map or on the one before; an open plate still enters its chapter. In both languages.
TEST(CampaignMapInALanguage, ATapOnALockedChapterSaysWhichChapterToWinFirst) {
  struct Case {
    const char* language;
    const char* name;
    const char* same_map;
    const char* map_before;
  };
  const Case cases[] = {
      {"en", "Nomad Camp", "Win chapter 13 first.", "Win chapter 24 of season 2 first."},
      {"de", "Nomadenlager", "Gewinne zuerst Kapitel 13.",
       "Gewinne zuerst Kapitel 24 von Saison 2."},
  };
  for (const Case& expected : cases) {
    Driver player({}, expected.language);
    player.LogIn();
    WinTheChaptersUpTo(player, 36);
    const auto tap = [&](const std::string& plate) {
      player.ClickAt(ScreenCentreOf(*player.Find(plate)));
      player.Wait(0.5);  // The tip's pop-in.
    };
    SendBackThePopUps(player);
    // The second map opens on its thirteenth chapter, with the fourteenth, locked, beside it.
    ShowTheWholeMap(player, ScreenType::SELECT_GATE_S2);
    ASSERT_TRUE(player.Sees("ChapterItem14/Rect_Lock")) << expected.language;
    tap("ChapterItem14/Rect_Lock/Rect_Shade");
    EXPECT_FALSE(player.IsOpen(W::Window_ChapterInfo)) << expected.language;
    EXPECT_EQ(player.TextOf("CommonTips/Text_Info"), expected.same_map);
    EXPECT_EQ(player.TextOf("CommonTips/Text_Name"), expected.name);
    player.Click("TipsPostEvent");

    // The third map's first chapter waits for the second map's last.
    ShowTheWholeMap(player, ScreenType::SELECT_GATE_S3);
    const Vec2 middle = ScreenCentreOf(*player.Find("Rect_View"));
    for (int drag = 0; drag < 14 && !player.CanClick("ChapterItem1/PolygonButton"); ++drag) {
      player.DragAt(middle, middle + Vec2(0, 300));
      player.Wait(1);
    }
    tap("ChapterItem1/Rect_Lock/Rect_Shade");
    EXPECT_EQ(player.TextOf("CommonTips/Text_Info"), expected.map_before);
    player.Click("TipsPostEvent");

    ShowTheWholeMap(player, ScreenType::SELECT_GATE_S2);
    tap("ChapterItem13/Rect_Entrance/ChapterItemButton/Rect_Working");
    player.WaitForWindow(W::Window_ChapterInfo);
  }
}

// A chapter whose day is still to come answers a tap with the time until it opens.
TEST_F(CampaignMap, ATapOnAChapterStillToOpenSaysWhenItOpens) {
  player.OpenScreen(ScreenType::SELECT_GATE, WorldMapParam{});
  player.Wait(1);
  player.ClickAt(ScreenCentreOf(*player.Find("ChapterItem3/Rect_Lock/Rect_Shade")));
  player.Wait(0.5);
  EXPECT_EQ(player.TextOf("CommonTips/Text_Info"), "Coming soon 6d 11h");
  EXPECT_FALSE(player.IsOpen(W::Window_ChapterInfo));
}

// The tap that closes a locked chapter's tip does what it would do with no tip open: on an open
// chapter it enters the chapter, on another locked one it shows that one's tip, and on the bare
// ground between the plates it only closes the tip. In both window shapes.
TEST(CampaignMapWithATip, TheTapThatClosesALockedChaptersTipReachesThePlateBeneath) {
  InEachWindowShape([](Driver& player, const std::string& shape) {
    player.Click("GameButton_map");
    player.WaitForScreen(ScreenType::SELECT_GATE);
    player.Wait(1);
    const auto tap = [&](Vec2 at) {
      player.ClickAt(at);
      player.Wait(0.5);  // The tip's pop-in.
    };
    const auto plate = [&](const std::string& path) { return ScreenCentreOf(*player.Find(path)); };
    const auto tip = [&] {
      return TipManager::IsShown(TipsType::CommonTips) ? player.TextOf("CommonTips/Text_Info")
                                                       : std::string{};
    };
    const std::string locked = "ChapterItem2/Rect_Lock/Rect_Shade";
    tap(plate(locked));
    ASSERT_EQ(tip(), "Win chapter 1 first.") << shape;

    tap(plate("ChapterItem3/Rect_Lock/Rect_Shade"));
    EXPECT_EQ(tip(), "Coming soon 6d 11h") << shape;

    // Between two plates of a row, where neither chapter's region reaches.
    const Vec2 ground = (plate("ChapterItem1") + plate("ChapterItem2")) * 0.5F;
    tap(ground);
    EXPECT_EQ(tip(), "") << shape;
    EXPECT_FALSE(player.IsOpen(W::Window_ChapterInfo)) << shape;

    tap(plate(locked));
    ASSERT_EQ(tip(), "Win chapter 1 first.") << shape;
    tap(plate("ChapterItem1/Rect_Entrance/ChapterItemButton/Rect_Working"));
    EXPECT_EQ(tip(), "") << shape;
    player.Wait(1);
    EXPECT_TRUE(player.IsOpen(W::Window_ChapterInfo)) << shape;
  });
}

// A tap on a locked stage's padlock on the chapter's map names the stage to win first, or the
// chapter when the stage waits for another; an open stage still opens its briefing. The second
// chapter, before and after the first is won: in English as drawn, in German in a 720x960 window.
TEST(CampaignMapInALanguage, ATapOnALockedStageSaysWhichStageToWinFirst) {
  struct Plate {
    bool first_won;
    const char* item;
    const char* name;  // Empty for an open stage, whose briefing opens.
    const char* tip;
  };
  struct Case {
    const char* language;
    std::optional<WindowPixels> window;  // The design's shape when empty.
    std::vector<Plate> plates;
  };
  const Case cases[] = {
      {"en",
       {},
       {{false, "Item[0]", "Forest Edge", "Win chapter 1 first."},
        {true, "Item[1]", "Wolf Run", "Win stage 1 first."},
        {true, "Item[3]", "Wisp Lights", "Win stage 3 first."},
        {true, "Item[0]", "", ""}}},
      {"de",
       WindowPixels{720, 960},
       {{false, "Item[0]", "Waldrand", "Gewinne zuerst Kapitel 1."},
        {true, "Item[1]", "Wolfspfad", "Gewinne zuerst Etappe 1."},
        {true, "Item[3]", "Irrlichter", "Gewinne zuerst Etappe 3."},
        {true, "Item[0]", "", ""}}},
  };
  for (const Case& expected : cases) {
    Driver player({}, expected.language);
    if (expected.window) player.UseWindow(*expected.window);
    player.LogIn();
    bool first_won = false;
    for (const Plate& plate : expected.plates) {
      const std::string at = fmt::format("{} {}", expected.language, plate.item);
      if (plate.first_won != first_won) {
        first_won = true;
        PassLevels(player, {10101, 10102, 10103, 10104, 10105, 10106});
        for (int popup = 0; popup < 20 && !player.CanClick("GameButton_map"); ++popup) {
          player.Back();
          player.Wait(1);
        }
      }
      if (!player.IsOpen(W::Window_ChapterInfo)) {
        // The map enters no locked chapter: its window is opened by hand.
        if (first_won) {
          player.OpenScreen(
              ScreenType::SELECT_GATE,
              WorldMapParam{.WorldMapState = WorldMapState::ChapterLevel, .ChapterId = 2});
        } else {
          player.Open(W::Window_ChapterInfo,
                      ChapterWindowParam{.ChapterInfo = Map().GetChapterInfo(2)});
        }
        player.WaitForWindow(W::Window_ChapterInfo);
        player.Wait(1);  // The markers' pop-in.
      }
      const std::string item = plate.item;
      const bool locked = *plate.name != 0;
      ASSERT_EQ(player.Sees(item + "/Rect_Lock"), locked) << at;
      player.ClickAt(ScreenCentreOf(*player.Find(item + "/Rect_State")));
      player.Wait(0.5);  // The tip's pop-in.
      if (!locked) {
        player.WaitForWindow(W::Window_LevelInfo);
        EXPECT_EQ(LevelWindow().CurrentLevel()->Id, 10201) << at;
        continue;
      }
      EXPECT_FALSE(player.IsOpen(W::Window_LevelInfo)) << at;
      EXPECT_EQ(player.TextOf("CommonTips/Text_Name"), plate.name) << at;
      EXPECT_EQ(player.TextOf("CommonTips/Text_Info"), plate.tip) << at;
      player.Click("TipsPostEvent");
    }
  }
}

TEST_F(CampaignMap, TheLevelWindowRemembersTheModeAndKeepsLockedModesClosed) {
  PassLevels(player, {10101, 20101});
  player.Open(W::Window_LevelInfo, LevelInfoParam{.LevelId = 10101});
  const Window_LevelInfoScript* window = &LevelWindow();
  EXPECT_EQ(window->CurrentTab(), Window_LevelInfoScript::kNormal);
  EXPECT_EQ(player.TextOf("Item1/Image_Coin/Text_Coin"), "1/1");
  EXPECT_EQ(player.TextOf("Item2/Image_Coin/Text_Coin"), "2/2");
  EXPECT_EQ(player.TextOf("Item3/Image_Coin/Text_Coin"), "0/3");

  player.Click("Item2/Background");
  EXPECT_EQ(window->CurrentLevel()->Id, 20101);
  EXPECT_EQ(Service<Preferences>().GetInt(Window_LevelInfoScript::kMenuStateKey), 1);
  player.Click("Item3/Background");
  EXPECT_EQ(window->CurrentLevel()->Id, 30101);
  player.Click("Rect_Top/GameButton_Close");

  // A stored legend tab holds only while the legend stage is open to the player.
  player.Open(W::Window_LevelInfo, LevelInfoParam{.LevelId = 10101});
  EXPECT_EQ(window->CurrentLevel()->Id, 30101);
  player.Click("Rect_Top/GameButton_Close");
  Service<Preferences>().SetInt(Window_LevelInfoScript::kMenuStateKey, 2);
  player.Open(W::Window_LevelInfo, LevelInfoParam{.LevelId = 10102});
  EXPECT_EQ(window->CurrentTab(), Window_LevelInfoScript::kNormal);
  EXPECT_EQ(window->CurrentLevel()->Id, 10102);
}

// Hard opens on each stage that is passed on Normal, as its locked tab says.
TEST_F(CampaignMap, HardOpensOnAStagePassedOnNormal) {
  PassLevels(player, {10101, 10102});
  player.Open(W::Window_LevelInfo, LevelInfoParam{.LevelId = 10102});
  EXPECT_TRUE(player.Find<GameButton>("Item2/Background")->IsButtonEnable);
  player.Click("Item2/Background");
  EXPECT_EQ(LevelWindow().CurrentLevel()->Id, 20102);
  player.Click("Rect_Top/GameButton_Close");

  player.Open(W::Window_LevelInfo, LevelInfoParam{.LevelId = 10103});
  EXPECT_FALSE(player.Find<GameButton>("Item2/Background")->IsButtonEnable);
  player.Click("Item2/Background");
  EXPECT_EQ(player.TextOf("CommonTips/Text_Info"), "Pass this stage on Normal first.");
}

// Legend opens on each stage that is won on Hard, as the tip of its grey tab says, whether or not
// the stage before it was won on Legend.
TEST_F(CampaignMap, LegendOpensOnAStageWonOnHard) {
  PassLevels(player, {10101, 10102, 20102});
  player.Open(W::Window_LevelInfo, LevelInfoParam{.LevelId = 10102});
  EXPECT_TRUE(player.Find<GameButton>("Item3/Background")->IsButtonEnable);
  player.Click("Item3/Background");
  EXPECT_EQ(LevelWindow().CurrentLevel()->Id, 30102);
}

// A grey Legend tab says what opens it: the stage won on Hard, or, in a chapter whose Legend
// stages are closed, that no win there does and where they open instead.
TEST_F(CampaignMap, TheGreyLegendTabSaysWhatOpensIt) {
  PassLevels(player, {10101, 10301});
  const std::pair<int, const char*> cases[] = {
      {10101, "Pass this stage on Hard first."},
      {10301,
       "closed, and no win opens them. In the chapters that offer Legend stages, each opens "
       "once its stage is won on Hard."}};
  for (const auto& [level, says] : cases) {
    player.Open(W::Window_LevelInfo, LevelInfoParam{.LevelId = level});
    EXPECT_FALSE(player.Find<GameButton>("Item3/Background")->IsButtonEnable) << level;
    player.Click("Item3/Background");
    EXPECT_THAT(player.TextOf("CommonTips/Text_Info"), testing::HasSubstr(says)) << level;
    player.Click("TipsPostEvent");
    WindowManager::HideWindow(W::Window_LevelInfo);
    player.Settle();
  }
}

TEST_F(CampaignMap, TheLootPreviewDrawsEachCandidateOnce) {
  player.Open(W::Window_LevelInfo, LevelInfoParam{.LevelId = 10101});
  const Window_LevelInfoScript* window = &LevelWindow();
  std::vector<int> loot = window->ShownLoot();
  EXPECT_EQ(std::ssize(loot), 4);
  std::ranges::sort(loot);
  EXPECT_EQ(std::ranges::adjacent_find(loot), loot.end());
}

// What a won level pays is among what its window shows, and each language shows the same.
TEST_F(CampaignMap, TheLootPreviewListsWhatTheLevelPays) {
  FightTheFirstLevel(player);
  player.Click("GameButton_Win");
  const msg::SCBattleResult result = player.WaitFor<msg::SCBattleResult>();
  player.Click("Window_BattleResult/GameButton_OK");
  player.Open(W::Window_LevelInfo, LevelInfoParam{.LevelId = 10101});
  std::vector<int> shown = LevelWindow().ShownLoot();
  std::ranges::sort(shown);
  ASSERT_GT(result.getDropInfo()->bonus_size(), 0);
  for (const msg::DBonus& bonus : result.getDropInfo()->getBonus())
    EXPECT_TRUE(std::ranges::binary_search(shown, bonus.getAmountType())) << bonus.getAmountType();
  player.Click("Rect_Top/GameButton_Close");
  player.Open(W::Window_LevelInfo, LevelInfoParam{.LevelId = 10101});
  std::vector<int> again = LevelWindow().ShownLoot();
  std::ranges::sort(again);
  EXPECT_EQ(again, shown);
}

TEST_F(CampaignMap, TheLastLevelOffersTheChestOnceThePlayerHasWonIt) {
  PassLevels(player, {10101, 10102, 10103, 10104, 10105, 10106});
  player.OpenScreen(ScreenType::SELECT_GATE,
                    WorldMapParam{.WorldMapState = WorldMapState::ChapterLevel, .ChapterId = 1});
  player.WaitForWindow(W::Window_ChapterInfo);
  // The fifth is an outpost, which shows its tower in place of a numbered plate.
  EXPECT_EQ(player.TextOf("Item[3]/Rect_Level/Text_Level"), "4");
  EXPECT_FALSE(player.Sees("Item[4]/Rect_Level"));
  EXPECT_TRUE(player.Sees("Item[4]/Rect_UnlockPvp"));
  player.Click("Item[5]/GameButton_BossBoxUnlock");
  player.WaitForWindow(W::Window_ChapterBox);
  // The battle that opens it is won; the hint no longer asks for it.
  EXPECT_EQ(player.TextOf("Text_Hint"), "The chapter is won, and its chest is yours.");
  player.Click("GameButton_Get");
  player.WaitForWindow(W::Window_ChapterBoxGetReward);
  EXPECT_EQ(Map().GetChapterInfo(1)->ChapterBoxState(), ChapterBoxState::Receive);
  player.Click("GameButton_Ok");
  // The claim redraws the markers, and the chest is gone.
  EXPECT_FALSE(player.Sees("Item[5]/Rect_Box"));
}

// Wherever the alliance's titan may stand, for whichever chapter the player is at, neither the
// titan nor the clock until the next lies over a chapter's chest, its coins or its flag.
TEST_F(CampaignMap, TheTitanLiesOverNoChaptersChestCoinsOrFlag) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  WinTheChaptersUpTo(player, 24);
  ShowTheWholeMap(player, ScreenType::SELECT_GATE);
  std::vector<Ref<Node>> marks;
  for (int slot = 1; slot <= 24; ++slot) {
    for (const char* part : {"Rect_Box", "Rect_Coin", "Rect_IdleLeft1", "Rect_LevelPlate"}) {
      const Ref<Node> mark = player.Find(fmt::format("ChapterItem{}/{}", slot, part));
      ASSERT_TRUE(mark->IsActiveInTree()) << "chapter " << slot << " " << part;
      marks.push_back(mark);
    }
  }
  Node& titan = *player.Find("Rect_MapList/BossItem");
  titan.Find("Rect_Root")->SetActive(true);
  for (const ConfAllianceBossIndex& chapter : ConfAllianceBossIndex::array()) {
    for (const int sn : chapter.posGroup) {
      const auto place = ConfAllianceBossPos::Get(sn);
      ASSERT_TRUE(place) << "chapter " << chapter.sn << ", place " << sn;
      titan.SetLocalPosition({static_cast<float>(place->posX), static_cast<float>(place->posY)});
      for (const bool next : {false, true}) {
        titan.Find("Rect_Titan")->SetActive(!next);
        titan.Find("Rect_Next")->SetActive(next);
        player.Step();
        const std::vector<Ref<Graphic>> parts = AllShown<Graphic>(titan);
        EXPECT_GE(parts.size(), 2u) << "chapter " << chapter.sn << ", place " << sn;
        for (const Ref<Graphic>& part : parts) {
          for (const Ref<Node>& mark : marks) {
            EXPECT_FALSE(part->GetNode().CanvasRect().Overlaps(mark->CanvasRect()))
                << "chapter " << chapter.sn << ", place " << sn
                << (next ? ", the clock's " : ", the titan's ") << part->GetNode().Name()
                << " over " << mark->Parent()->Parent()->Parent()->Name() << "/" << mark->Name();
          }
        }
      }
    }
  }
}

// Inside any chapter of the titan's map, the titan gives way to the chapter's stages: nothing of it
// lies over a stage's medal or plate, also when news of the alliance redraws it.
TEST_F(CampaignMap, TheTitanLiesOverNoChaptersStages) {
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  WinTheChaptersUpTo(player, 24);
  player.Give([](sandbox::Player& account) { sandbox::FoundSampleAlliance(account); });
  // The pop-ups of the months gone by.
  player.Wait(3);
  while (WindowManager::CurrentWindow() > 0) {
    WindowManager::HideWindow(WindowManager::CurrentWindow());
    player.Wait(1);
  }
  msg::SCLeagueUpdate news;
  news.mutableUpdateInfo().setHasLeague(true);
  const auto drawn = [](Node& root) {
    std::vector<Rect> rects;
    for (const Ref<Graphic>& part : root.GetAllInChildren<Graphic>()) {
      if (part->GetNode().IsActiveInTree()) rects.push_back(part->GetNode().CanvasRect());
    }
    return rects;
  };
  for (int chapter = 1; chapter <= 24; ++chapter) {
    // From the city, as a chapter is entered from elsewhere.
    player.OpenScreen(ScreenType::HOME_SCREEN);
    player.WaitForScreen(ScreenType::HOME_SCREEN);
    player.OpenScreen(
        ScreenType::SELECT_GATE,
        WorldMapParam{.WorldMapState = WorldMapState::ChapterLevel, .ChapterId = chapter});
    player.WaitForWindow(W::Window_ChapterInfo);
    player.Wait(1);
    player.Push(news);
    player.Wait(1);
    const int stages = player.Count("Window_ChapterInfo/Item");
    ASSERT_GE(stages, 1) << "chapter " << chapter;
    std::vector<Rect> marks;
    for (int stage = 0; stage < stages; ++stage) {
      for (const char* part : {"Rect_State", "Rect_Points"}) {
        const Ref<Node> mark =
            player.Find(fmt::format("Window_ChapterInfo/Item[{}]/{}", stage, part));
        for (const Rect& rect : drawn(*mark)) marks.push_back(rect);
      }
    }
    ASSERT_GE(marks.size(), static_cast<size_t>(stages)) << "chapter " << chapter;
    for (const Rect& titan : drawn(*player.Find("Rect_MapList/BossItem"))) {
      for (const Rect& mark : marks) {
        EXPECT_FALSE(titan.Overlaps(mark)) << "chapter " << chapter;
      }
    }
  }
}

// Wherever a map first stands, each chapter on the screen lies wholly between the side buttons, and
// the pairs of a row are apart by more than a screen.
TEST_F(CampaignMap, NoChapterStandsUnderTheSideButtons) {
  for (const auto& [screen, slots] : {std::pair{ScreenType::SELECT_GATE, 24},
                                      {ScreenType::SELECT_GATE_S3, 30},
                                      {ScreenType::SELECT_GATE_S4, 42}}) {
    player.OpenScreen(screen, WorldMapParam{});
    const float left = player.Find("LeftColumn")->CanvasRect().max.x;
    const float right = player.Find("RightColumn")->CanvasRect().min.x;
    int shown = 0;
    for (int slot = 1; slot <= slots; ++slot) {
      const Rect plate =
          player.Find(fmt::format("ChapterItem{}/PolygonButton", slot))->CanvasRect();
      const float half_screen = kReferenceCanvasSize.x / 2;
      if (plate.max.x <= -half_screen || plate.min.x >= half_screen) continue;
      ++shown;
      EXPECT_GT(plate.min.x, left) << "screen " << screen << ", chapter " << slot;
      EXPECT_LT(plate.max.x, right) << "screen " << screen << ", chapter " << slot;
    }
    EXPECT_GT(shown, 0) << "screen " << screen;
  }
}

// Wherever a map stops for a chapter, no button over the map lies on what the map shows there,
// and the ways to the other maps take their press under a full column of gift offers: for a new
// player, whose chapters wait for their days, and for one past the first map, whose chapters show
// their names, in either language.
TEST_F(CampaignMap, NoButtonLiesOverAChapterAndTheWaysTakeTheirPressWhereverTheMapStops) {
  const std::pair<int, int> maps[] = {{1, ScreenType::SELECT_GATE},
                                      {2, ScreenType::SELECT_GATE_S2},
                                      {3, ScreenType::SELECT_GATE_S3},
                                      {4, ScreenType::SELECT_GATE_S4},
                                      {5, ScreenType::SELECT_GATE_S5}};
  for (const bool past_the_first_map : {false, true}) {
    if (past_the_first_map) {
      player.Server().MoveClock(std::chrono::days(200));  // Every chapter has opened.
      player.Give([](sandbox::Player& account) { sandbox::PassChapters(account, 1, 24); });
    }
    for (const char* language : {"en", "de"}) {
      PlayerModel::Instance().SetLanguageSetting(language);
      player.Restart();
      OpenSampleOffers(player);
      ASSERT_GE(player.Find<VirtualList>("OfferColumn")->Count(), 3);
      for (const auto& [season, screen] : maps) {
        const auto expect_clear = [&](int chapter) {
          const std::string where =
              fmt::format(" ({}, map {}, chapter {})", language, season, chapter);
          // Both ways, as on a map between two that are reached.
          for (const char* way : {"GameButton_LastMap", "GameButton_NextMap"}) {
            player.Find("Rect_Seasons")->Child(way)->SetActive(true);
          }
          player.Step();  // Their column lays them out.
          Problems problems;
          CheckCoveredTexts(Service<Scene>().Root(), problems);
          EXPECT_THAT(problems, IsEmpty()) << where;
          for (const char* way : {"GameButton_LastMap", "GameButton_NextMap"}) {
            ExpectPressedWhereverTapped(player, way, where);
          }
        };
        // Where it first stands, on the chapter to play or, with none, in its middle.
        player.OpenScreen(screen, WorldMapParam{});
        player.Wait(1);
        expect_clear(0);
        std::set<std::pair<int, int>> stops;
        for (const ConfChapterList& chapter : ConfChapterList::array()) {
          if (chapter.isFormal != season) continue;
          if (!stops.insert({chapter.mapPosX, chapter.mapPosY}).second) continue;
          // A jump to an open chapter enters it, and the way back stops the map there.
          Notify(ApplicationCMD::JumpToChapter, chapter.sn, false);
          player.Wait(1);
          if (player.IsOpen(W::Window_ChapterInfo)) {
            player.Back();
            player.Wait(1);
          }
          expect_clear(chapter.sn);
        }
      }
    }
  }
}

// Every plate's name reads alike open and locked, on one line and at one size on each map: the
// longest too, such as "Die Bernsteinküste" and "Zerbrochene Inseln".
TEST(CampaignMapInALanguage, EveryPlatesNameStandsOnOneLineAtOneSize) {
  constexpr int kMostSlots = 42;
  for (const char* language : {"en", "de"}) {
    Driver player({}, language);
    player.LogIn();
    for (const int screen :
         {ScreenType::SELECT_GATE, ScreenType::SELECT_GATE_S2, ScreenType::SELECT_GATE_S3,
          ScreenType::SELECT_GATE_S4, ScreenType::SELECT_GATE_S5}) {
      ShowTheWholeMap(player, screen);
      std::optional<float> size;
      int plates = 0;
      for (int slot = 1; slot <= kMostSlots; ++slot) {
        if (!player.Sees(fmt::format("ChapterItem{}", slot))) continue;
        ++plates;
        const Ref<Node> marker = player.Find(fmt::format("ChapterItem{}", slot));
        const Ref<Label> open = marker->Child<Label>("Rect_Entrance/ChapterItemButton/Text_Name");
        const Ref<Label> locked = marker->Child<Label>("Rect_Lock/Rect_LockName/Text_LockName");
        const std::string at =
            fmt::format("{}, screen {}, {}", language, screen, open->PlainText());
        ASSERT_EQ(open->PlainText(), locked->PlainText()) << at;
        for (const Ref<Label>& name : {open, locked}) {
          EXPECT_EQ(name->LineCount(), 1) << at;
          EXPECT_FALSE(name->Shown().truncated) << at;
          const float drawn = name->FontSize() * name->Shown().scale;
          if (!size) size = drawn;
          EXPECT_FLOAT_EQ(drawn, *size) << at;
        }
      }
      EXPECT_GT(plates, 0) << language << ", screen " << screen;
    }
  }
}

// The gallery's checks see a chapter's name under a side button or a way to another map, which
// stand over the map.
TEST_F(CampaignMap, TheChecksSeeAButtonOverAChaptersName) {
  player.OpenScreen(ScreenType::SELECT_GATE, WorldMapParam{});
  player.Wait(1);
  const Ref<Label> name = player.Find<Label>("ChapterItem1/Text_Name");
  player.Find("Rect_Seasons")->Child("GameButton_NextMap")->SetActive(true);
  player.Step();  // Its column lays it out.
  for (const char* button : {"GameButton_tasks", "GameButton_NextMap"}) {
    const Ref<Node> node = player.Find(button);
    const Vec2 before = node->CanvasPosition();
    node->SetCanvasPosition(name->GetNode().CanvasRect().Center());
    player.Wait(0);
    Problems problems;
    CheckCoveredTexts(Service<Scene>().Root(), problems);
    EXPECT_EQ(std::ranges::count_if(problems,
                                    [&](const std::string& problem) {
                                      return problem.find(button) != problem.npos &&
                                             problem.find("ChapterItem1/") != problem.npos;
                                    }),
              1)
        << button;
    node->SetCanvasPosition(before);
  }
}

TEST_F(CampaignMap, TheMapKeepsItsViewPointAndShowsALockedChapterFromAfar) {
  player.OpenScreen(ScreenType::SELECT_GATE, WorldMapParam{});
  // The first showing centres on the current chapter, 1, with the other of its pair, as near as
  // the foot of the map lets it.
  const Vec2 first = player.Find("Rect_MapRoot")->Position();
  EXPECT_FLOAT_EQ(first.x, 0);
  EXPECT_FLOAT_EQ(first.y, 960);

  // A locked chapter asked for by a jump: the map stays in its state, and keeps that chapter's
  // place.
  Notify(ApplicationCMD::JumpToChapter, 9, false);
  player.Settle();
  EXPECT_EQ(Map().CurWorldMapState(), WorldMapState::WorldMap);
  EXPECT_FALSE(player.IsOpen(W::Window_ChapterInfo));
  EXPECT_FLOAT_EQ(Map().CurWorldMapPoint().x, 0);
  EXPECT_FLOAT_EQ(Map().CurWorldMapPoint().y, 557);

  // An open one: the map zooms in and keeps the point that it left.
  Notify(ApplicationCMD::JumpToChapter, 1, false);
  player.WaitForWindow(W::Window_ChapterInfo);
  EXPECT_EQ(Map().CurWorldMapState(), WorldMapState::ChapterLevel);
  player.Back();
  player.Wait(1);
  EXPECT_EQ(Map().CurWorldMapState(), WorldMapState::WorldMap);
  EXPECT_EQ(player.Find("Rect_MapRoot")->Scale().x, 1);
  EXPECT_EQ(player.Screen(), ScreenType::SELECT_GATE);
}

// Past the twelfth chapter the chapter to play stands halfway up the road. The map opens on it
// every time, even when it was last left on the first chapters, with its name clear of the buttons
// over the map, and a sideways drag pans it at the zoom it opens with.
TEST_F(CampaignMap, PastTheTwelfthChapterTheMapOpensOnTheThirteenthEveryTime) {
  WinTheFirstTwelveChapters(player);
  const auto open_on_the_thirteenth = [&](const std::string& when) {
    // The offers that a month brings pop up first.
    for (int popup = 0; popup < 20; ++popup) {
      player.Wait(1);
      if (player.CanClick("GameButton_map")) break;
      player.Back();
    }
    player.Click("GameButton_map");
    player.WaitForScreen(ScreenType::SELECT_GATE);
    player.Wait(1);
    const Rect plate = player.Find("ChapterItem13/PolygonButton")->CanvasRect();
    const Vec2 half_screen = kReferenceCanvasSize * 0.5F;
    EXPECT_GT(plate.min.x, -half_screen.x) << when;
    EXPECT_LT(plate.max.x, half_screen.x) << when;
    EXPECT_GT(plate.min.y, -half_screen.y) << when;
    EXPECT_LT(plate.max.y, half_screen.y) << when;
    Problems problems;
    CheckCoveredTexts(Service<Scene>().Root(), problems);
    EXPECT_THAT(problems, IsEmpty()) << when;
    for (const float by : {-300.0F, 300.0F}) {
      const float before = player.Find("Rect_MapRoot")->LocalPosition().x;
      player.Drag("ChapterItem13/PolygonButton", {by, 0});
      player.Wait(1);
      EXPECT_GT(std::abs(player.Find("Rect_MapRoot")->LocalPosition().x - before), 150)
          << when << ", a drag by " << by;
    }
  };
  // First shown on a chapter long won, as a task's way to it does: the way back slides to the
  // chapter to play, and a drag goes on from there.
  SendBackThePopUps(player);
  player.OpenScreen(ScreenType::SELECT_GATE,
                    WorldMapParam{.WorldMapState = WorldMapState::ChapterLevel, .ChapterId = 7});
  player.WaitForWindow(W::Window_ChapterInfo);
  player.Click("GameButton_BackMap");
  player.Wait(1);
  const Vec2 slid = player.Find("ChapterItem13/PolygonButton")->CanvasRect().Center();
  player.Drag("ChapterItem13/PolygonButton", {-100, 0});
  player.Wait(1);
  const Vec2 dragged = player.Find("ChapterItem13/PolygonButton")->CanvasRect().Center();
  EXPECT_NEAR(dragged.x, slid.x - 100, 40);
  EXPECT_NEAR(dragged.y, slid.y, 40);
  player.Back();
  player.WaitForScreen(ScreenType::HOME_SCREEN);
  open_on_the_thirteenth("first opening");
  player.Back();
  player.WaitForScreen(ScreenType::HOME_SCREEN);
  open_on_the_thirteenth("opened again");
  // Back down to the first chapter, and away.
  const Vec2 middle = ScreenCentreOf(*player.Find("Rect_View"));
  for (int drag = 0; drag < 6; ++drag) player.DragAt(middle, middle + Vec2(0, 400));
  EXPECT_TRUE(player.CanClick("ChapterItem1/PolygonButton"));
  player.Wait(1);
  player.Back();
  player.WaitForScreen(ScreenType::HOME_SCREEN);
  open_on_the_thirteenth("opened after the first chapters were shown");
}

// The season maps, with the chapter slots of each.
struct SeasonMap {
  int season;
  int screen;
  int slots;
};
constexpr SeasonMap kSeasonMaps[] = {{1, ScreenType::SELECT_GATE, 24},
                                     {2, ScreenType::SELECT_GATE_S2, 24},
                                     {3, ScreenType::SELECT_GATE_S3, 30},
                                     {4, ScreenType::SELECT_GATE_S4, 42},
                                     {5, ScreenType::SELECT_GATE_S5, 33}};

// Each season map is one road from the foot of the map to its top: with the thirteenth chapter of
// the first map to play, the map opens on the chapter to play, and drags up and down alone show
// every chapter, won or locked, between the buttons at the sides; at the foot of the map the first
// one takes its tap.
TEST_F(CampaignMap, AnUpAndDownDragReachesEveryChapterOfEachMap) {
  WinTheFirstTwelveChapters(player);
  SendBackThePopUps(player);
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  ASSERT_EQ(Map().CurChapterId(), 13);

  for (const SeasonMap& map : kSeasonMaps) {
    const std::string where = fmt::format("map {}", map.season);
    ShowTheWholeMap(player, map.screen);
    std::vector<int> chapters;
    for (const ConfChapterList& chapter : ConfChapterList::array()) {
      if (chapter.isFormal == map.season) chapters.push_back(chapter.sn);
    }
    ASSERT_EQ(chapters.size(), size_t(map.slots)) << where;

    const float left = player.Find("LeftColumn")->CanvasRect().max.x;
    const float right = player.Find("RightColumn")->CanvasRect().min.x;
    const float half_height = kReferenceCanvasSize.y / 2;
    std::set<int> seen;
    const auto look = [&] {
      for (int slot = 1; slot <= map.slots; ++slot) {
        const std::string marker = fmt::format("ChapterItem{}", slot);
        // An open chapter shows its name on its plate, a locked one beside its lock.
        const Ref<Node> shown = player.Find(marker);
        const Rect name =
            shown->Child("Rect_Entrance")->IsActive()
                ? shown->Child("Rect_Entrance/ChapterItemButton/Text_Name")->CanvasRect()
                : shown->Child("Rect_Lock/Rect_LockName")->CanvasRect();
        if (name.min.x > left && name.max.x < right && name.min.y > -half_height &&
            name.max.y < half_height && player.CanClick(marker + "/PolygonButton"))
          seen.insert(slot);
      }
    };
    look();
    const ChapterPtr to_play =
        map.season == 1 ? Map().CurChapterInfo() : Map().GetCurChapterInfo(map.season);
    if (to_play) {
      const auto slot = std::ranges::find(chapters, to_play->Id) - chapters.begin() + 1;
      EXPECT_TRUE(seen.contains(int(slot))) << where << ", chapter to play " << to_play->Id;
    }
    const Vec2 middle = ScreenCentreOf(*player.Find("Rect_View"));
    // Towards the top of the map and back down to its foot, in drags of a third of the screen.
    for (const float by : {-300.0F, 300.0F}) {
      for (int drag = 0; drag < 14; ++drag) {
        player.DragAt(middle, middle + Vec2(0, by));
        player.Wait(1);
        look();
      }
    }
    for (int slot = 1; slot <= map.slots; ++slot)
      EXPECT_TRUE(seen.contains(slot)) << where << ", chapter " << chapters[slot - 1];
    EXPECT_TRUE(player.CanClick("ChapterItem1/PolygonButton")) << where;
  }
  ShowTheWholeMap(player, ScreenType::SELECT_GATE);
  const Vec2 middle = ScreenCentreOf(*player.Find("Rect_View"));
  for (int drag = 0; drag < 14; ++drag) player.DragAt(middle, middle + Vec2(0, 300));
  player.Click("ChapterItem1/PolygonButton");
  player.WaitForWindow(W::Window_ChapterInfo);
}

// Past the second map's eighth chapter its first chapters stay on its road: the map opens on the
// ninth, and a drag down reaches the first, which opens.
TEST_F(CampaignMap, TheSecondMapKeepsItsFirstChaptersOnceItsNinthIsToPlay) {
  WinTheChaptersUpTo(player, 32);
  SendBackThePopUps(player);
  ShowTheWholeMap(player, ScreenType::SELECT_GATE_S2);
  ASSERT_EQ(Map().GetCurChapterInfo(2)->Id, 33);
  EXPECT_TRUE(player.CanClick("ChapterItem9/PolygonButton"));
  EXPECT_FALSE(player.CanClick("ChapterItem1/PolygonButton"));
  const Vec2 middle = ScreenCentreOf(*player.Find("Rect_View"));
  for (int drag = 0; drag < 14; ++drag) {
    player.DragAt(middle, middle + Vec2(0, 300));
    player.Wait(1);
  }
  player.Click("ChapterItem1/PolygonButton");
  player.WaitForWindow(W::Window_ChapterInfo);
}

// A way to another map shown alone stands in one place on every map: "Season 2" on the first map
// where "Season 1" stands on the second. With both shown, the way back stands above the way on.
TEST_F(CampaignMap, ALoneWayToAnotherMapStandsInOnePlaceOnEveryMap) {
  player.Give([](sandbox::Player& account) { sandbox::PassChapters(account, 1, 24); });
  player.Restart();
  const auto way = [&](int screen, const char* name) {
    player.OpenScreen(screen, WorldMapParam{});
    player.Wait(1);
    EXPECT_TRUE(player.Sees(name)) << name;
    return player.Find("Rect_Seasons")->Child(name)->CanvasRect();
  };
  const Rect on = way(ScreenType::SELECT_GATE, "GameButton_NextMap");
  EXPECT_FALSE(player.Sees("GameButton_LastMap"));
  const Rect back = way(ScreenType::SELECT_GATE_S2, "GameButton_LastMap");
  EXPECT_FALSE(player.Sees("GameButton_NextMap"));
  EXPECT_EQ(on, back);

  player.Find("Rect_Seasons")->Child("GameButton_NextMap")->SetActive(true);
  player.Step();
  const Rect both_back = player.Find("Rect_Seasons")->Child("GameButton_LastMap")->CanvasRect();
  EXPECT_EQ(player.Find("Rect_Seasons")->Child("GameButton_NextMap")->CanvasRect(), on);
  EXPECT_GT(both_back.min.y, on.max.y);
}

// On the first two maps the gift offers' column ends above the ways to the other maps and cuts
// none of its entries' words: the first two, one with a name and a time, stand whole in it. On the
// boon's map it begins below the puzzle's entry of the right column, and shows its first whole.
TEST_F(CampaignMap, TheOffersColumnShowsItsFirstEntriesWholeAboveTheWays) {
  player.Give([](sandbox::Player& account) { sandbox::PassChapters(account, 1, 24); });
  player.Restart();
  OpenSampleOffers(player);
  for (const int screen : {ScreenType::SELECT_GATE, ScreenType::SELECT_GATE_S2}) {
    player.OpenScreen(screen, WorldMapParam{});
    player.Wait(1);
    const Ref<Node> column = player.Find("OfferColumn");
    const Rect shown = column->CanvasRect();
    std::vector<const Label*> words;
    const auto visit = [&](const auto& self, const Node& node) -> void {
      for (const auto& child : node.PeekChildren()) {
        if (!child->IsActiveInTree()) continue;
        if (const Label* label = child->Peek<Label>(); label && !label->PlainText().empty()) {
          words.push_back(label);
        }
        self(self, *child);
      }
    };
    visit(visit, *column);
    int whole = 0;
    for (const Label* label : words) {
      const Rect text = DrawnText(*label);
      if (text.max.y <= shown.min.y) continue;  // Below the column's end, to scroll to.
      EXPECT_GE(text.min.y, shown.min.y - 1) << screen << ": " << label->PlainText();
      ++whole;
    }
    const Ref<Node> puzzle = player.Find("RightColumn")->Child("GameButton_puzzle");
    if (puzzle->IsActiveInTree()) {
      EXPECT_GE(whole, 1) << screen;
      EXPECT_GT(DrawnPicture(*puzzle).min.y, shown.max.y) << screen;
    } else {
      EXPECT_GE(whole, 3) << screen;
    }
    for (const char* way : {"GameButton_LastMap", "GameButton_NextMap"}) {
      const Ref<Node> button = player.Find("Rect_Seasons")->Child(way);
      if (button->IsActiveInTree()) EXPECT_GT(shown.min.y, DrawnPicture(*button).max.y) << way;
    }
  }
}

// A chapter zoomed in on fills the screen with its map: none shows the ground beyond the map's
// edge, not even those at the map's foot or top. Chapters that cannot be entered yet are zoomed
// the same way once they open, so their place is checked from their row.
TEST_F(CampaignMap, AChapterShowsNothingBeyondItsMapsEdge) {
  WinTheChaptersUpTo(player, 25);
  const Vec2 half_screen = kReferenceCanvasSize * 0.5F;
  int entered = 0;
  for (const SeasonMap& map : kSeasonMaps) {
    ShowTheWholeMap(player, map.screen);
    const Vec2 map_size = player.Find("Rect_MapRoot/Image_Map")->Size();
    for (const ConfChapterList& chapter : ConfChapterList::array()) {
      if (chapter.isFormal != map.season) continue;
      const std::string where = fmt::format("map {}, chapter {}", map.season, chapter.sn);
      Notify(ApplicationCMD::JumpToChapter, chapter.sn, false);
      player.Wait(1);
      Rect shown;
      if (player.IsOpen(W::Window_ChapterInfo)) {
        ++entered;
        shown = player.Find("Rect_MapRoot/Image_Map")->CanvasRect();
        player.Back();
        player.Wait(1);
      } else {
        // The map at the chapter's zoom, moved so that its icon point is at the screen's centre.
        const Vec2 half_map = map_size * (chapter.mapScale / 2);
        const Vec2 centre = Vec2(-chapter.iconPosX, -chapter.iconPosY) * chapter.mapScale;
        shown = Rect{centre - half_map, centre + half_map};
      }
      EXPECT_LE(shown.min.x, -half_screen.x) << where;
      EXPECT_GE(shown.max.x, half_screen.x) << where;
      EXPECT_LE(shown.min.y, -half_screen.y) << where;
      EXPECT_GE(shown.max.y, half_screen.y) << where;
    }
  }
  EXPECT_GE(entered, 25);
}

// The profile's campaign record follows a chapter won in this session: with the first chapter's
// last level won, the player stands at the start of the second.
TEST_F(CampaignMap, TheProfileTellsTheChapterReachedInThisSession) {
  PassLevels(player, {10101, 10102, 10103, 10104, 10105});
  player.Click("GameButton_Profile");
  EXPECT_EQ(player.TextOf("Rect_Record1/Text_Info"), "Chapter 1, Stage 6");
  player.Back();
  EnterFirstChapter(player);
  player.Click("Item[5]/GameButton_Atk");
  player.WaitForWindow(W::Window_LevelInfo);
  FightFromTheBriefing(player, "GameButton_Win", W::Window_BattleResult);
  ASSERT_TRUE(Map().IsPassLevel(10106));
  player.Click("Window_BattleResult/GameButton_OK");
  player.WaitForWindow(W::Window_ChapterInfo);
  player.Click("GameButton_BackMap");
  player.Wait(1);
  player.Click("GameButton_Profile");
  EXPECT_EQ(player.TextOf("Rect_Record1/Text_Info"), "Chapter 2, Stage 1");
}

// The chapters cover most of the map: a drag that starts on one pans the map and opens nothing,
// and a tap still opens it.
TEST_F(CampaignMap, ADragThatStartsOnAChapterPansTheMap) {
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  player.Wait(1);
  const float before = player.Find("Rect_MapRoot")->LocalPosition().x;
  player.Drag("ChapterItem2/PolygonButton", {-400, 0});
  player.Wait(1);
  EXPECT_LT(player.Find("Rect_MapRoot")->LocalPosition().x, before - 200);
  EXPECT_FALSE(player.IsOpen(W::Window_ChapterInfo));
  player.Click("ChapterItem1/PolygonButton");
  player.WaitForWindow(W::Window_ChapterInfo);
}

// Beside the side columns, where the corners of the chapters' regions reach between and below the
// buttons, the ground takes a drag as it does in the middle; the buttons there still take a tap.
TEST_F(CampaignMap, ADragThatStartsBesideASideColumnPansTheMap) {
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  player.Wait(1);
  const Ref<Node> map = player.Find("Rect_MapRoot");
  const Rect left = player.Find("LeftColumn")->CanvasRect();
  const Rect right = player.Find("RightColumn")->CanvasRect();
  constexpr float kBeside = 40;
  for (const float x : {left.max.x + kBeside, right.min.x - kBeside}) {
    for (const float y : {-600.0F, -300.0F, 0.0F, 300.0F, 600.0F}) {
      // Towards the middle and back, so that the map stays within its bounds.
      for (const float by : {x < 0 ? 300.0F : -300.0F, x < 0 ? -300.0F : 300.0F}) {
        const Vec2 from = CanvasToScreen({x, y});
        const float before = map->LocalPosition().x;
        player.DragAt(from, from + Vec2(by, 0));
        player.Wait(1);
        EXPECT_GT(std::abs(map->LocalPosition().x - before), 100) << "from " << x << ", " << y;
        EXPECT_FALSE(player.IsOpen(W::Window_ChapterInfo)) << "from " << x << ", " << y;
      }
    }
  }
  player.Click("LeftColumn/GameButton_tasks");
  player.WaitForWindow(W::Window_Mission);
}

}  // namespace
