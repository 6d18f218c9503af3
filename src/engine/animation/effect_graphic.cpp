/*
 * Reads the order from a canvas found up the tree, but sets it on the node's own, added if
 * missing.
 */
#include "engine/animation/effect_graphic.h"

#include "engine/graphics/canvas.h"

int EffectGraphic::SortingOrder() const {
  const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
  return canvas ? canvas->SortingOrder() : 0;
}

void EffectGraphic::SetSortingOrder(int order) {
  GetNode().GetOrAdd<Canvas>()->SetSortingOrder(order);
}
