// Pointer and keyboard events, and the handlers that a component inherits to receive them.
//
// An event starts at the topmost graphic under the pointer and climbs to the nearest node with an
// enabled handler of its kind; every such handler on that node gets it. Presses and drags find
// their nodes separately, which is how a button can sit in a list.
#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "engine/input/input_event.h"

class Node;

struct PointerEvent {
  enum Kind { kDown, kUp, kClick, kGrab, kBeginDrag, kDrag, kEndDrag, kWheel, kEnter, kExit };

  bool IsPrimary() const { return button == PointerButton::kPrimary; }

  int pointer = kMousePointer;
  PointerButton button = PointerButton::kPrimary;
  Vec2 position{};  // In screen space (see graphics/screen.h).
  Vec2 press_position{};
  Vec2 delta{};  // Since the last event; at the start of a drag, since the press.
  Vec2 wheel_notches{};
  Ref<Node> hit;  // The topmost graphic under the pointer.
  bool dragging = false;
};

class PressHandler {
 public:
  // False leaves presses to the nodes above, as if this were no handler.
  virtual bool TakesPresses() const { return true; }

  virtual void OnPointerDown(const PointerEvent& event) {}
  // Also comes, with no click after it, when another node starts to be dragged.
  virtual void OnPointerUp(const PointerEvent& event) {}
  // After OnPointerUp and before OnEndDrag, if the pointer is still over the node.
  virtual void OnPointerClick(const PointerEvent& event) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual bool TakesDrags() const { return true; }

  // A press that may become a drag.
  virtual void OnGrab(const PointerEvent& event) {}
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual bool TakesWheel() const { return true; }

  virtual void OnWheel(const PointerEvent& event) = 0;

 protected:
  ~WheelHandler() = default;
};

// These go to every handler from the graphic up to the root, not just the nearest.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) {}
  virtual void OnPointerExit(const PointerEvent& event) {}

 protected:
  ~HoverHandler() = default;
};

// A press gives the focus to the nearest of these, or takes it away when there is none.
class FocusHandler {
 public:
  virtual bool TakesText() const { return false; }

  virtual void OnFocus() {}
  virtual void OnFocusLost() {}
  virtual void OnKey(Key key) {}
  virtual void OnText(std::string_view text) {}

 protected:
  ~FocusHandler() = default;
};

// Hands an event to the handlers on `node` itself, as when passing one on to a hit of RaycastAll.
// False when there is none.
bool Deliver(Ref<Node> node, PointerEvent::Kind kind, const PointerEvent& event);

// `node` or its nearest ancestor that handles `kind`; empty when none does.
Ref<Node> FindHandler(Ref<Node> node, PointerEvent::Kind kind);
