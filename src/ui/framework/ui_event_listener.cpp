/*
 * Gives a node a listener on demand and passes its pointer, focus and key events on to the
 * callbacks stored there.
 */
#include "ui/framework/ui_event_listener.h"

#include "engine/graphics/graphic.h"

Ref<UIEventListener> UIEventListener::Get(Ref<Node> node) {
  // Only a raycast target is hit by the pointer; a node without a Graphic is left as it is.
  if (const Ref<Graphic> graphic = node->Get<Graphic>()) graphic->SetRaycastTarget(true);
  const Ref<UIEventListener> listener = node->GetOrAdd<UIEventListener>();
  // Undoes an earlier remove, whose callbacks then work again.
  listener->SetEnabled(true);
  return listener;
}

Ref<UIEventListener> UIEventListener::Get(Ref<Node> node, Payload parameter) {
  const Ref<UIEventListener> listener = Get(node);
  // Replaces any earlier parameter; the overload without one keeps it.
  listener->Parameter = std::move(parameter);
  return listener;
}

void UIEventListener::remove(Ref<Node> node) {
  if (const Ref<UIEventListener> listener = node->Get<UIEventListener>())
    listener->SetEnabled(false);
}

void UIEventListener::OnPointerClick(const PointerEvent& event) {
  onClick(GetNode());
  onClickWithParam(GetNode(), Parameter);
}

void UIEventListener::OnPointerDown(const PointerEvent& event) {
  onDown(GetNode());
  onDownEvent(GetNode(), event);
}

void UIEventListener::OnPointerUp(const PointerEvent& event) {
  onUp(GetNode());
  onUpEvent(GetNode(), event);
}

void UIEventListener::OnKey(Key key) {
  if (key == Key::kLeft || key == Key::kRight) {
    onMove(GetNode());
  }
}
