/*
 * Answers what lies under a screen point by walking the draw order from front to back. Both
 * queries go through ForEachHit, which tests each graphic with IsHit until the visitor stops it.
 * The collected order lives in one shared service, where HitTestBatch objects count themselves to
 * let later tests reuse it.
 */
#include "engine/graphics/raycast.h"

#include "engine/graphics/draw_order.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/screen.h"

namespace {

// Keeps its memory from one hit test to the next.
struct HitTestOrder : DrawOrder {
  int open_batches = 0;
  bool batch_collected = false;
  std::span<const Entry> entries;
};

bool IsHit(const DrawOrder::Entry& entry, Vec2 canvas_point) {
  const Graphic& graphic = *entry.graphic;
  if (!graphic.IsRaycastTarget() || !entry.state.blocks_raycasts) return false;
  if (!entry.state.clip.Contains(canvas_point)) return false;
  const Affine& map = graphic.GetNode().ToCanvas();
  // A zero determinant means that the node is squashed to a line or point, for example by a scale
  // of 0, and canvas points cannot be mapped back into it.
  const bool is_flat = map.x_axis.x * map.y_axis.y == map.x_axis.y * map.y_axis.x;
  return !is_flat && graphic.IsHitAt(graphic.GetNode().FromCanvas(canvas_point));
}

// Stops once `visit` gives false.
void ForEachHit(Vec2 screen_point, FunctionRef<bool(Node&)> visit) {
  const Vec2 point = ScreenToCanvas(screen_point);
  HitTestOrder& order = Service<HitTestOrder>();
  if (!order.batch_collected) {
    order.entries = order.Collect(Service<Scene>().Root());
    // Without an open batch this stays false, and the next test collects afresh.
    order.batch_collected = order.open_batches > 0;
  }
  const auto entries = order.entries;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (IsHit(*entry, point) && !visit(entry->graphic->GetNode())) return;
  }
}

}  // namespace

std::vector<Ref<Node>> RaycastAll(Vec2 screen_point) {
  std::vector<Ref<Node>> hits;
  ForEachHit(screen_point, [&](Node& node) {
    // Graphics of one node share an order and have consecutive places, so they are neighbours here
    // and comparing with the last hit is enough to list a node once.
    if (hits.empty() || hits.back().Get() != &node) hits.emplace_back(node);
    return true;
  });
  return hits;
}

Ref<Node> Raycast(Vec2 screen_point) {
  Ref<Node> topmost;
  ForEachHit(screen_point, [&](Node& node) {
    topmost = node;
    return false;
  });
  return topmost;
}

HitTestBatch::HitTestBatch() { ++Service<HitTestOrder>().open_batches; }

HitTestBatch::~HitTestBatch() {
  HitTestOrder& order = Service<HitTestOrder>();
  // Batches may nest; only the end of the outermost one drops the order.
  if (--order.open_batches == 0) order.batch_collected = false;
}
