/*
 * Builds tweens that run a fraction from 0 to 1 and turn it into a property's value at each step.
 * Most go through Animate, which pairs a getter with a setter; a path measures its way along
 * points instead. A tween belongs to the node or component it is made with, and KillTweens finds
 * it by that owner.
 */
#include "engine/animation/node_tweens.h"

#include <optional>

#include "engine/base/service.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"

namespace {

// Not clamped, so that an ease can overshoot.
template <class T>
T Blend(const T& from, const T& to, float t) {
  // Returned as it is, because the sum below could miss the target by a rounding error.
  if (t == 1) return to;
  if constexpr (std::same_as<T, Color>) {
    return Lerp(from, to, t);
  } else {
    return from + (to - from) * t;
  }
}

template <class Target, class T>
Tween Animate(const Ref<Target>& target, T (Target::*get)() const, void (Target::*set)(T), T to,
              float seconds) {
  // The start is read at the first step, not here. A node at 0 now and at 40 when the tween begins
  // moves from 40.
  auto step = [=, from = std::optional<T>()](float t) mutable {
    if (!from) from = ((*target).*get)();
    ((*target).*set)(Blend(*from, to, t));
  };
  return Tween::Value(0, 1, seconds, {target, std::move(step)});
}

Vec2 PointAlong(const std::vector<Vec2>& points, float fraction) {
  // First the whole length, then the part to travel. For (0,0), (30,0), (30,10) and 0.9 that is 36
  // of 40: 30 use up the first line, and 6 of 10 on the second give (30,6).
  float left = 0;
  for (std::size_t i = 1; i < points.size(); ++i) left += glm::distance(points[i - 1], points[i]);
  left *= fraction;
  for (std::size_t i = 1; i < points.size() && fraction < 1; ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    // Points that coincide are passed over, which avoids dividing by 0. A fraction below 0 gives a
    // point before the first one.
    if (length > 0 && left < length) return Blend(points[i - 1], points[i], left / length);
    left -= length;
  }
  // Also the answer from 1 up, so an ease that overshoots does not leave the end of the path.
  return points.back();
}

}  // namespace

Tween TweenPosition(Ref<Node> node, Vec2 to, float seconds) {
  return Animate(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween TweenLocalPosition(Ref<Node> node, Vec2 to, float seconds) {
  return Animate(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenWorldPosition(Ref<Node> node, Vec2 to, float seconds) {
  return Animate(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween TweenPath(Ref<Node> node, std::vector<Vec2> points, float seconds) {
  auto step = [node, points = std::move(points), begun = false](float t) mutable {
    // The node's place at the first step becomes the first point, so the list is not empty even if
    // the caller's was.
    if (!std::exchange(begun, true)) points.insert(points.begin(), node->LocalPosition());
    node->SetLocalPosition(PointAlong(points, t));
  };
  return Tween::Value(0, 1, seconds, {node, std::move(step)});
}

Tween TweenScale(Ref<Node> node, Vec2 to, float seconds) {
  // The types are spelled out to pick the Vec2 form of SetScale.
  return Animate<Node, Vec2>(node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween TweenScale(Ref<Node> node, float to, float seconds) {
  return TweenScale(node, Vec2(to), seconds);
}

Tween TweenRotation(Ref<Node> node, float degrees, float seconds) {
  return Animate(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween TweenSize(Ref<Node> node, Vec2 to, float seconds) {
  return Animate(node, &Node::Size, &Node::SetSize, to, seconds);
}

Tween TweenTint(Ref<Graphic> graphic, Color to, float seconds) {
  return Animate(graphic, &Graphic::Tint, &Graphic::SetTint, to, seconds);
}

Tween TweenAlpha(Ref<Graphic> graphic, float to, float seconds) {
  return Animate(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween TweenGroupAlpha(Ref<Node> node, float to, float seconds) {
  // The group is looked up or added at once, not when the tween begins.
  const Ref<CanvasGroup> group = node ? node->GetOrAdd<CanvasGroup>() : nullptr;
  return Animate(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenFill(Ref<Image> image, float to, float seconds) {
  return Animate(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

void KillTweens(Ref<Node> node) {
  Tweens* tweens = FindService<Tweens>();
  if (!tweens || !node) return;
  tweens->KillAllOf(node);
  // Tweens of tint, alpha and fill belong to a component, so killing the node's own would miss
  // them.
  for (const auto& component : node->PeekComponents()) tweens->KillAllOf(component.get());
}
