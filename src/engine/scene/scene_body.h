// What a node carries beside its rectangle when something searches or sorts nodes: a tag, the
// radius of a circle around it and a layer.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

class SceneBody final : public Component {
 public:
  // 0 for a node without a body.
  static int LayerOf(const Node& node) {
    const SceneBody* body = node.Peek<SceneBody>();
    return body ? body->layer : 0;
  }
  // Of the node only; a body is added where the layer is not already 0 without one.
  static void SetLayer(Node& node, int layer) {
    if (layer != 0 || node.Peek<SceneBody>()) node.GetOrAdd<SceneBody>()->layer = layer;
  }

  // So that a copy of the node keeps them.
  void Describe(Fields& fields) override {
    fields("tag", tag);
    fields("radius", radius);
    fields("layer", layer);
  }

  std::string tag;
  float radius = 0;  // in world units
  int layer = 0;
};
