// Components that change how their node and everything below it is drawn and hit.
#pragma once

#include <limits>

#include "engine/scene/node.h"

// What a node inherits from its ancestors.
struct DrawState {
  int order = 0;
  float alpha = 1;
  bool blocks_raycasts = true;
  Rect clip;  // In canvas space.
};

class DrawModifier : public Component {
 public:
  DrawModifier() : Component(DrawRole::kModifier) {}
  virtual void Apply(DrawState& state) const = 0;
};

// Draws its subtree above everything of a lower order, wherever that is in the tree. Among equal
// orders the tree decides; outside any canvas the order is 0.
class Canvas final : public DrawModifier {
 public:
  // Its own, or else the one it inherits.
  int SortingOrder() const;
  void SetSortingOrder(int order);
  bool OverridesSorting() const { return order_ != kInherited; }
  void SetOverrideSorting(bool own) { SetSortingOrder(own ? SortingOrder() : kInherited); }

  // Lets a pop-up reach out of the list that it opens in.
  void SetEscapesClips(bool escapes);

  void Apply(DrawState& state) const override;
  void Describe(Fields& fields) override;

 private:
  static constexpr int kInherited = std::numeric_limits<int>::min();

  int order_ = kInherited;
  bool escapes_clips_ = false;
};

// Fades its subtree, locks its controls or lets pointers through it.
class CanvasGroup final : public DrawModifier {
 public:
  // False when a group at or above the node locks its controls.
  static bool AllowsInteraction(const Node& node);

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocks_raycasts_ = blocks; }

  void Apply(DrawState& state) const override;
  void Describe(Fields& fields) override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
};

// Nothing of its subtree is drawn or hit outside the upright rectangle around its node.
class RectClip : public DrawModifier {
 public:
  void Apply(DrawState& state) const override;
};
