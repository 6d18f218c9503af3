// The only source of time. The frame loop advances it by what really passed; a test, by any amount.
#pragma once

#include <cstdint>

class Clock {
 public:
  // Begins a frame that comes `seconds` after the last.
  static void Advance(double seconds);

  static std::int64_t Frame();

  // Game time in seconds, which follows the time scale and skips at most kLongestStep a frame.
  static double Time();
  static float Delta();
  static constexpr float kLongestStep = 1.0F / 3;

  // Seconds since start-up, unscaled, as of this frame.
  static double RealTime();
  static float RealDelta();

  // Milliseconds that also pass within a frame, for work that has a budget. Once the calendar is
  // detached they too move only with Advance.
  static std::int64_t MonotonicMillis();

  static float TimeScale();
  static void SetTimeScale(float scale);

  // The calendar, in milliseconds since 1970 UTC. Usable from any thread.
  static std::int64_t UnixMillis();
  // Detaches the calendar from the system's: from `now` on it moves only with Advance.
  static void SetUnixMillis(std::int64_t now);
};
