/*
 * Turns input into calls on the handlers of the nodes it concerns. Pointer input is matched to the
 * node under it, updates hovering, and then takes that pointer's press through Press, Drag and
 * Release; the nodes chosen at the press remain its targets unless a drag takes over. Keys and
 * text go to the focused node, which a press chooses. Handlers run amid these steps and may call
 * back, so Release and Hover take the old state out before they deliver anything.
 */
#include "engine/input/event_router.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/raycast.h"
#include "engine/input/handlers.h"

void EventRouter::Route(const PointerInput& input) {
  Pointer& pointer = pointers_[input.pointer];
  PointerEvent& event = pointer.event;
  event.pointer = input.pointer;
  // A press starts without travel, since the stored position may be where an earlier touch ended.
  event.delta = input.action == PointerInput::kDown ? Vec2() : input.position - event.position;
  event.position = input.position;
  event.hit = Raycast(input.position);
  Hover(pointer, event.hit);

  // A mouse makes one press at a time: its other buttons are ignored meanwhile.
  const bool same_press = pointer.down && input.button == event.button;
  if (input.action == PointerInput::kDown) {
    if (same_press) Release(pointer, false);  // Its release got lost.
    if (!pointer.down) Press(pointer, input.button);
  } else if (input.action == PointerInput::kCancel) {
    Release(pointer, false);
  } else {
    // Comes before the release, so that travel reported only by the final kUp can still begin a
    // drag. The button is not compared here, because a move need not name the one that is held.
    if (pointer.down && event.delta != Vec2()) Drag(pointer);
    if (same_press && input.action == PointerInput::kUp) Release(pointer, true);
  }
  // A lifted finger is over nothing, while the mouse goes on hovering.
  if (!pointer.down && input.pointer != kMousePointer) Hover(pointer, nullptr);
}

void EventRouter::Route(const WheelInput& input) {
  const PointerEvent event{
      .position = input.position, .wheel_notches = input.notches, .hit = Raycast(input.position)};
  Deliver(FindHandler(event.hit, PointerEvent::kWheel), PointerEvent::kWheel, event);
}

void EventRouter::Route(const KeyInput& input) {
  CallHandlers(Focused(), &FocusHandler::OnKey, input.key);
}

void EventRouter::Route(const TextInput& input) {
  CallHandlers(Focused(), &FocusHandler::OnText, input.text);
}

bool EventRouter::IsDown(int pointer) const {
  const auto found = pointers_.find(pointer);
  return found != pointers_.end() && found->second.down;
}

void EventRouter::SetFocus(Ref<Node> node) {
  if (node == focused_) return;
  // The new focus is stored before the old node hears of its loss. Its handler may call SetFocus()
  // again; that inner call has then told its own node, and the check below keeps this one silent.
  CallHandlers(std::exchange(focused_, node), &FocusHandler::OnFocusLost);
  if (node == focused_) CallHandlers(node, &FocusHandler::OnFocus);
}

bool EventRouter::WantsText() const {
  return focused_ && std::ranges::any_of(focused_->PeekComponents(), [](const auto& component) {
           const FocusHandler* handler = AsHandler<FocusHandler>(component.get());
           return handler && handler->TakesText();
         });
}

namespace {

void AddOnce(std::vector<EventRouter::PressGuard>& guards, EventRouter::PressGuard guard) {
  // Callbacks that have become empty are dropped at each addition. Those without a key cannot be
  // compared, so they are added every time.
  std::erase_if(guards, [](const EventRouter::PressGuard& each) { return !each; });
  if (!guard || (guard.Key() && std::ranges::any_of(guards, [&](const auto& each) {
                   return each.Key() == guard.Key();
                 })))
    return;
  guards.push_back(std::move(guard));
}

bool AnySays(const std::vector<EventRouter::PressGuard>& guards, const PointerEvent& press) {
  return std::ranges::any_of(guards,
                             [&](const EventRouter::PressGuard& each) { return each(press); });
}

}  // namespace

void EventRouter::AddPressGuard(PressGuard guard) { AddOnce(press_guards_, std::move(guard)); }

void EventRouter::AddPressPass(PressGuard pass) { AddOnce(press_passes_, std::move(pass)); }

bool EventRouter::RefusesPress(const PointerEvent& press) const {
  return AnySays(press_guards_, press);
}

bool EventRouter::Admits(PointerEvent& press) const {
  if (!RefusesPress(press)) return true;
  if (!AnySays(press_passes_, press)) return false;
  bool beneath = false;
  for (const Ref<Node>& hit : RaycastAll(press.position)) {
    // exchange() yields the old flag, so everything up to and including the original hit is
    // skipped. With hits A, B, C and a press on B, only C is examined.
    if (!std::exchange(beneath, beneath || hit == press.hit)) continue;
    PointerEvent there = press;
    there.hit = hit;
    if (!RefusesPress(there)) {
      press.hit = hit;
      return true;
    }
    // Each refused node on the way down needs a pass of its own; the first without one ends the
    // search, and the press is swallowed.
    if (!AnySays(press_passes_, there)) return false;
  }
  return false;
}

void EventRouter::Press(Pointer& pointer, PointerButton button) {
  PointerEvent& event = pointer.event;
  event.button = button;
  event.press_position = event.position;
  pointer.down = true;
  // The pointer stays down with no targets, so the rest of a refused press delivers nothing to
  // press or drag handlers.
  if (!Admits(event)) return;

  // First, because the end of an edit may enable the very button that is being pressed.
  SetFocus(NearestWithHandler<FocusHandler>(event.hit));
  pointer.pressed = FindHandler(event.hit, PointerEvent::kDown);
  pointer.dragged = FindHandler(event.hit, PointerEvent::kGrab);
  Deliver(pointer.pressed, PointerEvent::kDown, event);
  Deliver(pointer.dragged, PointerEvent::kGrab, event);
  on_press.Emit(event);
}

void EventRouter::Drag(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  if (!pointer.dragged) return;
  if (!event.dragging) {
    const Vec2 travel = event.position - event.press_position;
    // Measured from where the press began, not from the last event: at a threshold of 10, a travel
    // of (6, 8) starts a drag.
    if (glm::length(travel) < static_cast<float>(drag_threshold_)) return;
    event.dragging = true;
    // The first drag events carry the whole travel, so that none is lost: after moves of 4 and 7
    // along x, delta is 11.
    event.delta = travel;
    DeliverDrag(pointer, PointerEvent::kBeginDrag);
    // When another node has the drag, such as a list around a button, the press ends here with kUp
    // and can no longer click. Compared after kBeginDrag, whose handler may have passed the drag
    // on.
    if (pointer.pressed != pointer.dragged) {
      Deliver(std::exchange(pointer.pressed, nullptr), PointerEvent::kUp, event);
    }
  }
  DeliverDrag(pointer, PointerEvent::kDrag);
}

void EventRouter::DeliverDrag(Pointer& pointer, PointerEvent::Kind kind) {
  // Cleared first, so that only a PassDragTo() made during this delivery counts. A node that takes
  // over at kBeginDrag gets the kDrag that follows, but no kBeginDrag.
  drag_taker_ = nullptr;
  Deliver(pointer.dragged, kind, pointer.event);
  if (drag_taker_) pointer.dragged = std::exchange(drag_taker_, nullptr);
}

void EventRouter::Release(Pointer& pointer, bool may_click) {
  PointerEvent& event = pointer.event;
  const Ref<Node> pressed = std::exchange(pointer.pressed, nullptr);
  const Ref<Node> dragged = std::exchange(pointer.dragged, nullptr);
  pointer.down = false;

  Deliver(pressed, PointerEvent::kUp, event);
  if (may_click && StillUnder(pressed, event)) {
    Deliver(pressed, PointerEvent::kClick, event);
  }
  // Sent after kUp and any kClick, and only if the threshold was reached.
  if (event.dragging) Deliver(dragged, PointerEvent::kEndDrag, event);
  event.dragging = false;
}

bool EventRouter::StillUnder(const Ref<Node>& pressed, const PointerEvent& event) {
  if (!pressed) return false;
  if (pressed == FindHandler(event.hit, PointerEvent::kClick)) return true;
  // Nothing lay over the pressed node when the press began: whatever covers it now, a window that
  // opened in the middle of the tap, does not swallow the tap. One let go elsewhere is let go.
  if (event.dragging) return false;
  for (const Ref<Node>& hit : RaycastAll(event.position)) {
    if (FindHandler(hit, PointerEvent::kClick) == pressed) return true;
  }
  return false;
}

void EventRouter::Hover(Pointer& pointer, Ref<Node> hit) {
  std::vector<Ref<Node>> hovered;
  for (Ref<Node> node = hit; node; node = node->Parent()) hovered.push_back(node);
  const std::vector<Ref<Node>> before = std::exchange(pointer.hovered, hovered);
  for (const Ref<Node>& node : before) {
    // Ancestors are in both lists, so moving between two buttons of one panel exits one and enters
    // the other, while the panel hears nothing.
    if (std::ranges::count(hovered, node) == 0) Deliver(node, PointerEvent::kExit, pointer.event);
  }
  for (const Ref<Node>& node : hovered) {
    if (std::ranges::count(before, node) == 0) Deliver(node, PointerEvent::kEnter, pointer.event);
  }
}
