// A debug component that sets the game's speed from the keyboard. With the left Shift key held, a
// keypad digit is the new time scale (in tenths while the keypad's period is held); Escape quits.
#pragma once

#include "engine/base/function_ref.h"
#include "engine/scene/component.h"

class TimeScaleScript final : public Component {
 public:
  // Keys are named as in engine/backend/keyboard.h.
  static void ApplyKeys(FunctionRef<bool(const char*)> is_held);

 private:
  void OnUpdate() override;
};
