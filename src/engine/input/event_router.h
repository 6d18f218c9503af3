// Turns plain input into presses, clicks, drags, hovering and focus: Service<EventRouter>().
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "engine/input/pointer_event.h"

class EventRouter {
 public:
  void Route(const PointerInput& input);
  void Route(const WheelInput& input);
  void Route(const KeyInput& input);
  void Route(const TextInput& input);

  bool IsDown(int pointer) const;

  // For a drag handler that hands its drag over: the rest of the drag, and its end, go to `node`.
  void PassDragTo(Ref<Node> node) { drag_taker_ = std::move(node); }

  // How far a pressed pointer moves before it drags.
  int DragThreshold() const { return drag_threshold_; }
  void SetDragThreshold(int distance) { drag_threshold_ = distance; }

  // Whether a release here clicks the node that was pressed.
  static bool StillUnder(const Ref<Node>& pressed, const PointerEvent& event);

  // Each press, once what it landed on has had it: for what gives way to a press beside it.
  Signal<const PointerEvent&> on_press;

  // Asked of each press before it is delivered. A press that one refuses is swallowed: it presses,
  // grabs, focuses and clicks nothing, and its release and drag go nowhere. A guard is asked until
  // its owner is gone, and is added once.
  using PressGuard = Callback<bool(const PointerEvent&)>;
  void AddPressGuard(PressGuard guard);
  bool RefusesPress(const PointerEvent& press) const;
  // Asked of a press that a guard refuses: true passes it on to what lies beneath the node that it
  // hit, where the guards are asked again, as if that node were not there. Added like a guard.
  void AddPressPass(PressGuard pass);

  Ref<Node> Focused() const { return focused_; }
  void SetFocus(Ref<Node> node);
  bool WantsText() const;

 private:
  struct Pointer {
    PointerEvent event;
    bool down = false;
    Ref<Node> pressed;
    Ref<Node> dragged;
    std::vector<Ref<Node>> hovered;
  };

  void Press(Pointer& pointer, PointerButton button);
  // Whether the press may be delivered; a press that is passed on gets the hit beneath.
  bool Admits(PointerEvent& press) const;
  void Drag(Pointer& pointer);
  void Release(Pointer& pointer, bool may_click);
  void DeliverDrag(Pointer& pointer, PointerEvent::Kind kind);
  void Hover(Pointer& pointer, Ref<Node> hit);

  std::map<int, Pointer> pointers_;
  Ref<Node> focused_;
  int drag_threshold_ = 10;
  Ref<Node> drag_taker_;
  std::vector<PressGuard> press_guards_;
  std::vector<PressGuard> press_passes_;
};
