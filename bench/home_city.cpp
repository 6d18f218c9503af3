// The whole client: a frame of a full city, and what its windows leave behind.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <ranges>
#include <sstream>
#include <thread>
#include <vector>

#include "bench/figures.h"
#include "bench/live_heap.h"
#include "config/tables/conf_building_default_space.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/system/app_folders.h"
#include "home/model/home_model.h"
#include "home/ui/scene/ambient_life.h"
#include "hotupdate/interpreter.h"
#include "hotupdate/script_layer.h"
#include "sandbox/sdk/desktop_sdk.h"
#include "sandbox/server/own_work.h"
#include "sandbox/server/rules/alliance_war.h"
#include "sandbox/server/rules/gift_offers.h"
#include "sandbox/server/rules/home.h"
#include "sandbox/server/sandbox.h"
#include "tests/support/temp_dir.h"
#include "tools/driver/driver.h"
#include "tools/gallery/exhibit.h"
#include "tools/gallery/gallery.h"

namespace {

constexpr double kMegabyte = 1 << 20;
constexpr int kHouse = 201;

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
    Figure(state, "p99_ms", frames[frames.size() * 99 / 100],
           "the game's own work in a frame of a full city, at the 99th percentile (ms)", 1);
    state.counters["buildings_in_view"] = player.Count("HomeBuilding/Icon");
  });
}

// The sandbox shares the process, and is no part of the client. It keeps the requests that the
// servers were sent, the calls that its HTTP services and the platform's stand-in were given, for
// tests to read, and the frames that the game server sent, for a client that resumes. The driver
// keeps the messages that came in since its last action, as many as the last wait let in.
void ForgetWhatTheSandboxSaw(Driver& player) {
  player.Server().ForgetRequests();
  player.Server().Http().ForgetCalls();
  player.Server().ForgetSentFrames();
  player.Sdk().ForgetCalls();
  player.ForgetReceived();
}

// In use, once the script layer's garbage is gone: its collector lets garbage pile up to a
// multiple of what is live before it sweeps, and that garbage holds the client's objects that it
// refers to as well, which would hide growth or feign it. A collection runs the finalizers of the
// objects it finds dead but frees their memory only in the next one, so it collects twice, and
// only then reads the heap. The layer's share is kept apart.
//
// The heap is what the program holds: the blocks of every thread that the allocator has handed
// out and not had back, counted at its door while the count runs. The freed blocks that it keeps
// for reuse, in each thread's cache and in its bins, are not in it.
struct Heap {
  static Heap Now() {
    Heap heap;
    if (ScriptLayer::Instance().IsRunning()) {
      Interpreter& scripts = ScriptLayer::Instance().GetInterpreter();
      scripts.CollectGarbage();
      scripts.CollectGarbage();
      heap.scripts = static_cast<double>(scripts.MemoryUsed()) / kMegabyte;
    }
    heap.all = static_cast<double>(live_heap::Bytes()) / kMegabyte;
    return heap;
  }

  double Outside() const { return all - scripts; }

  double all = 0;
  double scripts = 0;
};

// Whether the count sees a block of known size that another thread makes and this one frees.
bool TheHeapIsCounted() {
  constexpr std::size_t kBytes = 100'000;
  const std::int64_t before = live_heap::Bytes();
  std::unique_ptr<char[]> block;
  std::thread([&] { block = std::make_unique_for_overwrite<char[]>(kBytes); }).join();
  const std::int64_t held = live_heap::Bytes() - before;
  block.reset();
  return held >= static_cast<std::int64_t>(kBytes) && live_heap::Bytes() - before < held;
}

// The birds and the dragon cross the sky by themselves, now and then, each flight made anew: hold
// them where they are, in flight or not, as a window's showings should find the city. A window
// whose steps leave the city finds a new sky on its return, which moves again.
void HoldTheSkyStill() {
  for (const Ref<SkyCrossing>& sky : Service<Scene>().Root().GetAllInChildren<SkyCrossing>()) {
    sky->SetEnabled(false);
  }
}

// Without the birds and the dragon.
Census TakeCensus() {
  Census census = Census::Take();
  for (const Ref<SkyCrossing>& sky : Service<Scene>().Root().GetAllInChildren<SkyCrossing>()) {
    sky->GetNode().Walk([&](Node&) { --census.nodes; });
  }
  return census;
}

// What grows from a window's seventh showing to its hundredth, summed over the gallery's windows.
// The windows that grow are named, with what they added.
void ReopeningEveryWindow(benchmark::State& state) {
  // Some windows walk through a few states of their own, one at each opening: the alliance
  // recommendations show one alliance a time, and search again once the sandbox's two are
  // shown. The warm-ups go round them all. The summoning pool's cards ask for their hero bodies in
  // one load of a bundle, whose list of names takes its full size in the fifth showing.
  constexpr int kWarmUps = 6, kShowings = 100;
  // The birds and the dragon come late.
  constexpr double kSecondsToFillTheSky = 300;
  // One for each kind of offer, and those of a new login past the first chapter.
  constexpr int kMostPopUps = 80;
  // REOPEN_TRACE=0 names, after each window, the callers whose blocks grew most over its showings;
  // REOPEN_TRACE=1000 traces only blocks of 1,000 bytes or more, which slows the showings less.
  // REOPEN_TRACE_DEPTH=3 tells callers apart by their three innermost calls only, and
  // REOPEN_TRACE_MOST=30 names thirty of them.
  const bool tracing = getenv("REOPEN_TRACE") != nullptr;
  const auto number_set = [](const char* name, int otherwise) {
    const char* set = getenv(name);
    return set ? std::atoi(set) : otherwise;
  };
  const int traced_callers = number_set("REOPEN_TRACE_MOST", 8);
  int windows = 0;
  int ran_out = 0;
  Census grown;
  // What windows add, and apart from it what others give back: one window's leak is not made up
  // for by another that lets go of what it held before its count.
  double grown_heap = 0;
  double shrunk_heap = 0;
  double widest_swing = 0;
  const auto reopen = [&](const GalleryEntry& entry, Driver& player) {
    player.Wait(kSecondsToFillTheSky);
    // The gift offers open some minutes into play, and their pop-ups come one at each return home:
    // open them all and see them first, or the showings would meet a new one each.
    player.Give([](sandbox::Player& account) { sandbox::OpenGiftOffers(account); });
    if (entry.given) entry.given(player);
    // The sandbox's alliance war moves to its next stage on its own clock, which shows another
    // row in the war tab, and its stand-ins fight, which adds rows to the war's log: hold it
    // where the entry put it.
    player.Give([](sandbox::Player& account) { sandbox::HoldSampleWarStage(account); });
    DismissPopUps(player, kMostPopUps);
    for (int i = 0; i < kWarmUps; ++i) ShowAndClose(entry, player);
    // Steps that move the clock bring on offers and their pop-ups of their own.
    DismissPopUps(player, kMostPopUps);
    ForgetWhatTheSandboxSaw(player);
    HoldTheSkyStill();
    const Census before = TakeCensus();
    const Heap heap_before = Heap::Now();
    if (tracing) live_heap::MarkTraced();
    for (int i = kWarmUps; i < kShowings; ++i) ShowAndClose(entry, player);
    ForgetWhatTheSandboxSaw(player);
    const Census after = TakeCensus();
    const Heap heap_after = Heap::Now();
    const double more_heap = heap_after.Outside() - heap_before.Outside();
    if (tracing) live_heap::PrintTracedGrowth(traced_callers);
    widest_swing = std::max(widest_swing, std::abs(heap_after.scripts - heap_before.scripts));
    ++windows;
    grown.nodes += std::max(0, after.nodes - before.nodes);
    grown.listeners += std::max(0, after.listeners - before.listeners);
    (more_heap > 0 ? grown_heap : shrunk_heap) += more_heap;
    // The target is none: every window that adds a byte is named, with the bytes.
    if (after.nodes != before.nodes || after.listeners != before.listeners || more_heap > 0) {
      fmt::print(stderr, "  {}: {} node(s), {} listener(s), {} bytes\n", entry.name,
                 after.nodes - before.nodes, after.listeners - before.listeners,
                 std::lround(more_heap * kMegabyte));
    }
  };
  const Gallery gallery = Gallery::Complete();
  // REOPEN_WINDOWS="1118 2302" reopens only those.
  const char* only = getenv("REOPEN_WINDOWS");
  const auto chosen = [&](const GalleryEntry& entry) {
    if (!only) return true;
    std::istringstream names(only);
    for (const std::string& name : std::views::istream<std::string>(names)) {
      if (name == entry.name) return true;
    }
    return false;
  };
  // The stand-in servers share the process; their memory is theirs.
  sandbox::WatchOwnWork({&live_heap::BeginLeavingOut, &live_heap::EndLeavingOut});
  live_heap::Start();
  if (tracing) {
    live_heap::StartTracing(std::atoll(getenv("REOPEN_TRACE")),
                            number_set("REOPEN_TRACE_DEPTH", 0));
  }
  if (!TheHeapIsCounted()) {
    live_heap::Stop();
    sandbox::WatchOwnWork({});
    state.SkipWithError("the heap is not counted: the allocator's family is not this program's");
    return;
  }
  for (auto _ : state) {
    for (const GalleryEntry& entry : gallery.Entries()) {
      if (entry.kind != GalleryEntry::Kind::kWindow || !entry.logged_in || !entry.repeatable ||
          !chosen(entry))
        continue;
      try {
        Play([&](Driver& player) { reopen(entry, player); });
      } catch (const DriverError&) {
        // Its steps use something up, such as a day's videos.
        ++ran_out;
      }
    }
  }
  live_heap::Stop();
  sandbox::WatchOwnWork({});
  if (windows == 0) {
    state.SkipWithError("no window was reopened: REOPEN_WINDOWS names none of the gallery's");
    return;
  }
  state.counters["windows"] = windows;
  state.counters["ran_out"] = ran_out;
  state.counters["heap_given_back_MB"] = -shrunk_heap;
  const std::string reopened = fmt::format(" after reopening {} windows 100 times", windows);
  Figure(state, "more_nodes", grown.nodes, "nodes added" + reopened, 0);
  Figure(state, "more_listeners", grown.listeners, "listeners added" + reopened, 0);
  Figure(state, "more_heap_MB", grown_heap,
         "heap added outside the script layer" + reopened + " (MB)", 0);
  Figure(state, "script_swing_MB", widest_swing,
         "the script layer's widest swing over one window's showings (MB)", 2);
}

BENCHMARK(FullCityFrame)->Iterations(6000);
// Its counts do not vary, and one round takes minutes.
BENCHMARK(ReopeningEveryWindow)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

}  // namespace
