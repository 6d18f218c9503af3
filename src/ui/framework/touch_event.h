// The one scene-wide touch surface: presses and drags of one finger, and gestures of several.
#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class TouchEvent final : public Component, public PressHandler, public DragHandler {
 public:
  // Empty while no scene has one.
  static Ref<TouchEvent> Instance();

  // While false, presses and releases are not reported.
  void SetCouldClickBuild(bool could) { could_click_build_ = could; }

  // The flag is true for a press and false for a release.
  Signal<bool> onPress, onPressRight;
  Signal<bool, const PointerEvent&> onPressEx;
  Signal<Vec2> onDrag;
  Signal<> onDragBegin, onDragEnd, onGesture, onGestureBegin, onGestureEnd;

 private:
  void OnCreate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void ReportPress(bool pressed, const PointerEvent& event);

  bool gesture_ = false;
  bool dragging_ = false;
  bool could_click_build_ = true;
};
