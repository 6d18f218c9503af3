// Fixtures for tests that play the real client against the sandbox (see docs/testing.md).
//
//   using Heroes = PlayedGame;
//   TEST_F(Heroes, ...) { player.Open(WindowType::WINDOW_HEROLIST); player.Click("Card[0]"); }
#pragma once

#include <gmock/gmock.h>

#include "engine/base/service.h"
#include "engine/input/input.h"
#include "sandbox/server/sandbox.h"
#include "tests/support/log_check.h"
#include "tools/driver/driver.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/lists/moved_row_taps.h"

// The sandbox runs, but the test itself calls player.Launch() or player.LogIn().
class UnstartedGame : public testing::Test {
 protected:
  Driver player;
};

// A new player, logged in and at the home screen.
class PlayedGame : public UnstartedGame {
 protected:
  void SetUp() override { player.LogIn(); }
};

// The same in the language whose code it is given ("de"), for a fixture of that language:
//
//   class InGerman : public PlayedInLanguage {
//    protected:
//     InGerman() : PlayedInLanguage("de") {}
//   };
class PlayedInLanguage : public testing::Test {
 protected:
  explicit PlayedInLanguage(const char* language) : player({}, language) {}
  void SetUp() override { player.LogIn(); }

  Driver player;
};

// A tap down in one frame and up in the next, with no wait for anything to settle.
inline void TapAtOnce(Driver& player, Vec2 point) {
  Service<Input>().Feed(PointerInput{PointerInput::kDown, point});
  player.Step();
  Service<Input>().Feed(PointerInput{PointerInput::kUp, point});
  player.Step();
}

// A tap at `point` at once, where a list has just given the row another entry, takes nothing:
// `taken` counts what the taps there have taken so far.
template <class Count>
void ExpectAQuickTapTakesNothing(Driver& player, Vec2 point, Count taken) {
  const auto before = taken();
  TapAtOnce(player, point);
  player.Wait(MovedRowTaps::kStillFor);
  EXPECT_EQ(taken(), before);
}

// From a team editor through its battle, won or lost by `outcome` ("GameButton_Win" or
// "GameButton_Lose"), to the window that tells the result.
inline void FightFromTheTeam(Driver& player, const char* outcome, int result_window) {
  player.Click("GameButton_Battle");
  player.WaitForScreen(ScreenType::BATTLE_SCREEN);
  player.Click(outcome);
  player.WaitForWindow(result_window);
}

// The same from a fight's briefing, whose Next opens the team editor.
inline void FightFromTheBriefing(Driver& player, const char* outcome, int result_window) {
  player.Click("GameButton_Next");
  player.WaitForWindow(WindowType::Window_EditTeam);
  FightFromTheTeam(player, outcome, result_window);
}
