// Screen space is where pointers are: canvas units from the bottom left corner of the screen.
#pragma once

#include "engine/scene/scene.h"

inline Vec2 ScreenSize() { return Service<Scene>().Root().Size(); }

inline Vec2 ScreenToCanvas(Vec2 point) { return point - ScreenSize() * 0.5F; }
inline Vec2 CanvasToScreen(Vec2 point) { return point + ScreenSize() * 0.5F; }

inline Vec2 ScreenToLocal(const Node& node, Vec2 point) {
  return node.FromCanvas(ScreenToCanvas(point));
}
inline Vec2 LocalToScreen(const Node& node, Vec2 point) {
  return CanvasToScreen(node.ToCanvas().Apply(point));
}
