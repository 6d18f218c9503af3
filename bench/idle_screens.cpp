// What a screen that is left alone costs, in a real window with software drawing: the processor
// time of the whole process over the wall time, in cores.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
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
// The servers get their turn this often, or the session would end.
constexpr int kFramesBetweenServerTurns = 60;

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Watched {
  double cores = 0;
  double frames_shown_a_second = 0;
};

// Plays in real time, as Engine::Run does.
Watched Watch(Driver& player) {
  Engine& engine = Service<Engine>();
  const double processor_before = ProcessorSeconds();
  const std::int64_t shown_before = engine.PresentedFrames();
  const steady_clock::time_point start = steady_clock::now();
  const auto period = std::chrono::duration_cast<steady_clock::duration>(
      std::chrono::duration<double>(Driver::kFrame));
  steady_clock::time_point due = start;
  for (int frame = 0; steady_clock::now() - start < kWatched; ++frame) {
    if (frame % kFramesBetweenServerTurns == 0) {
      player.Step();
    } else {
      engine.RunFrame(Driver::kFrame);
    }
    due += period;
    std::this_thread::sleep_until(due);
  }
  const double seconds = std::chrono::duration<double>(steady_clock::now() - start).count();
  return {.cores = (ProcessorSeconds() - processor_before) / seconds,
          .frames_shown_a_second =
              static_cast<double>(engine.PresentedFrames() - shown_before) / seconds};
}

void IdleScreens(benchmark::State& state) {
  if (!getenv("DISPLAY")) {
    state.SkipWithError("there is no display; ./run bench starts one when xvfb-run is installed");
    return;
  }
  setenv("SDL_RENDER_DRIVER", "software", 1);
  for (auto _ : state) {
    const TempDir data;
    Service<AppFolders>().SetData(data.Path());
    Driver player;
    player.LogIn();
    Service<Engine>().Open({.title = "Bannerhold", .headless = false});
    player.Wait(2);
    const Watched city = Watch(player);
    Figure(state, "city_cores", city.cores, "the home city with its walkers, in a window (cores)",
           1.0 / 3);
    state.counters["city_frames_per_s"] = city.frames_shown_a_second;
    player.Open(WindowType::WINDOW_BAG);
    player.Wait(2);
    const Watched bag = Watch(player);
    Figure(state, "bag_cores", bag.cores, "the bag over the city, nothing moving (cores)", 0.02);
    state.counters["bag_frames_per_s"] = bag.frames_shown_a_second;
    player.Back();
    player.Open(WindowType::WINDOW_HEROLIST);
    player.Wait(2);
    const Watched heroes = Watch(player);
    Figure(state, "hero_list_cores", heroes.cores, "the hero list, left alone (cores)", 0.02);
    state.counters["hero_list_frames_per_s"] = heroes.frames_shown_a_second;
  }
  ShutDownServices();
}

BENCHMARK(IdleScreens)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
