// What is under a point of the screen (see screen.h).
#pragma once

#include <vector>

#include "engine/scene/node.h"

// The nodes whose graphics are hit, topmost first.
std::vector<Ref<Node>> RaycastAll(Vec2 screen_point);

// The topmost of them; empty if there is none.
Ref<Node> Raycast(Vec2 screen_point);

// While one exists, hit tests reuse the draw order that the first of them collected, which is much
// of their cost. For a run of tests between which the scene does not change.
class HitTestBatch {
 public:
  HitTestBatch();
  ~HitTestBatch();
  HitTestBatch(const HitTestBatch&) = delete;
  HitTestBatch& operator=(const HitTestBatch&) = delete;
};
