// A battle on the battle screen that is won, and whose result the server then turns away.
#pragma once

#include "protocol/battle_result.pb.h"
#include "tests/support/played_game.h"

inline void WinABattleWhoseResultIsRefused(Driver& player) {
  msg::SCBattleResult refused;
  refused.setResult(false);
  player.Server().Script<msg::CSBattleResult>(refused);
  player.Click("GameButton_Win");
}
