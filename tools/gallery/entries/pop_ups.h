// A player past the first chapter meets the activities' pop-ups at login: this sees them all and
// closes them, so that what is shown next has the idle home city under it.
#pragma once

#include "tools/driver/driver.h"
#include "ui/framework/window_manager.h"

inline void CloseLoginPopUps(Driver& player) {
  player.Wait(3);
  while (WindowManager::CurrentWindow() > 0) {
    WindowManager::HideWindow(WindowManager::CurrentWindow());
    player.Wait(1);
  }
}
