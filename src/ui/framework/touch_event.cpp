/*
 * Sorts raw pointer events into presses, drags and gestures. The finger count comes from Input,
 * while gesture_ and dragging_ remember what has begun, so that each begin signal is matched by
 * one end.
 */
#include "ui/framework/touch_event.h"

#include "engine/base/service.h"
#include "engine/input/input.h"

namespace {

constexpr int kGestureFingers = 2;

int Fingers() { return Service<Input>().TouchCount(); }

}  // namespace

Ref<TouchEvent> TouchEvent::Instance() { return Service<Ref<TouchEvent>>(); }

void TouchEvent::OnCreate() { Service<Ref<TouchEvent>>() = this; }

void TouchEvent::OnPointerDown(const PointerEvent& event) {
  ReportPress(true, event);
  // A third finger finds gesture_ already set and begins nothing new.
  if (Fingers() >= kGestureFingers && !std::exchange(gesture_, true)) onGestureBegin.Emit();
}

void TouchEvent::OnPointerUp(const PointerEvent& event) {
  if (std::exchange(dragging_, false)) onDragEnd.Emit();
  // With three fingers counted the gesture goes on; at two or fewer it ends.
  if (Fingers() <= kGestureFingers && std::exchange(gesture_, false)) onGestureEnd.Emit();
  ReportPress(false, event);
}

void TouchEvent::OnDrag(const PointerEvent& event) {
  // During a gesture no drag is reported.
  if (gesture_) return onGesture.Emit();
  if (!std::exchange(dragging_, true)) onDragBegin.Emit();
  onDrag.Emit(event.delta);
}

void TouchEvent::ReportPress(bool pressed, const PointerEvent& event) {
  if (Fingers() >= kGestureFingers || !could_click_build_) return;
  if (event.button == PointerButton::kSecondary) return onPressRight.Emit(pressed);
  onPress.Emit(pressed);
  onPressEx.Emit(pressed, event);
}
