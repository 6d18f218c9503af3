#include "engine/controls/track.h"

#include <algorithm>

#include "engine/scene/fields.h"

void Track::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("direction", direction_, {"right", "left", "up", "down"});
  fields.Optional("Handle", handle_);
}

float Track::FractionAt(Vec2 canvas_point) const {
  const Ref<Node> area = handle_->Parent();
  const float length = area->Size()[Axis()];
  if (length <= 0) return 0;
  return Oriented((area->FromCanvas(canvas_point) - area->LocalRect().min)[Axis()] / length);
}

void Track::Span(Node& part, float from, float to) const {
  Placement placement = part.GetPlacement();
  placement.anchor_min[Axis()] = std::min(Oriented(from), Oriented(to));
  placement.anchor_max[Axis()] = std::max(Oriented(from), Oriented(to));
  part.SetPlacement(placement);
}

float Track::Oriented(float fraction) const {
  const bool reversed = direction_ == Direction::kLeft || direction_ == Direction::kDown;
  return reversed ? 1 - fraction : fraction;
}
