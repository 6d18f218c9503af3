// The geometry of nodes. Sizes follow changes at once; transforms are worked out when asked for.

#include "engine/scene/node.h"

#include "engine/scene/scene.h"

namespace {

// Smaller differences are rounding errors, which must not keep layout busy.
constexpr float kLayoutTolerance = 0.005F;

}  // namespace

void Node::SetPlacement(const Placement& placement) {
  if (placement == placement_) return;
  for (const int axis : {0, 1}) {
    // Only the axis that changes leaves automatic sizing: a new width keeps an automatic height.
    if (placement.size_delta[axis] != placement_.size_delta[axis]) auto_size_[axis] = false;
  }
  // Unlike SetPosition, this moves the arranged position along, so layout may still place the node
  // afterwards.
  if (placement.position != placement_.position) arranged_position_ = placement.position;
  placement_ = placement;
  InvalidateTransform();
  RefreshSize();
  NotifyParentOfRect();
}

// Apart from the cases below, arranged_position_ stays behind, and that gap is how ArrangePosition
// knows that code has moved the node.
void Node::SetPosition(Vec2 position) {
  if (std::exchange(placement_.position, position) == position) return;
  // Zero is how code resets a cell that it is about to hand to a list.
  if (position == Vec2(0) || LocalPosition() == Vec2(0)) arranged_position_ = position;
  InvalidateTransform();
  NotifyParentOfRect();
}

void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(placement_.pivot, pivot) == pivot) return;
  InvalidateTransform();
  NotifyParentOfRect();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  SetPlacement({min, max, Pivot(), Position(), SizeDelta()});
}

void Node::SetSizeDelta(Vec2 size_delta) {
  SetPlacement({AnchorMin(), AnchorMax(), Pivot(), Position(), size_delta});
}

// With a parent 400 wide and anchors from 0 to 1 the span is 400, so a width of 300 is stored as a
// delta of -100.
void Node::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // Inverts OffsetMin and OffsetMax: corners at x 10 and 50 with pivot 0.5 give position 30 and
  // size delta 40.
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

void Node::SetAutoSize(bool width, bool height) {
  const glm::bvec2 automatic(width, height);
  if (std::exchange(auto_size_, automatic) == automatic) return;
  Notify(&Component::OnRectChanged);
  NotifyParentOfRect();
}

void Node::ArrangeSize(int axis, float size) {
  const float delta = size - AnchorSpan()[axis];
  // Written as a negation so that a NaN also returns here and never reaches the placement.
  if (!(std::abs(delta - placement_.size_delta[axis]) > kLayoutTolerance)) return;
  // Set directly, since SetPlacement would end the automatic size and notify the parent.
  placement_.size_delta[axis] = delta;
  InvalidateTransform();
  RefreshSize();
}

void Node::ArrangePosition(int axis, float local_position) {
  // Must be judged before the next line overwrites the old arranged position. The new one is
  // recorded even when the node is left where code put it.
  const bool is_moved_by_code = glm::distance(Position(), arranged_position_) > kLayoutTolerance;
  arranged_position_[axis] = local_position - AnchorPoint()[axis];
  if (is_moved_by_code || Position() == arranged_position_) return;
  placement_.position = arranged_position_;
  InvalidateTransform();
}

const Affine& Node::ToCanvas() const {
  // Asking for a transform first brings those of all ancestors up to date. InvalidateTransform
  // relies on this when it stops at a stale node.
  if (std::exchange(transform_stale_, false)) {
    const Affine local = Affine::From(LocalPosition(), rotation_, scale_);
    to_canvas_ = parent_ ? parent_->ToCanvas() * local : local;
  }
  return to_canvas_;
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return {};
  // The point in the parent's space from which position counts. With a parent 400 wide, its pivot
  // at 0.5 and both anchors at 1, x is 400 * 0.5 + 0 = 200, the right edge.
  return parent_->size_ * (AnchorMin() - parent_->Pivot()) + AnchorSpan() * Pivot();
}

Vec2 Node::AnchorSpan() const {
  return parent_ ? parent_->size_ * (AnchorMax() - AnchorMin()) : Vec2();
}

// Passes a size change down: when the parent grows from 400 to 500, a stretched child with delta
// -20 goes from 380 to 480. Callers invalidate the transforms first, as anchor points depend on
// the parent's size too.
void Node::RefreshSize() {
  const Vec2 size = AnchorSpan() + SizeDelta();
  if (std::exchange(size_, size) == size) return;
  Scene::MarkChanged();
  // Children settle before this node's own hooks run. The index allows for hooks that change
  // children_.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshSize();
  Notify(&Component::OnRectChanged);
}

void Node::NotifyParentOfRect() {
  if (parent_) parent_->Notify(&Component::OnChildRectChanged);
}

// Below a stale node everything is stale already.
void Node::InvalidateTransform() {
  // Marked even when stale already: a transform that nobody drew stays stale.
  Scene::MarkChanged();
  if (std::exchange(transform_stale_, true)) return;
  for (const auto& child : children_) child->InvalidateTransform();
}
