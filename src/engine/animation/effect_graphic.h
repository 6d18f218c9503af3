// The base of particle effects and skeletal bodies: a picture that takes no pointers and can be
// given a place of its own in the drawing order.
#pragma once

#include "engine/graphics/image.h"

class EffectGraphic : public Image {
 public:
  EffectGraphic() { SetRaycastTarget(false); }

  // That of the canvas above it until it is set.
  int SortingOrder() const;
  void SetSortingOrder(int order);
};
