// Tells a team editor whether a drag on one of its elements goes up out of it or sideways.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

// A positive horizontal travel is labelled left: the owners read the labels so.
enum class DragDirection { None, Up, UpLeft, Left, LeftDown, Down, DownRight, Right, RightUp };

// The direction of a travel of `delta` over an element of `size`.
DragDirection ClassifyDrag(Vec2 delta, Vec2 size);

class EditModelItemTouch final : public Component, public PressHandler, public DragHandler {
 public:
  using PointerAction = Callback<void(const PointerEvent&)>;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  PointerAction OnPointDownEvent;
  PointerAction OnPointUpEvent;
  PointerAction OnDragEvent;
  PointerAction OnStartDragUpOutItem;
  PointerAction OnDragUpOutItem;
  PointerAction OnEndDragUpOutItem;
  PointerAction OnStartDragHorizontal;
  bool isCurDragOut = false;
  DragDirection curDirection = DragDirection::None;
  bool isUnidirectional = true;

 private:
  DragDirection checkTouchDirection(const PointerEvent& event, Vec2 size) const;
};
