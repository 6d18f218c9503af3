// Something in a pan-and-zoom scene that can be tapped, held or dragged. A press on any graphic
// below its node reaches it, and only such a press lets the scene be dragged.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/node.h"

class HomeScreenElement : public Component, public PressHandler, public DragHandler {
 public:
  static constexpr float CheckClickTime = 1.5F;
  static constexpr float CheckLongPressTime = 1.2F;

  void SetClickEvent(Action onClick) { OnClick = std::move(onClick); }
  // A dialog over the scene that closes under a tap calls this: a press that comes within
  // `seconds` is the rest of a double tap on the dialog, and no tap on the scene.
  static void IgnorePressesFor(double seconds);

  Action OnClick;
  Action OnLongPress;

 protected:
  // Whether a press posts SCREEN_DOWN_EVENT.
  virtual bool IsDownEvent() const { return true; }

  void OnBeginDrag(const PointerEvent& event) override;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  Routine WatchForLongPress();

  RoutineHandle long_press_;
  double down_time_ = 0;
  bool pressed_ = false;
  bool dragging_ = false;
};

// The ground: it only lets the scene be dragged.
using HomeScreenBg = HomeScreenElement;
