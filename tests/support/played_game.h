// Fixtures for tests that play the real client against the sandbox (see docs/testing.md).
//
//   using Heroes = PlayedGame;
//   TEST_F(Heroes, ...) { player.Open(WindowType::WINDOW_HEROLIST); player.Click("Card[0]"); }
#pragma once

#include <gmock/gmock.h>

#include "sandbox/server/sandbox.h"
#include "tests/support/log_check.h"
#include "tools/driver/driver.h"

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
