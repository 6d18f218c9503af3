// The activities start for a player past the first chapter: this gets a new one there, back in an
// idle home city after the pop-ups of the new login.
#pragma once

#include "sandbox/server/player.h"
#include "sandbox/server/rules/campaign.h"
#include "tools/gallery/entries/pop_ups.h"

inline void PassFirstChapter(Driver& player) {
  player.Give([](sandbox::Player& account) {
    for (int level = 10101; level <= 10106; ++level) sandbox::PassLevel(account, level);
  });
  player.Restart();
  CloseLoginPopUps(player);
}
