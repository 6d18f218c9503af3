// The scene's graphics from back to front. Drawing and hit testing share it, so they always agree.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/canvas.h"

class Graphic;

class DrawOrder {
 public:
  struct Entry {
    Graphic* graphic;
    DrawState state;
    size_t place_in_tree;
  };

  // Good until the next call or the end of the frame.
  std::span<const Entry> Collect(const Node& root);

 private:
  void Visit(const Node& node, DrawState state);

  std::vector<Entry> entries_;
};
