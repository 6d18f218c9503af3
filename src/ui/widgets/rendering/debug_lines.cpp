/*
 * Collects lines in one shared component, which the first Draw creates under the scene root with
 * its own canvas. Add puts each line into the child drawer of its colour. The frame number decides
 * when the drawers are emptied, either by the first line of a new frame or by the late update.
 */
#include "ui/widgets/rendering/debug_lines.h"

#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "ui/widgets/rendering/line_drawer.h"

namespace {

struct DebugLinesHolder {
  Ref<DebugLines> lines;
};

}  // namespace

void DebugLines::Draw(Vec3 from, Vec3 to, Color color) {
  Ref<DebugLines>& lines = Service<DebugLinesHolder>().lines;
  if (!lines) {
    const Ref<Node> node = Node::Create("DebugLines", Service<Scene>().Root());
    node->Add<Canvas>()->SetSortingOrder(kSortingOrder);
    lines = node->Add<DebugLines>();
  }
  lines->Add(Vec2(from) * kCanvasUnitsPerWorldUnit, Vec2(to) * kCanvasUnitsPerWorldUnit, color);
}

Ref<DebugLines> DebugLines::Current() {
  const DebugLinesHolder* holder = FindService<DebugLinesHolder>();
  return holder ? holder->lines : nullptr;
}

std::vector<Vec2> DebugLines::Lines(Color color) const {
  const Ref<LineDrawer> drawer = DrawerFor(color);
  // The drawer may still hold an earlier frame's points, so its content counts only when the stamp
  // is the current frame.
  return drawer && frame_ == Clock::Frame() ? drawer->Vertices() : std::vector<Vec2>();
}

// Lines of an earlier frame go as soon as a frame has passed without new ones.
void DebugLines::OnLateUpdate() { ClearOlder(); }

void DebugLines::Add(Vec2 from, Vec2 to, Color color) {
  ClearOlder();
  Ref<LineDrawer> drawer = DrawerFor(color);
  if (!drawer) {
    drawer = Node::Create("Lines", GetNode())->Add<LineDrawer>();
    drawer->SetColor(color);
  }
  std::vector<Vec2> vertices = drawer->Vertices();
  vertices.insert(vertices.end(), {from, to});
  drawer->SetVertices(std::move(vertices));
}

void DebugLines::ClearOlder() {
  // Stamps the current frame and compares the one before. Lines added in frame 11 survive its late
  // update, since 11 meets 11; the late update of frame 12 meets 11 and clears.
  if (std::exchange(frame_, Clock::Frame()) == Clock::Frame()) return;
  for (const Ref<LineDrawer>& drawer : GetNode().GetAllInChildren<LineDrawer>()) drawer->Clear();
}

Ref<LineDrawer> DebugLines::DrawerFor(Color color) const {
  for (const Ref<Node>& child : GetNode().Children()) {
    const Ref<LineDrawer> drawer = child->Get<LineDrawer>();
    if (drawer && drawer->Tint() == color) return drawer;
  }
  return nullptr;
}
