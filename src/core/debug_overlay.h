// Plain buttons and texts over the whole game, for developer tools that have no template.
#pragma once

#include <string_view>

#include "engine/base/callback.h"
#include "engine/scene/node.h"

class Label;

// Places are measured right and down from the screen's top left corner.
class DebugOverlay {
 public:
  // The overlay's nodes live and die with `host`.
  explicit DebugOverlay(Node& host);

  void AddButton(std::string_view text, Vec2 place, Vec2 size, Action on_click) const;
  // It reaches from `top` to the bottom of the screen.
  Ref<Label> AddText(float top) const;

 private:
  Ref<Node> AddBox(std::string_view name, Vec2 place, Vec2 size) const;

  Ref<Node> root_;
};
