// Sizes and positions that follow from content. Layout runs once a frame, before drawing, and only
// where something changed. Widths are settled first, since heights may depend on them.
#pragma once

#include <optional>

#include "engine/scene/node.h"

// Indexes a Vec2.
enum Axis { kHorizontal, kVertical };

// A component that knows how much room its content needs.
class Measurable {
 public:
  // The height is that for the node's present width.
  virtual float Measure(Axis axis) const = 0;

 protected:
  ~Measurable() = default;
};

// Has the node laid out again, with the groups around it, before the next drawing.
void InvalidateLayout(Node& node);

// Does all pending layout, so that sizes and positions can be read at once.
void FlushLayout();
void RebuildLayoutNow(Node& node);

// The size that layout gives the node if it has the room: that of its LayoutElement, else that of
// its content where it has an automatic size, else its present size.
float PreferredSize(const Node& node, Axis axis);

// Whether the node's size is left to layout along that axis.
bool HasAutomaticSize(const Node& node, Axis axis);

// The room that the node's content needs; nothing when it has no measurable content.
std::optional<float> ContentSize(const Node& node, Axis axis);

// How many times a node or a nest of groups has been laid out.
int LayoutCount();
