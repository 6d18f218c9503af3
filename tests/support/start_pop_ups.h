// What a start of the game pops up, for tests of the pop-up queue.
#pragma once

#include <vector>

#include "tools/driver/driver.h"
#include "ui/framework/window_manager.h"

// The windows that open at a start, in order, each closed as it comes.
inline std::vector<int> PopUpsAtAStart(Driver& player) {
  std::vector<int> shown;
  player.Restart();
  player.Wait(3);
  while (WindowManager::CurrentWindow() > 0) {
    shown.push_back(WindowManager::CurrentWindow());
    WindowManager::HideWindow(WindowManager::CurrentWindow());
    player.Wait(1);
  }
  return shown;
}
