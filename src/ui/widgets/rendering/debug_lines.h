// The debug lines of the current frame, over everything else, in a LineDrawer for each colour.
// SysUtil::DrawDebugBounds draws through these once RegisterWidgets has run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class LineDrawer;

class DebugLines final : public Component {
 public:
  static constexpr int kSortingOrder = 32000;

  // In world units, seen from the front: the depth is dropped.
  static void Draw(Vec3 from, Vec3 to, Color color);
  // Empty until a line is drawn.
  static Ref<DebugLines> Current();

  // In canvas units, two points to a line, of this frame.
  std::vector<Vec2> Lines(Color color) const;

 private:
  void OnLateUpdate() override;
  void Add(Vec2 from, Vec2 to, Color color);
  void ClearOlder();
  Ref<LineDrawer> DrawerFor(Color color) const;

  std::int64_t frame_ = -1;
};
