/*
 * Converts screen points to fractions of the handle's parent, and fractions to anchors, for the
 * controls built on it. Oriented flips fractions for left and down and is its own inverse, so both
 * directions share it.
 */
#include "engine/controls/track.h"

#include <algorithm>

#include "engine/graphics/screen.h"
#include "engine/scene/fields.h"

void Track::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("direction", direction_, {"right", "left", "up", "down"});
  fields.Optional("Handle", handle_);
}

float Track::FractionAt(Vec2 screen_point) const {
  const Ref<Node> area = handle_->Parent();
  const float length = area->Size()[AxisIndex()];
  if (length <= 0) return 0;
  return Oriented((ScreenToLocal(*area, screen_point) - area->LocalRect().min)[AxisIndex()] /
                  length);
}

void Track::Span(Node& part, float from, float to) const {
  Placement placement = part.GetPlacement();
  // Flipping swaps the ends: 0.2 to 0.5 becomes 0.8 to 0.5, so they are sorted again.
  placement.anchor_min[AxisIndex()] = std::min(Oriented(from), Oriented(to));
  placement.anchor_max[AxisIndex()] = std::max(Oriented(from), Oriented(to));
  part.SetPlacement(placement);
}

float Track::Oriented(float fraction) const {
  const bool reversed = direction_ == Direction::kLeft || direction_ == Direction::kDown;
  return reversed ? 1 - fraction : fraction;
}
