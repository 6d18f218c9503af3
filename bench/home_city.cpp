// The whole client: its start, a frame of a full city, and what its windows leave behind.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "config/tables/conf_building_default_space.h"
#include "engine/engine.h"
#include "engine/system/app_folders.h"
#include "home/model/home_model.h"
#include "sandbox/server/rules/home.h"
#include "tests/support/temp_dir.h"
#include "tools/driver/driver.h"
#include "tools/gallery/exhibit.h"
#include "tools/gallery/gallery.h"

namespace {

constexpr double kMegabyte = 1 << 20;
constexpr int kHouse = 201;

double ResidentMegabytes() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Play(FunctionRef<void(Driver&)> play) {
  const TempDir data;
  Service<AppFolders>().SetData(data.Path());
  {
    Driver player;
    player.LogIn();
    play(player);
  }
  ShutDownServices();
}

// With the sandbox's servers, and one picture drawn and saved. Run it alone for a true figure of
// memory.
void LaunchToHomeCity(benchmark::State& state) {
  for (auto _ : state) {
    Play([&](Driver& player) {
      player.Shot(Service<AppFolders>().Data() / "city.png");
      state.counters["resident_MB"] = ResidentMegabytes();
    });
  }
}

void FullCityFrame(benchmark::State& state) {
  Play([&](Driver& player) {
    player.Give([](sandbox::Player& account) {
      for (const ConfBuildingDefaultSpace& slot : ConfBuildingDefaultSpace::array()) {
        if (!HomeModel::Instance().GetBuildingByGId(slot.sn))
          PlaceBuilding(account, slot.sn, kHouse);
      }
    });
    std::vector<double> frames;
    for (auto _ : state) {
      const double start = ThreadMilliseconds();
      Service<Engine>().Step(Driver::kFrame);
      frames.push_back(ThreadMilliseconds() - start);
    }
    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["buildings"] = player.Count("HomeBuilding");
  });
}

// The growth from the second round to the last, over every window that needs no preparation.
void ReopeningEveryWindow(benchmark::State& state) {
  Play([&](Driver& player) {
    const Gallery gallery = Gallery::Complete();
    int windows = 0;
    const auto round = [&] {
      windows = 0;
      for (const GalleryEntry& entry : gallery.Entries()) {
        if (entry.kind != GalleryEntry::Kind::kWindow) continue;
        if (!entry.logged_in || !entry.repeatable || entry.given) continue;
        ShowAndClose(entry, player);
        ++windows;
      }
    };
    round();
    const Census before = Census::Take();
    const size_t heap = mallinfo2().uordblks;
    for (auto _ : state) round();
    const Census after = Census::Take();
    state.counters["windows"] = windows;
    state.counters["more_nodes"] = after.nodes - before.nodes;
    state.counters["more_listeners"] = after.listeners - before.listeners;
    state.counters["more_heap_MB"] =
        (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heap)) / kMegabyte;
  });
}

BENCHMARK(LaunchToHomeCity)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FullCityFrame)->Iterations(6000);
BENCHMARK(ReopeningEveryWindow)->Iterations(99)->Unit(benchmark::kMillisecond);

}  // namespace
