/*
 * Hands the keyboard to ApplyKeys as a predicate on every update, so the key rules can also be run
 * against made-up keys.
 */
#include "util/time_scale_script.h"

#include <fmt/core.h>

#include "engine/backend/keyboard.h"
#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/engine.h"

void TimeScaleScript::ApplyKeys(FunctionRef<bool(const char*)> is_held) {
  if (!is_held("Left Shift")) return;
  if (is_held("Escape")) Service<Engine>().Quit("Left Shift and Escape were held");
  // The highest held digit wins; 5 with the period gives 0.5.
  for (int digit = 9; digit >= 0; --digit) {
    if (!is_held(fmt::format("Keypad {}", digit).c_str())) continue;
    return Clock::SetTimeScale(static_cast<float>(digit) / (is_held("Keypad .") ? 10 : 1));
  }
}

void TimeScaleScript::OnUpdate() {
  ApplyKeys([](const char* key) { return IsKeyHeld(key); });
}
