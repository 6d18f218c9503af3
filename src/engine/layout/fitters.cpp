/*
 * Holds what single nodes ask of layout. Setters of LayoutElement and FitContent store a value and
 * queue the node and its parent, and the layout pass reads the values back later. AspectFit
 * instead resizes its node at once, from its setters and hooks.
 */
#include "engine/layout/fitters.h"

#include <algorithm>
#include <utility>

#include "engine/scene/fields.h"

void LayoutComponent::Invalidate() {
  InvalidateLayout(GetNode());
  if (Node* parent = GetNode().PeekParent()) InvalidateLayout(*parent);
}

void LayoutElement::SetIgnored(bool ignored) {
  if (std::exchange(ignored_, ignored) != ignored) Invalidate();
}

void LayoutElement::Change(float& member, float value) {
  if (std::exchange(member, value) != value) Invalidate();
}

std::optional<float> LayoutElement::Preferred(Axis axis) const {
  return preferred_[axis] >= 0 ? std::optional(preferred_[axis]) : std::nullopt;
}

// The minimum is applied last, so it wins over a smaller maximum: 100 with a maximum of 50 and a
// minimum of 80 gives 80.
float LayoutElement::Limit(Axis axis, float size) const {
  return std::max(max_[axis] >= 0 ? std::min(size, max_[axis]) : size, min_[axis]);
}

void LayoutElement::Describe(Fields& fields) {
  fields("ignore", ignored_);
  fields("flex", flex_);
  fields("preferred-width", preferred_.x);
  fields("preferred-height", preferred_.y);
  fields("min-width", min_.x);
  fields("min-height", min_.y);
  fields("max-width", max_.x);
  fields("max-height", max_.y);
}

bool FitContent::Fits(Axis axis) const {
  return axes_ != (axis == kHorizontal ? Axes::kHeight : Axes::kWidth);
}

void FitContent::SetAxes(Axes axes) {
  axes_ = axes;
  Invalidate();
}

void FitContent::Describe(Fields& fields) { fields("axes", axes_, {"both", "width", "height"}); }

void AspectFit::SetRatio(float ratio) {
  ratio_ = ratio;
  Fit();
}

void AspectFit::SetMode(Mode mode) {
  mode_ = mode;
  Fit();
}

void AspectFit::Describe(Fields& fields) {
  fields("mode", mode_, {"inside", "cover", "height-from-width", "width-from-height"});
  fields("ratio", ratio_);
}

void AspectFit::Fit() {
  Node& node = GetNode();
  // Resizing the node can lead back here through OnRectChanged, which fitting_ cuts short. It is
  // tested last, since a return for another reason would leave it set.
  if (!IsRunning() || !node.PeekParent() || !(ratio_ > 0) || std::exchange(fitting_, true)) return;
  if (mode_ == Mode::kHeightFromWidth) {
    node.SetHeight(node.Size().x / ratio_);
  } else if (mode_ == Mode::kWidthFromHeight) {
    node.SetWidth(node.Size().y * ratio_);
  } else {
    // Stretched, so that it hears of its parent's changes.
    node.SetAnchors({0, 0}, {1, 1});
    const Vec2 room = node.PeekParent()->Size();
    // The widths that match the parent's width and its height. A room of 300 by 100 with a ratio
    // of 2 gives 300 and 200, so inside is 200 by 100 and cover 300 by 150.
    const auto [inside, cover] = std::minmax({room.x, room.y * ratio_});
    const float width = mode_ == Mode::kInsideParent ? inside : cover;
    node.SetSize({width, width / ratio_});
  }
  fitting_ = false;
}
