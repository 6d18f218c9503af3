/*
 * Follows jumps between the home screen and the season maps, and the tasks that lead to a building
 * or an empty slot. A masked jump only stores its target and starts a fade; the screen changes in
 * the dark, so the tests wait for the transition state to return to None before they look. Jumps
 * to a place at home end in a posted event, which the fixture records instead of letting a real
 * home screen act on it. The last test uses the real home screen.
 */
#include "campaign/map_params.h"
#include "common/goto_util.h"
#include "common/jump_manager.h"
#include "core/application_cmd.h"
#include "core/application_model.h"
#include "core/guide_facts.h"
#include "core/switch_constants.h"
#include "home/model/home_model.h"
#include "sandbox/server/rules/home.h"
#include "tests/support/played_game.h"
#include "tests/support/stand_in_screens.h"
#include "ui/framework/black_transitions_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

class Jumps : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    // A transition still running from the start would mix with the one under test, and the later
    // waits for IsClear could end on the wrong fade.
    player.WaitUntil(IsClear);
    UseStandInScreens({ScreenType::HOME_SCREEN, ScreenType::SELECT_GATE, ScreenType::SELECT_GATE_S2,
                       ScreenType::SELECT_GATE_S3, ScreenType::SELECT_GATE_S4,
                       ScreenType::SELECT_GATE_S5});
    player.OpenScreen(ScreenType::HOME_SCREEN);
  }

  static JumpManager& Jumper() { return JumpManager::Instance(); }
  static bool IsClear() {
    return BlackTransitionsManager::Instance().State == TransitionsState::None;
  }
  static WorldMapParam MapParam(int screen) {
    return ScreenManager::GetScreen(screen)->Data().As<WorldMapParam>();
  }
  // Payloads of each recorded event go into the one list in order of arrival, so indexes run on
  // when a test records a second event.
  void Record(std::string_view event) {
    Listen<Payload>(event,
                    {Owner::Forever(), [this](const Payload& it) { posted_.push_back(it); }});
  }

  std::vector<Payload> posted_;
};

TEST_F(Jumps, AMaskedJumpClosesTheWindowsAndChangesTheScreenInTheDark) {
  ShowNotice("Title", "Text");
  player.Settle();
  Jumper().Jump(eJumpType::MapS3Chapter, {301, true, true});
  // The window is gone as soon as Jump returns, while the screen is still the old one until the
  // fade has covered it.
  EXPECT_FALSE(player.IsOpen(WindowType::Window_TwiceNotarize));
  EXPECT_EQ(player.Screen(), ScreenType::HOME_SCREEN);

  player.WaitUntil(IsClear);
  EXPECT_EQ(player.Screen(), ScreenType::SELECT_GATE_S3);
  const WorldMapParam param = MapParam(ScreenType::SELECT_GATE_S3);
  EXPECT_EQ(param.WorldMapState, WorldMapState::ChapterLevel);
  EXPECT_EQ(param.ChapterId, 301);
  // A jump to the season map that is already showing is refused, which the result reports as
  // false.
  EXPECT_FALSE(Jumper().EnterMapS3Screen(true, 0, false));
}

// The second call during the fade replaces the stored target without starting over. Chapter 0
// stands for no chapter, so the map opens in its WorldMap state.
TEST_F(Jumps, ASecondSeasonChosenDuringTheFadeIsTheOneThatOpens) {
  Jumper().EnterMapS2Screen(true, 0, false);
  Jumper().EnterMapS4Screen(true, 0, false);
  player.WaitUntil(IsClear);
  EXPECT_EQ(player.Screen(), ScreenType::SELECT_GATE_S4);
  EXPECT_EQ(MapParam(ScreenType::SELECT_GATE_S4).WorldMapState, WorldMapState::WorldMap);
}

// Clearing drops the stored target only. If it stopped the fade as well, the state would never
// return to None and the screen would stay dark.
TEST_F(Jumps, TheEndOfASessionCancelsAJumpButNotItsFadeBack) {
  Jumper().EnterMapS2Screen(true, 0, false);
  JumpManager::ClearData();
  player.WaitUntil(IsClear);
  EXPECT_EQ(player.Screen(), ScreenType::HOME_SCREEN);
}

TEST_F(Jumps, AHomeTargetWaitsForTheHomeScreenAndIsHandedOverOnce) {
  Record(ApplicationCMD::MOVE_TO_GRID);
  player.OpenScreen(ScreenType::SELECT_GATE);
  Jumper().Jump(eJumpType::HomeGrid, {1002, true});
  player.WaitForScreen(ScreenType::HOME_SCREEN);
  // Reaching the home screen posts nothing by itself; the target waits for CheckHomeJump. The
  // first call hands it over and forgets it, so the second posts nothing.
  EXPECT_TRUE(posted_.empty());

  Jumper().CheckHomeJump();
  Jumper().CheckHomeJump();
  player.Settle();
  ASSERT_EQ(posted_.size(), 1U);
  EXPECT_EQ(posted_[0].At(0).As<int>(), 1002);
  EXPECT_TRUE(posted_[0].At(1).As<bool>());
}

TEST_F(Jumps, TheLastSeasonIsRememberedUnlessTheServerHasClosedIt) {
  Jumper().SaveSeason(5);
  // The saved season outlives ClearData, unlike a pending jump.
  JumpManager::ClearData();
  Jumper().EnterMapScreen(false);
  player.WaitForScreen(ScreenType::SELECT_GATE_S5);

  // With this switch set, season 5 counts as closed, and the remembered choice gives way to the
  // first map.
  ApplicationModel::Instance().SetSwitch(
      {{std::string(SwitchConstants::S5_MAP_SPECIAL_CONTROL), "[{}]"}});
  Jumper().EnterMapScreen(false);
  player.WaitForScreen(ScreenType::SELECT_GATE);
}

TEST_F(Jumps, GoingToTheRaidsWithoutAWatchtowerLeadsToItsSlot) {
  // Without buildings there is no watchtower, so a tip opens instead of the raids, and confirming
  // it posts the slot.
  HomeModel::Instance().Clear();
  Record(ApplicationCMD::MOVE_TO_GRID);
  GotoUtil::GotoWindow(WindowType::Window_ChapterMission, static_cast<int>(eTurnToType::OpenWindow),
                       {WindowType::WINDOW_RADIS}, 0, 0, {});
  player.Click("Window_FunctionOpenTip/GameButton_Confirm");
  ASSERT_EQ(posted_.size(), 1U);
  EXPECT_EQ(posted_[0].At(0).As<int>(), 1002);
}

TEST_F(Jumps, ATaskBuildsUntilThereAreEnoughAndThenUpgradesTheBestThatFallsShort) {
  constexpr int kForge = 5;
  constexpr int kSlotType = 2;
  // Asks for a number of forges of at least the given level, then settles so that posted events
  // have arrived.
  const auto go = [this](int wanted, int level) {
    GotoUtil::GotoWindow(WindowType::Window_ChapterMission,
                         static_cast<int>(eTurnToType::BuildingTypeOrGridType), {kForge, kSlotType},
                         0, wanted, {level});
    player.Settle();
  };
  int low = 0;
  int high = 0;
  player.Give([&](sandbox::Player& account) {
    low = sandbox::PlaceBuilding(account, 1011, 501);
    high = sandbox::PlaceBuilding(account, 1012, 503);
  });
  Record(ApplicationCMD::MOVE_TO_BUILDING);

  // Two forges exist, so none has to be built. For level 4 both fall short and the higher is
  // chosen; for level 3 only the lower falls short; for level 1 neither does, and nothing is
  // posted.
  go(2, 4);
  go(2, 3);
  go(2, 1);
  ASSERT_EQ(posted_.size(), 2U);
  EXPECT_EQ(posted_[0].As<int>(), high);
  EXPECT_EQ(posted_[1].As<int>(), low);

  Record(ApplicationCMD::MOVE_TO_GRID);
  // Three are wanted and two exist, so the task now points to a slot, which must be free.
  go(3, 4);
  ASSERT_EQ(posted_.size(), 3U);
  EXPECT_FALSE(HomeModel::Instance().HasBuilding(posted_[2].At(0).As<int>()));
}

// The real home screen, which alone has the slots that a task points at.
using GoTo = PlayedGame;

TEST_F(GoTo, AnEmptySlotIsPointedAtOnceTheHomeScreenHasComeBack) {
  constexpr int kSlotType = 2;
  constexpr int kEmptySlotGuide = 2000021;
  UseStandInScreens({ScreenType::SELECT_GATE});
  const int slot = GotoUtil::GetGridId(kSlotType);
  ASSERT_NE(slot, 0);
  // From another screen, the home screen opens only after a fade that outlasts the usual pause.
  for (const int from : {ScreenType::HOME_SCREEN, ScreenType::SELECT_GATE}) {
    player.OpenScreen(from);
    // The fact left by the first round would otherwise let the second pass without the slot being
    // pointed at.
    GuideFacts::Instance().Remove(kEmptySlotGuide);
    GotoUtil::GoToGrid(slot);
    player.Wait(1);
    EXPECT_EQ(player.Screen(), ScreenType::HOME_SCREEN);
    EXPECT_TRUE(GuideFacts::Instance().Contains(kEmptySlotGuide)) << "from screen " << from;
  }
}

}  // namespace
