// Whether a button over a map takes a press on every part of it: nothing of the menu over the map,
// such as the gift offers' column, lies on it.
#pragma once

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <string>

#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "tools/driver/driver.h"

inline void ExpectPressedWhereverTapped(const Driver& player, const std::string& button,
                                        const std::string& where = "") {
  const Ref<Node> node = player.Find(button);
  const Rect area = node->CanvasRect();
  for (const float x : {0.15F, 0.5F, 0.85F}) {
    for (const float y : {0.2F, 0.5F, 0.8F}) {
      const Vec2 point = CanvasToScreen(glm::mix(area.min, area.max, Vec2(x, y)));
      const Ref<Node> hit = Raycast(point);
      EXPECT_TRUE(hit && hit->IsWithin(*node)) << button << where << " at " << x << ", " << y
                                               << " goes to " << (hit ? hit->Path() : "nothing");
    }
  }
}
