// Passes a click on, with its event.
#pragma once

#include "engine/base/callback.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class SpotlightButton final : public Component, public PressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override { OnButtonPointerClick(event); }

  Callback<void(const PointerEvent&)> OnButtonPointerClick;
};
