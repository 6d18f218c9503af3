/*
 * Ties each kind of pointer event to the handler interface and method that receive it. FindHandler
 * climbs from a node to the nearest one that has a handler for the kind, and Deliver then calls
 * the handlers of that one node. Both must assign a kind to the same interface.
 */
#include "engine/input/pointer_event.h"

#include "engine/input/handlers.h"

// Does not climb to ancestors: false means that the node is empty or has no willing handler
// itself.
bool Deliver(Ref<Node> node, PointerEvent::Kind kind, const PointerEvent& event) {
  switch (kind) {
    case PointerEvent::kDown: return CallHandlers(node, &PressHandler::OnPointerDown, event);
    case PointerEvent::kUp: return CallHandlers(node, &PressHandler::OnPointerUp, event);
    case PointerEvent::kClick: return CallHandlers(node, &PressHandler::OnPointerClick, event);
    case PointerEvent::kGrab: return CallHandlers(node, &DragHandler::OnGrab, event);
    case PointerEvent::kBeginDrag: return CallHandlers(node, &DragHandler::OnBeginDrag, event);
    case PointerEvent::kDrag: return CallHandlers(node, &DragHandler::OnDrag, event);
    case PointerEvent::kEndDrag: return CallHandlers(node, &DragHandler::OnEndDrag, event);
    case PointerEvent::kWheel: return CallHandlers(node, &WheelHandler::OnWheel, event);
    case PointerEvent::kEnter: return CallHandlers(node, &HoverHandler::OnPointerEnter, event);
    case PointerEvent::kExit: return CallHandlers(node, &HoverHandler::OnPointerExit, event);
  }
  return false;
}

Ref<Node> FindHandler(Ref<Node> node, PointerEvent::Kind kind) {
  // These comparisons rely on the order of the enum: press kinds first, then drag kinds up to
  // kEndDrag.
  if (kind <= PointerEvent::kClick) return NearestWithHandler<PressHandler>(node);
  if (kind <= PointerEvent::kEndDrag) return NearestWithHandler<DragHandler>(node);
  if (kind == PointerEvent::kWheel) return NearestWithHandler<WheelHandler>(node);
  return NearestWithHandler<HoverHandler>(node);
}
