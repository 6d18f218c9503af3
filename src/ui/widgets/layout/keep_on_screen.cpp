#include "ui/widgets/layout/keep_on_screen.h"

#include "engine/graphics/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

void KeepOnScreen::Describe(Fields& fields) { fields("margin", margin_); }

void KeepOnScreen::OnStart() {
  home_ = GetNode().Position();
  placed_ = home_;
}

void KeepOnScreen::OnLateUpdate() {
  Node& node = GetNode();
  if (node.Position() != placed_) home_ = node.Position();  // moved by code or a tween
  const Ref<Node> parent = node.Parent();
  if (!parent) return;
  // Measured from the home place each frame, so that a panel that pops in or slides is followed.
  const Affine& outer = parent->ToCanvas();
  Rect rect = node.CanvasRect();
  const Vec2 back = outer.ApplyToVector(home_ - node.Position());
  rect.min += back;
  rect.max += back;
  const Vec2 half = ScreenSize() * 0.5F - Vec2(margin_, margin_);
  const Vec2 excess = ShiftInto(rect, {-half, half});
  const Vec2 place = home_ + outer.Inverse().ApplyToVector(excess);
  if (glm::length(place - node.Position()) < 0.5F) {
    placed_ = node.Position();
    return;
  }
  node.SetPosition(place);
  placed_ = place;
}
