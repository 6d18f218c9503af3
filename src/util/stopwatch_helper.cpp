/*
 * Keeps stopwatches by name in one shared map and measures them with the steady clock. A watch
 * without a stop time is running and reads up to now; a stop time freezes its reading.
 */
#include "util/stopwatch_helper.h"

#include <chrono>

#include "engine/base/guard.h"
#include "engine/base/service.h"
#include "engine/base/strings.h"

namespace {

// The game's Clock stands still within a frame, so it cannot time one.
using SteadyClock = std::chrono::steady_clock;

struct Stopwatch {
  int64_t Milliseconds() const {
    // The division gives a whole count, so 1.9 ms reads as 1.
    return (stopped.value_or(SteadyClock::now()) - started) / std::chrono::milliseconds(1);
  }

  SteadyClock::time_point started = SteadyClock::now();
  std::optional<SteadyClock::time_point> stopped;
};

struct Stopwatches : StringMap<Stopwatch> {};

Stopwatch* Find(std::string_view name) {
  const auto found = Service<Stopwatches>().find(name);
  return found == Service<Stopwatches>().end() ? nullptr : &found->second;
}

}  // namespace

void StopwatchHelper::Start(std::string_view name) {
  // Overwrites a watch of the same name, which restarts it.
  Service<Stopwatches>()[std::string(name)] = Stopwatch();
}

void StopwatchHelper::Stop(std::string_view name) {
  // A second stop keeps the first stop time.
  if (Stopwatch* watch = Find(name); watch && !watch->stopped) watch->stopped = SteadyClock::now();
}

void StopwatchHelper::Reset(std::string_view name) {
  // Equal start and stop times read as 0, and the watch stays stopped until the next Start.
  if (Stopwatch* watch = Find(name)) watch->stopped = watch->started;
}

float StopwatchHelper::ElapsedSeconds(std::string_view name) {
  const Stopwatch* watch = Find(name);
  return watch ? static_cast<float>(watch->Milliseconds()) / 1000 : 0;
}

void StopwatchHelper::StopwatchFunc(const std::function<void()>& function, int64_t& milliseconds) {
  const Stopwatch watch;
  // The call runs before the clock is read, because the condition is evaluated first.
  milliseconds = function && Guarded("StopwatchFunc", function) ? watch.Milliseconds() : 0;
}
