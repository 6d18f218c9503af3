// Calls the event handlers among a node's components.
#pragma once

#include <vector>

#include "engine/base/guard.h"
#include "engine/scene/node.h"

// Null unless the component is running and is a `Handler` that wants events at present.
template <class Handler>
Handler* AsHandler(Component* component) {
  auto* handler = component && component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
  if constexpr (requires { handler->TakesPresses(); }) {
    if (handler && !handler->TakesPresses()) return nullptr;
  } else if constexpr (requires { handler->TakesDrags(); }) {
    if (handler && !handler->TakesDrags()) return nullptr;
  } else if constexpr (requires { handler->TakesWheel(); }) {
    if (handler && !handler->TakesWheel()) return nullptr;
  }
  return handler;
}

// Empty when neither the node nor an ancestor has such a handler.
template <class Handler>
Ref<Node> NearestWithHandler(const Ref<Node>& start) {
  for (Node* node = start.Get(); node; node = node->PeekParent()) {
    for (const auto& component : node->PeekComponents()) {
      if (AsHandler<Handler>(component.get())) return node;
    }
  }
  return nullptr;
}

// A handler may add, disable or destroy the others, or the node. False when there is none.
template <class Handler, class... Params, class... Args>
bool CallHandlers(const Ref<Node>& node, void (Handler::*method)(Params...), const Args&... args) {
  if (!node) return false;
  std::vector<Ref<Component>> handlers;
  for (const auto& component : node->PeekComponents()) {
    if (AsHandler<Handler>(component.get())) handlers.emplace_back(component.get());
  }
  for (const Ref<Component>& component : handlers) {
    if (Handler* handler = AsHandler<Handler>(component.Get())) {
      Guarded("input", [&] { (handler->*method)(args...); });
    }
  }
  return !handlers.empty();
}
