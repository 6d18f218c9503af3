// Watching a hero's growth animation hand over to its result window.
#pragma once

#include "tools/driver/driver.h"
#include "ui/framework/window_type.h"

// Steps frame by frame, for 1200 frames at most, until the result window is up, and counts the
// frames on which neither the animation nor the result was up.
inline int FramesBareUntilTheResult(Driver& player, int result_window) {
  int bare = 0;
  for (int frame = 0; frame < 1200 && !player.IsOpen(result_window); ++frame) {
    player.Step();
    if (!player.IsOpen(WindowType::Window_HeroAnimation) && !player.IsOpen(result_window)) ++bare;
  }
  return bare;
}
