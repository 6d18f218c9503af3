// What every kind of button does to show its state: it changes size under the finger, and it greys.
#pragma once

#include <memory>
#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

class Graphic;
class Material;

inline constexpr int kClickSound = 2002;
inline constexpr int kCloseSound = 2004;

// Eases a node between its rest scale and multiples of it, in real time.
class PressScale {
 public:
  // Only the first call counts. Without `rest`, the node's present scale is its rest scale.
  void Attach(Ref<Node> target, std::optional<Vec2> rest = {});
  void EaseTo(Vec2 factor);
  void Release() { EaseTo({1, 1}); }
  // Where the easing goes, at once.
  void Finish() { tween_.Complete(); }
  // Back at rest, at once.
  void Reset();

  Ref<Node> Target() const { return target_; }
  Vec2 Rest() const { return rest_; }

  float seconds = 0.2F;
  Ease ease = Ease::kInOutCirc;

 private:
  Ref<Node> target_;
  Vec2 rest_{1, 1};
  Tween tween_;
};

// Swaps a graphic between the material it first had and the shared grey one.
class GreyLook {
 public:
  void Apply(Graphic& graphic, bool grey);

 private:
  std::optional<std::shared_ptr<Material>> own_;
};
