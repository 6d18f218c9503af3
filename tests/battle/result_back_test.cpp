// The back key on the window that tells a battle's result leaves the battle as the window's own
// button does, whichever kind of battle it was: never back onto a battle screen that is over.

#include <functional>

#include "battle/model/battle_manager.h"
#include "tests/support/battle_ways.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_type.h"

namespace {

using W = WindowType;
using ResultBack = PlayedGame;

void Fight(Driver& player, const char* start, const char* outcome) {
  player.Click(start);
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  player.Click(outcome);
  player.WaitForWindow(W::Window_BattleResult);
}

// The first level from its chapter on the map, through its briefing and its team.
void CampaignLevel(Driver& player, const char* outcome) {
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  player.Click("ChapterItem1/PolygonButton");
  player.WaitForWindow(W::Window_ChapterInfo);
  player.Click("Item[0]/GameButton_Atk");
  player.WaitForWindow(W::Window_LevelInfo);
  player.Click("GameButton_Next");
  player.WaitForWindow(W::Window_EditTeam);
  Fight(player, "GameButton_Battle", outcome);
}

void Raid(Driver& player) {
  player.Click("GameButton_raid");
  player.WaitForWindow(W::WINDOW_RADIS);
  player.Click("Rect_Bottom/gameButton_Find");
  player.WaitForWindow(W::WINDOW_RAIDSREADYTOBATTLE);
  player.Settle();
  Fight(player, "GameButton_Fight", "GameButton_Win");
}

void Outpost(Driver& player) {
  OpenTheFirstOutpost(player);
  player.Click("gameButton_Next");
  player.WaitForWindow(W::WINDOW_RAIDSREADYTOBATTLE);
  Fight(player, "GameButton_Fight", "GameButton_Win");
}

void Tournament(Driver& player) {
  OpenATournamentBattle(player);
  Fight(player, "GameButton_Fight", "GameButton_Win");
}

// Each kind of battle to its result, where the back key leads, and the window that stands there
// (0: the screen is enough). A lost or fled level offers its energy back first, as OK does, and
// the back key on that offer leaves as its close button does.
struct Case {
  const char* name;
  std::function<void(Driver&)> reach;
  int screen;
  int window;
};

TEST_F(ResultBack, LeavesTheBattleAsTheResultsOwnButtonDoes) {
  const Case cases[] = {
      {"level won", [](Driver& p) { CampaignLevel(p, "GameButton_Win"); }, ScreenType::SELECT_GATE,
       0},
      {"level lost", [](Driver& p) { CampaignLevel(p, "GameButton_Lose"); },
       ScreenType::BATTLE_SCREEN, W::Window_PveGiveUpAd},
      {"level fled", [](Driver& p) { CampaignLevel(p, "GameButton_Flee"); },
       ScreenType::BATTLE_SCREEN, W::Window_PveGiveUpAd},
      {"raid", Raid, ScreenType::HOME_SCREEN, W::WINDOW_RADIS},
      {"tournament", Tournament, ScreenType::HOME_SCREEN, W::WINDOW_TOURNAMENTBATTLELOG},
      {"outpost", Outpost, ScreenType::SELECT_GATE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.Restart();
    c.reach(player);
    player.Back();
    player.WaitForScreen(c.screen);
    if (c.window != 0) player.WaitForWindow(c.window);
    EXPECT_FALSE(BattleManager::Instance().IsInBattle);
    if (c.window == W::Window_PveGiveUpAd) {
      player.Back();
      player.WaitForScreen(ScreenType::SELECT_GATE);
      player.WaitForWindow(W::Window_TwiceNotarize);
    }
    EXPECT_FALSE(player.IsOpen(W::Window_BattleResult));
  }
}

}  // namespace
