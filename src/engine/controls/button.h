// Reports clicks on the graphics of its node and of those below it.
#pragma once

#include "engine/controls/control.h"

class Button : public Control {
 public:
  void OnPointerClick(const PointerEvent& event) override {
    if (Accepts(event)) on_click.EmitAs("click");
  }

  Signal<> on_click;
};
