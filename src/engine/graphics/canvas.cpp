/*
 * Turns settings on a node into changes to the DrawState that its subtree inherits. The setters
 * and Describe store values and mark the scene as changed, and the Apply methods fold them in on a
 * later walk down the tree. SortingOrder and AllowsInteraction climb through the parents instead.
 */
#include "engine/graphics/canvas.h"

#include <algorithm>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

int Canvas::SortingOrder() const {
  for (const Node* node = &GetNode(); node; node = node->PeekParent()) {
    const Canvas* canvas = node->Peek<Canvas>();
    if (canvas && canvas->OverridesSorting()) return canvas->order_;
  }
  return 0;
}

void Canvas::SetSortingOrder(int order) {
  order_ = order;
  Scene::MarkChanged();
}

void Canvas::SetEscapesClips(bool escapes) {
  escapes_clips_ = escapes;
  Scene::MarkChanged();
}

void Canvas::Apply(DrawState& state) const {
  if (OverridesSorting()) state.order = order_;
  // Replaces the clip that the ancestors built up; a RectClip further down still narrows the new
  // one.
  if (escapes_clips_) state.clip = Service<Scene>().Root().LocalRect();
}

void Canvas::Describe(Fields& fields) {
  fields("order", order_);
  fields("escape-clips", escapes_clips_);
  Scene::MarkChanged();  // The caller may write to either.
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
  const CanvasGroup* group = node.Peek<CanvasGroup>();
  if (group && group->IsEnabled() && !group->interactable_) return false;
  return !node.PeekParent() || AllowsInteraction(*node.PeekParent());
}

void CanvasGroup::SetAlpha(float alpha) {
  alpha = std::clamp(alpha, 0.0F, 1.0F);
  // Compared after clamping, so 1.5 on a group already at 1 changes nothing.
  if (std::exchange(alpha_, alpha) != alpha) Scene::MarkChanged();
}

void CanvasGroup::Apply(DrawState& state) const {
  // Nested groups multiply: 0.5 within 0.5 gives 0.25. Raycasts blocked by no outer group cannot
  // be turned on again here.
  state.alpha *= alpha_;
  state.blocks_raycasts &= blocks_raycasts_;
}

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", alpha_);
  fields("interactable", interactable_);
  fields("blocks-raycasts", blocks_raycasts_);
  Scene::MarkChanged();
}

void RectClip::Apply(DrawState& state) const {
  state.clip = state.clip.Intersection(GetNode().CanvasRect());
}
