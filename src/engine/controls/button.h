// Reports clicks on the graphics of its node and of those below it.
#pragma once

#include "engine/controls/control.h"

class Button : public Control {
 public:
  void OnPointerClick(const PointerEvent& event) override {
    if (Accepts(event)) on_click.EmitAs("click");
  }

  // The selected button is the one that holds the focus: one at a time, until the next press
  // elsewhere or another selection takes it.
  void Select();
  bool IsSelected() const;

  Signal<> on_click;
};
