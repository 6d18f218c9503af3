/*
 * Keeps one shared ClockState that Advance moves on and the getters read. Game time is capped and
 * scaled, while real time adds up the seconds as given. SetUnixMillis switches both millisecond
 * clocks from the system's to real time.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "engine/base/service.h"

namespace {

// UnixMillis may run on any thread, so the fields it reads are atomic. The frame count, deltas and
// scale are plain and need a single thread.
struct ClockState {
  std::int64_t frame = 0;
  std::atomic<double> time = 0;
  float delta = 0;
  float real_delta = 0;
  float scale = 1;
  std::atomic<double> real_time = 0;
  std::atomic<bool> detached = false;
  std::atomic<std::int64_t> unix_millis_at_start = 0;
};

ClockState& State() { return Service<ClockState>(); }

std::int64_t MillisSinceStart() { return std::llround(State().real_time * 1000); }

}  // namespace

void Clock::Advance(double seconds) {
  ClockState& state = State();
  // The cap comes before the scale: a 2 second stall at scale 2 moves game time by 2/3 of a
  // second.
  const double step = std::min<double>(seconds, kLongestStep) * state.scale;
  ++state.frame;
  state.time += step;
  state.delta = static_cast<float>(step);
  state.real_time += seconds;
  state.real_delta = static_cast<float>(seconds);
}

std::int64_t Clock::Frame() { return State().frame; }
double Clock::Time() { return State().time; }
float Clock::Delta() { return State().delta; }
double Clock::RealTime() { return State().real_time; }
float Clock::RealDelta() { return State().real_delta; }
float Clock::TimeScale() { return State().scale; }
void Clock::SetTimeScale(float scale) { State().scale = std::max(scale, 0.0F); }

std::int64_t Clock::MonotonicMillis() {
  if (State().detached) return MillisSinceStart();
  return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

std::int64_t Clock::UnixMillis() {
  if (State().detached) return State().unix_millis_at_start + MillisSinceStart();
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

void Clock::SetUnixMillis(std::int64_t now) {
  // The base is stored before the flag, so a thread that sees `detached` also sees the base. With
  // `now` 10000 at 2.5 seconds the base is 7500, and UnixMillis gives 7500 + 2500.
  State().unix_millis_at_start = now - MillisSinceStart();
  State().detached = true;
}
