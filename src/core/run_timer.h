// The phases of a frame as events that any object can join.
//
//   RunTimer::Instance().OnUpdate.Add(this, &Shop::RefreshCountDown);
#pragma once

#include <atomic>

#include "core/singleton.h"
#include "engine/base/clock.h"
#include "engine/base/signal.h"

class RunTimer final : public SimpleSingleton<RunTimer> {
 public:
  RunTimer();

  // Game time as of the last frame, and unscaled time as of the last fixed step, in seconds.
  double NowTime() const { return now_time_; }
  double UnscaledTime() const { return unscaled_time_; }

  static float DeltaTime() { return Clock::Delta(); }
  static float UnscaledDeltaTime() { return Clock::RealDelta(); }
  // Game time, cut to a whole number of fixed steps.
  static double FixedRunTime();
  static float FixedDeltaTime();

  Signal<> OnUpdate;
  Signal<> OnLateUpdate;
  Signal<> OnFixedUpdate;

 private:
  class Pump;

  std::atomic<double> now_time_ = Clock::Time();
  std::atomic<double> unscaled_time_ = Clock::RealTime();
};
