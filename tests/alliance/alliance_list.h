// Finding an alliance in the search list and joining it, as a player does from the home screen.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "tools/driver/driver.h"
#include "ui/framework/window_manager.h"

// The row of the search list that shows that alliance.
inline std::string RowOf(Driver& player, std::string_view name) {
  for (int row = 0; row < 20; ++row) {
    const std::string path = fmt::format("Rect_Join/Scroll View/Item[{}]", row);
    if (player.Sees(path) && player.TextOf(path + "/Text_Name") == name) return path;
  }
  player.Fail(fmt::format("no row shows {}", name));
}

// Opens the search list and the info of the alliance of that name.
inline void ViewAlliance(Driver& player, std::string_view name) {
  player.Open(WindowType::Window_AllianceCreated);
  player.Click(RowOf(player, name) + "/Button_View");
  player.WaitForWindow(WindowType::Window_AllianceInfo);
}

// Joins the open alliance of that name from its info, and takes the welcome.
inline void JoinAlliance(Driver& player, std::string_view name) {
  ViewAlliance(player, name);
  player.Click("Rect_JoinButtons/GameButton_Join");
  player.WaitForWindow(WindowType::Window_Alliance);
  player.Click("Window_AllianceTwiceNotarize/Panel/Buttons/GameButton_OK");
}
