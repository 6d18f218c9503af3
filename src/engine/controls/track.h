// A control whose child "Handle" is dragged along a line: the base of sliders and scroll bars.
#pragma once

#include "engine/controls/control.h"

class Track : public Control, public DragHandler {
 public:
  // The way in which the value grows.
  enum class Direction { kRight, kLeft, kUp, kDown };

  void Describe(Fields& fields) override;

  // Without a handle, or locked, it is a mere bar and leaves the pointer to the nodes above.
  bool TakesPresses() const override { return IsInteractable() && handle_; }
  bool TakesDrags() const override { return TakesPresses(); }

  Signal<float> on_changed;

 protected:
  // Where a point lies along the handle's parent: 0 at its start and 1 at its end.
  float FractionAt(Vec2 screen_point) const;
  // Anchors a part to that stretch of its parent.
  void Span(Node& part, float from, float to) const;

  Ref<Node> handle_;

 private:
  int AxisIndex() const { return direction_ == Direction::kUp || direction_ == Direction::kDown; }
  float Oriented(float fraction) const;

  Direction direction_ = Direction::kRight;
};
