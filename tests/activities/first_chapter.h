// The activities start for a player past the first chapter: this gets a new one there, back in an
// idle home city after the pop-ups of the new login.
#pragma once

#include <string>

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

// The second map, and its boon, are reached with the first map's last battle: this gets a new
// player past it, back in an idle home city after the pop-ups of the new login.
inline void PassTheFirstMap(Driver& player) {
  player.Give([](sandbox::Player& account) { sandbox::PassChapters(account, 1, 24); });
  player.Restart();
  CloseLoginPopUps(player);
}

// Taps `button`, which opens `window`, then its Go, and waits on the map of `screen` until the
// chapter it leads to is open, with its stages.
inline void GoToTheChapter(Driver& player, const std::string& button, int window, int screen) {
  player.Click(button);
  player.WaitForWindow(window);
  player.Click("GameButton_Go");
  player.WaitForScreen(screen);
  player.WaitForWindow(WindowType::Window_ChapterInfo);
  player.Wait(1);
}
