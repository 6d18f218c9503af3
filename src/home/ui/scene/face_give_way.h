// A name or level in the city that gives way to the buttons of the main screens' face: where one
// of them, or the name beside it, lies over what it shows, it fades, so that the two do not tangle
// wherever the city is dragged.
#pragma once

#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

class CanvasGroup;

class FaceGiveWay final : public Component {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<CanvasGroup> group_;
  // Where it and the buttons were when it last looked: while neither moves, it need not look again.
  Rect placed_{};
  std::int64_t buttons_seen_ = -1;
  // Its turn among the frames on which all look anyway, so that no frame bears them all.
  std::int64_t turn_ = 0;
};
