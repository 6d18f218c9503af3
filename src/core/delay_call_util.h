// A delayed call that belongs to no window.
#pragma once

#include "core/component_singleton.h"

class DelayCallUtil final : public ComponentSingleton<DelayCallUtil> {
 public:
  // Put on the persistent root at first use.
  static Ref<DelayCallUtil> Inst();

  // Calls back after `time` seconds of game time, unless the handle is stopped first.
  RoutineHandle DelayTimeCall(float time, Action callback) { return Delay(time, callback); }
};

// What a view adds to its root node to start routines on.
class DelegateStepRoutine final : public Component {};
