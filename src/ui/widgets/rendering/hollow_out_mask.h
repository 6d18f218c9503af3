// Covers its rectangle with its colour, except for a hole over another node.
#pragma once

#include "engine/graphics/graphic.h"

class HollowOutMask final : public Graphic {
 public:
  // The hole stays where the target is now. An empty target closes it.
  void SetTarget(Ref<Node> target);
  // Whether a tap on the target reaches what lies below the mask.
  void SetRayPenetration(bool passes) { isRayPenetration = passes; }

  bool IsHitAt(Vec2 point) const override;

 private:
  void BuildMesh(Mesh& mesh) override;

  Ref<Node> target_;
  Rect hole_;  // In the mask's own space.
  bool isRayPenetration = true;
};
