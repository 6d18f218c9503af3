// The two shapes a layout is looked at in: the design's own and a 720x960 window.
#pragma once

#include <gtest/gtest.h>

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

// Logs a new player in, in English and in German, each in a tall phone's shape (540x960) and in a
// tablet's (720x960), and runs `check` with that player.
inline void InEachLanguageAndShape(const std::function<void(Driver&)>& check) {
  for (const char* language : {"en", "de"}) {
    for (const WindowPixels window : {WindowPixels{540, 960}, WindowPixels{720, 960}}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(window.width) + "x" +
                   std::to_string(window.height));
      Driver player({}, language);
      player.UseWindow(window);
      player.LogIn();
      check(player);
    }
  }
}
