/*
 * Turns pointer events on one element into callbacks, telling a pull upwards from a sideways one.
 * OnDrag classifies the travel since the press and keeps the first upward or sideways direction in
 * curDirection until the pointer is released. Later drag events pick their callback from that
 * stored direction and the present one.
 */
#include "battle/ui/edit_model_item_touch.h"

#include <cmath>

#include "core/event_helper.h"
#include "engine/scene/node.h"
#include "script/hot_fix.h"

// A travel counts from half the element's size on: over 100 by 60, (20, 30) is Up, (50, 10) is
// Left and (50, 30) is UpLeft.
DragDirection ClassifyDrag(Vec2 delta, Vec2 size) {
  using enum DragDirection;
  const bool across = std::abs(delta.x) >= size.x / 2;
  const bool along = std::abs(delta.y) >= size.y / 2;
  if (across && along) {
    if (delta.x > 0) return delta.y > 0 ? UpLeft : LeftDown;
    return delta.y > 0 ? RightUp : DownRight;
  }
  if (across) return delta.x > 0 ? Left : Right;
  if (along) return delta.y > 0 ? Up : Down;
  return None;
}

DragDirection EditModelItemTouch::checkTouchDirection(const PointerEvent& event, Vec2 size) const {
  HOTFIX_RETURN(this, event, size);
  return ClassifyDrag(event.position - event.press_position, size);
}

void EditModelItemTouch::OnPointerDown(const PointerEvent& event) {
  HOTFIX(this, event);
  EventHelper::Do(PointerAction(OnPointDownEvent), event);
}

void EditModelItemTouch::OnPointerUp(const PointerEvent& event) {
  HOTFIX(this, event);
  curDirection = DragDirection::None;
  EventHelper::Do(PointerAction(OnPointUpEvent), event);
}

void EditModelItemTouch::OnDrag(const PointerEvent& event) {
  HOTFIX(this, event);
  using enum DragDirection;
  const DragDirection d = checkTouchDirection(event, GetNode().Size());
  if (d != None && curDirection == None) {
    if (d == Up || d == UpLeft || d == RightUp) {
      curDirection = d;
      EventHelper::Do(PointerAction(OnStartDragUpOutItem), event);
    } else if (d == Left || d == Right) {
      curDirection = d;
      EventHelper::Do(PointerAction(OnStartDragHorizontal), event);
      // Without this return the sideways branch below would raise the same callback twice for one
      // event.
      return;
    }
  }
  if (curDirection == Up || d == RightUp || d == UpLeft) {
    EventHelper::Do(PointerAction(OnDragUpOutItem), event);
  } else if (curDirection == Left || curDirection == Right) {
    EventHelper::Do(PointerAction(OnStartDragHorizontal), event);
  } else {
    EventHelper::Do(PointerAction(OnDragEvent), event);
  }
}
