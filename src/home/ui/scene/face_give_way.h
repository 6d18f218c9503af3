// A name or level in the city that gives way to the buttons of the main screens' face: where one
// of them, or the name beside it, lies over what it shows, it fades, so that the two do not tangle
// wherever the city is dragged.
#pragma once

#include "engine/scene/component.h"

class CanvasGroup;

class FaceGiveWay final : public Component {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<CanvasGroup> group_;
};
