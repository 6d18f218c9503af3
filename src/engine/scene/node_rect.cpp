// The geometry of nodes. Sizes follow changes at once; transforms are worked out when asked for.

#include "engine/scene/node.h"

void Node::SetPlacement(const Placement& placement) {
  if (placement == placement_) return;
  placement_ = placement;
  InvalidateTransform();
  RefreshSize();
}

void Node::SetPosition(Vec2 position) {
  if (std::exchange(placement_.position, position) != position) InvalidateTransform();
}

void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(placement_.pivot, pivot) != pivot) InvalidateTransform();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  SetPlacement({min, max, Pivot(), Position(), SizeDelta()});
}

void Node::SetSizeDelta(Vec2 size_delta) {
  SetPlacement({AnchorMin(), AnchorMax(), Pivot(), Position(), size_delta});
}

void Node::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
  SetPlacement({AnchorMin(), AnchorMax(), Pivot(), min + (max - min) * Pivot(), max - min});
}

void Node::SetScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) InvalidateTransform();
}

void Node::SetRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) InvalidateTransform();
}

void Node::SetCanvasPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->FromCanvas(position) : position);
}

const Affine& Node::ToCanvas() const {
  if (std::exchange(transform_stale_, false)) {
    const Affine local = Affine::From(LocalPosition(), rotation_, scale_);
    to_canvas_ = parent_ ? parent_->ToCanvas() * local : local;
  }
  return to_canvas_;
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {};
  return parent_->size_ * (AnchorMin() - parent_->Pivot()) + AnchorSpan() * Pivot();
}

Vec2 Node::AnchorSpan() const {
  return parent_ ? parent_->size_ * (AnchorMax() - AnchorMin()) : Vec2();
}

void Node::RefreshSize() {
  const Vec2 size = AnchorSpan() + SizeDelta();
  if (std::exchange(size_, size) == size) return;
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshSize();
  Notify(&Component::OnRectChanged);
}

// Below a stale node everything is stale already.
void Node::InvalidateTransform() {
  if (std::exchange(transform_stale_, true)) return;
  for (const auto& child : children_) child->InvalidateTransform();
}
