// The two shapes a layout is looked at in: the design's own and a 720x960 window.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/backend/window_pixels.h"
#include "tools/driver/driver.h"

// Logs a new player in, once in a window of the design's shape and once in a 720x960 one, and
// runs `check` with that player and the shape's name for messages ("as drawn", "720x960").
inline void InEachWindowShape(const std::function<void(Driver&, const std::string&)>& check) {
  for (const std::optional<WindowPixels> window :
       {std::optional<WindowPixels>{}, std::optional<WindowPixels>{{720, 960}}}) {
    Driver player;
    if (window) player.UseWindow(*window);
    player.LogIn();
    check(player, window ? "720x960" : "as drawn");
  }
}
