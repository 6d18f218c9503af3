/*
 * Routes a press by shape instead of by graphic. OnPointerDown picks either the button whose
 * polygon holds the point, in held_, or what lies below the buttons of this name, in below_. The
 * release and the click go to that same choice without another search, so the press must come
 * first. At most one of the two is set at a time.
 */
#include "ui/widgets/buttons/polygon_button.h"

#include "engine/graphics/raycast.h"
#include "engine/graphics/screen.h"
#include "engine/input/event_router.h"
#include "engine/scene/fields.h"

// Counts the edges that cross the point's height at a greater x; an odd count means inside. For
// the triangle -90 -60, 90 -60, 0 80 and the point 0 0, the left edge lies at x -51 and is not
// counted, the bottom edge is level and skipped, and the right edge at x 51 is counted: one, so
// inside. Without points the loop never runs and the answer is false.
bool PolygonButton::Contains(Vec2 point) const {
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2 from = points[i];
    const Vec2 edge = points[j] - from;
    // One end counts as above and the other as not above, so a corner at exactly this height is
    // not counted twice where the outline passes through it. It also keeps level edges out of the
    // side test.
    if ((from.y > point.y) == (points[j].y > point.y)) continue;
    const float side = edge.x * (point.y - from.y) - edge.y * (point.x - from.x);
    if (edge.y > 0 ? side > 0 : side < 0) inside = !inside;
  }
  return inside;
}

Ref<PolygonButton> PolygonButton::ButtonAt(Vec2 screen_point) const {
  for (const Ref<Node>& hit : RaycastAll(screen_point)) {
    const Ref<PolygonButton> button = hit->GetInParents<PolygonButton>();
    if (!button || !button->IsRunning() || button->GetNode().Name() != GetNode().Name()) continue;
    if (button->Contains(ScreenToLocal(button->GetNode(), screen_point))) return button;
  }
  return nullptr;
}

bool PolygonButton::IsOneOfThisName(const Ref<Node>& node) const {
  const Ref<PolygonButton> button = node ? node->GetInParents<PolygonButton>() : nullptr;
  return button && button->GetNode().Name() == GetNode().Name();
}

// The topmost hit under the buttons of this name.
Ref<Node> PolygonButton::BelowAt(Vec2 screen_point) const {
  // Hits before the first button of this name lie above it and are passed over.
  bool under = false;
  for (const Ref<Node>& hit : RaycastAll(screen_point)) {
    if (IsOneOfThisName(hit)) {
      under = true;
    } else if (under) {
      return hit;
    }
  }
  return nullptr;
}

void PolygonButton::PassOn(PointerEvent::Kind kind, const PointerEvent& event) const {
  if (below_) Deliver(FindHandler(below_, kind), kind, event);
}

void PolygonButton::OnPointerDown(const PointerEvent& event) {
  // Cleared before the check, so that after a press that is not primary the release and the click
  // find nothing to act on.
  held_ = nullptr;
  below_ = nullptr;
  if (!event.IsPrimary()) return;
  held_ = ButtonAt(event.position);
  if (!held_) {
    // A touch that lands on something above, which hands it down through every layer itself,
    // reaches what lies below without this button.
    if (IsOneOfThisName(event.hit)) below_ = BelowAt(event.position);
    PassOn(PointerEvent::kDown, event);
    return;
  }
  // The overload without an event only plays the scale; the one with an event would make the held
  // button start a search of its own.
  held_->OnPointerDown();
  if (held_->onPress) held_->onPress();
}

void PolygonButton::OnPointerUp(const PointerEvent& event) {
  if (held_) held_->OnPointerUp();
  PassOn(PointerEvent::kUp, event);
}

// Asks nothing more of the polygon, which has shrunk since the press and may have left the pointer.
void PolygonButton::OnPointerClick(const PointerEvent& event) {
  const float travel = glm::distance(event.position, event.press_position);
  const bool dragged = travel >= static_cast<float>(Service<EventRouter>().DragThreshold());
  if (held_ && !dragged) held_->onClick(held_->GetNode());
  PassOn(PointerEvent::kClick, event);
}

void PolygonButton::Describe(Fields& fields) {
  ScaleOnPress::Describe(fields);
  fields("points", points);
}
