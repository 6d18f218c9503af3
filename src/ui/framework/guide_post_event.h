// The click catcher behind the tips. A press on it closes them all, and the gesture then goes to
// whatever lies beneath, unless that is the dark sheet around a window.
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class GuidePostEvent final : public Component, public PressHandler {
 private:
  void OnPointerDown(const PointerEvent& event) override;
};
