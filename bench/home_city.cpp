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
  Driver player;
  player.LogIn();
  play(player);
}

// With the sandbox's servers, and nothing drawn. Run it alone for a true figure of memory.
void LaunchToHomeCity(benchmark::State& state) {
  for (auto _ : state) {
    Play([&](Driver&) { state.counters["resident_MB"] = ResidentMegabytes(); });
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
      // Now and then the servers get their turn, or the session would end.
      if (frames.size() % 60 == 0) player.Step();
      const double start = ThreadMilliseconds();
      Service<Engine>().Step(Driver::kFrame);
      frames.push_back(ThreadMilliseconds() - start);
    }
    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["buildings_in_view"] = player.Count("HomeBuilding/Icon");
  });
}

// What grows from a window's second showing to its hundredth, summed over the gallery's windows.
void ReopeningEveryWindow(benchmark::State& state) {
  constexpr int kWarmUps = 2, kShowings = 100;
  // The birds and the dragon come late, and their nodes are no window's doing.
  constexpr double kSecondsToFillTheSky = 300;
  const auto heap = [] { return static_cast<double>(mallinfo2().uordblks) / kMegabyte; };
  const auto reopen = [&](const GalleryEntry& entry, Driver& player) {
    player.Wait(kSecondsToFillTheSky);
    if (entry.given) entry.given(player);
    for (int i = 0; i < kWarmUps; ++i) ShowAndClose(entry, player);
    const Census before = Census::Take();
    const double heap_before = heap();
    for (int i = kWarmUps; i < kShowings; ++i) ShowAndClose(entry, player);
    const Census after = Census::Take();
    state.counters["windows"] += 1;
    state.counters["more_nodes"] += after.nodes - before.nodes;
    state.counters["more_listeners"] += after.listeners - before.listeners;
    state.counters["more_heap_MB"] += heap() - heap_before;
  };
  const Gallery gallery = Gallery::Complete();
  for (auto _ : state) {
    for (const GalleryEntry& entry : gallery.Entries()) {
      if (entry.kind != GalleryEntry::Kind::kWindow || !entry.logged_in || !entry.repeatable)
        continue;
      try {
        Play([&](Driver& player) { reopen(entry, player); });
      } catch (const DriverError&) {
        // Its steps use something up, such as a day's videos.
        state.counters["ran_out"] += 1;
      }
    }
  }
}

BENCHMARK(LaunchToHomeCity)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FullCityFrame)->Iterations(6000);
BENCHMARK(ReopeningEveryWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
