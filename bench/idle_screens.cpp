// What a screen that is left alone costs, in a real window with software drawing: the processor
// time of the whole process over the wall time, in cores.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "bench/figures.h"
#include "engine/base/service.h"
#include "engine/engine.h"
#include "engine/system/app_folders.h"
#include "tests/support/temp_dir.h"
#include "tools/driver/driver.h"
#include "ui/framework/window_type.h"

namespace {

using std::chrono::steady_clock;

constexpr auto kWatched = std::chrono::seconds(3);
constexpr auto kSettling = std::chrono::seconds(1);
// The servers get their turn this often, or the session would end.
constexpr int kFramesBetweenServerTurns = 60;

// User and system time of all threads together, so over a stretch of wall time it can come to more
// than one core.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Only the calling thread's time. Watch calls it on the thread that runs the frames, which is what
// makes it the main thread's share.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Averages over the watched stretch: 0.3 seconds of processor time in 3 seconds of wall time is
// 0.1 cores.
struct Watched {
  double cores = 0;
  double main_thread_cores = 0;
  double frames_shown_a_second = 0;
};

// Plays in real time, as Engine::Run does.
void Play(Driver& player, std::chrono::steady_clock::duration during) {
  Engine& engine = Service<Engine>();
  const auto period = std::chrono::duration_cast<steady_clock::duration>(
      std::chrono::duration<double>(Driver::kFrame));
  const steady_clock::time_point start = steady_clock::now();
  steady_clock::time_point due = start;
  for (int frame = 0; steady_clock::now() - start < during; ++frame) {
    // Frame 0 counts as well, so each call of Play opens with a server turn, and the next come at
    // frames 60 and 120.
    if (frame % kFramesBetweenServerTurns == 0) {
      player.Step();
    } else {
      engine.RunFrame(Driver::kFrame);
    }
    // The due time moves on from the start, not from now, so a slow frame does not lower the
    // average rate. With a period of 16 ms, a first frame of 40 ms is followed by a second without
    // a sleep, as 16 and 32 have both passed.
    due += period;
    std::this_thread::sleep_until(due);
  }
}

// After the screen has settled: what it shows is loaded, and its first tweens have ended.
Watched Watch(Driver& player) {
  Play(player, kSettling);
  Engine& engine = Service<Engine>();
  // Read only after the settling, so loading and the first tweens are in none of the differences
  // below.
  const double processor_before = ProcessorSeconds();
  const double thread_before = ThreadSeconds();
  const std::int64_t shown_before = engine.PresentedFrames();
  const steady_clock::time_point start = steady_clock::now();
  Play(player, kWatched);
  // Measured rather than taken as kWatched: Play checks the time only before a frame, so it runs a
  // little over.
  const double seconds = std::chrono::duration<double>(steady_clock::now() - start).count();
  return {.cores = (ProcessorSeconds() - processor_before) / seconds,
          .main_thread_cores = (ThreadSeconds() - thread_before) / seconds,
          .frames_shown_a_second =
              static_cast<double>(engine.PresentedFrames() - shown_before) / seconds};
}

void IdleScreens(benchmark::State& state) {
  // Asked before anything is made, so a skipped run has nothing to shut down.
  if (!UseARealWindow(state)) return;
  for (auto _ : state) {
    const TempDir data;
    // The folder is set before the driver exists, and `data` is declared first so that it outlives
    // the player that uses it.
    Service<AppFolders>().SetData(data.Path());
    Driver player;
    player.LogIn();
    Service<Engine>().Open({.title = "Bannerhold", .headless = false});
    const Watched city = Watch(player);
    Figure(state, "city_cores", city.cores, "the home city with its walkers, in a window (cores)",
           0.1);
    state.counters["city_frames_per_s"] = city.frames_shown_a_second;
    player.Open(WindowType::WINDOW_BAG);
    const Watched bag = Watch(player);
    Figure(state, "bag_cores", bag.cores, "the bag over the city, nothing moving (cores)", 0.02);
    state.counters["bag_frames_per_s"] = bag.frames_shown_a_second;
    state.counters["bag_main_thread_cores"] = bag.main_thread_cores;
    // Leaves the bag first, so the hero list is not watched on top of it.
    player.Back();
    player.Open(WindowType::WINDOW_HEROLIST);
    const Watched heroes = Watch(player);
    Figure(state, "hero_list_cores", heroes.cores, "the hero list, left alone (cores)", 0.02);
    state.counters["hero_list_frames_per_s"] = heroes.frames_shown_a_second;
    state.counters["hero_list_main_thread_cores"] = heroes.main_thread_cores;
  }
  ShutDownServices();
}

// One iteration already plays three screens for 1 + 3 seconds each, 12 seconds besides the
// loading. Each of the five repetitions gives every figure one value, and the median of the five
// is held against the target.
BENCHMARK(IdleScreens)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
