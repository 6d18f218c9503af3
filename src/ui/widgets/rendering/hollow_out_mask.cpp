/*
 * Paints its rectangle as strips around a hole taken from a target node and, while penetration is
 * on, reports no hit over that target.
 */
#include "ui/widgets/rendering/hollow_out_mask.h"

#include <utility>

void HollowOutMask::SetTarget(Ref<Node> target) {
  target_ = std::move(target);
  const Rect hole = target_ ? GetNode().ToCanvas().Inverse().Apply(target_->CanvasRect()) : Rect();
  if (std::exchange(hole_, hole) != hole) InvalidateMesh();
}

bool HollowOutMask::IsHitAt(Vec2 point) const {
  const bool open = isRayPenetration && target_ &&
                    target_->CanvasRect().Contains(GetNode().ToCanvas().Apply(point));
  return !open && Graphic::IsHitAt(point);
}

void HollowOutMask::BuildMesh(Mesh& mesh) {
  const Rect all = GetNode().LocalRect();
  const Rect hole = hole_.Intersection(all);
  if (hole.IsEmpty()) return Graphic::BuildMesh(mesh);
  // The strips above and below take the full width, those at the sides only the hole's height, so
  // none overlap; overlapping quads would show in a translucent colour.
  const Rect around[] = {{{all.min.x, hole.max.y}, all.max},
                         {all.min, {all.max.x, hole.min.y}},
                         {{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                         {{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}};
  for (const Rect& side : around) mesh.AddQuad(side, MeshColor());
}
