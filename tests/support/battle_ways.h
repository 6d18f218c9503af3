// Ways from the city to battles, for tests that fight there.
#pragma once

#include "sandbox/server/player.h"
#include "sandbox/server/rules/campaign.h"
#include "tools/driver/driver.h"
#include "ui/framework/window_type.h"

// The first map's fifth stage, an outpost, in its briefing, once the four before it are won.
inline void OpenTheFirstOutpost(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (const int level : {10101, 10102, 10103, 10104}) sandbox::PassLevel(account, level);
  });
  player.Restart();
  player.Click("GameButton_map");
  player.WaitForScreen(ScreenType::SELECT_GATE);
  player.Click("ChapterItem1/PolygonButton");
  player.WaitForWindow(WindowType::Window_ChapterInfo);
  player.Wait(0.5);
  player.Click("Item[4]/GameButton_Atk");
  player.WaitForWindow(WindowType::WINDOW_STAGEPVP);
  player.Settle();
}

// From the city into the tournament, signed up, to its defence team's editor.
inline void SignUpForTheTournamentAndEditItsDefence(Driver& player) {
  player.Click("GameButton_tournament");
  player.WaitForWindow(WindowType::WINDOW_TOURNAMENTBATTLELOG);
  player.Click("GameButton_SignUp");
  player.Click("GameButton_Defence");
  player.WaitForWindow(WindowType::Window_EditTeam);
}

// From the city into the tournament, signed up with a defence, to its first battle's briefing.
inline void OpenATournamentBattle(Driver& player) {
  SignUpForTheTournamentAndEditItsDefence(player);
  player.Click("GameButton_AutoFill");
  player.Click("GameButton_Save");
  player.WaitForWindow(WindowType::WINDOW_TOURNAMENTBATTLELOG);
  player.Click("GameButton_Attack");
  player.WaitForWindow(WindowType::WINDOW_TOURNAMENTREADYTOBATTLE);
  player.Settle();
}
