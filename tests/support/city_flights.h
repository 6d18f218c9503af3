// What flies over the city: the dragon and the birds.
#pragma once

#include "engine/scene/node.h"

// The picture flying in a sky's container, if one is on its way; the container also holds the
// two ends of its path.
inline Ref<Node> FlyerIn(const Node& sky) {
  for (const Ref<Node>& child : sky.Children()) {
    if (child->Name() != "StartPos" && child->Name() != "EndPos") return child;
  }
  return nullptr;
}
