// Catches pointers over the rows of the list on its node and the gaps between them, and lets the
// rest of the list's rectangle pass them to what lies under it: for a list that stands over the
// city or a map and often shows fewer rows than it has room for.
//
//   <VirtualList name="OfferColumn"><RowsHitArea/><GameButton name="Item"/></VirtualList>
#pragma once

#include "engine/graphics/graphic.h"

class RowsHitArea final : public Graphic {
 public:
  bool IsHitAt(Vec2 point) const override;

 private:
  void BuildMesh(Mesh& mesh) override {}
};
