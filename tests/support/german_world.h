// The language of a game: what the sandbox's world says in German, and a start in a chosen
// language.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "player/model/player_model.h"

#include "tools/driver/driver.h"

// Reads the welcome mail from the home screen, then the first alliance of the search list, whose
// info stays open: a sample alliance, with its German name.
inline void ExpectTheWorldInGerman(Driver& player) {
  player.Click("GameButton_mail");
  EXPECT_TRUE(player.SeesText("Willkommen, Wächter!"));
  player.Back();
  player.Click("GameButton_alliance");
  player.Click("Rect_Join/Scroll View/Item[0]/Button_View");
  EXPECT_TRUE(player.SeesText("Freundlich und aktiv"));
  EXPECT_TRUE(player.SeesText("Silberraben"));
}

// Logs in, chooses that language, and starts the game again, up to its first window.
inline void LaunchAgainIn(Driver& player, const std::string& language) {
  player.LogIn();
  PlayerModel::Instance().SetLanguageSetting(language);
  player.Quit();
  player.Launch();
}
