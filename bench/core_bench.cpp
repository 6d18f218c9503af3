// The calls that every window makes, each against the plainest code that could do its job.

#include <benchmark/benchmark.h>

#include <functional>

#include "bench/figures.h"
#include "config/tables/conf_key.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"
#include "script/hot_fix.h"

namespace {

// Both text benchmarks fill this many rows and read the one in the middle, hero_description_10000,
// so that they differ in the container and the call, not in the data.
constexpr int kTexts = 20000;
constexpr int kListeners = 8;

std::string KeyOf(int index) { return fmt::format("hero_description_{}", index); }

// The key is built before the loop, so its formatting is not timed; the copy of the text into a
// new std::string is.
void TextFromMap(benchmark::State& state) {
  StringMap<std::string> texts;
  for (int i = 0; i < kTexts; ++i) texts[KeyOf(i)] = "A hero of the northern marches";
  const std::string key = KeyOf(kTexts / 2);
  for (auto _ : state) benchmark::DoNotOptimize(std::string(texts.find(key)->second));
}
BENCHMARK(TextFromMap)->Name("Text/baseline");

void TextFromTable(benchmark::State& state) {
  for (int i = 0; i < kTexts; ++i) {
    ConfKey row;
    row.sn = KeyOf(i);
    row.English = "A hero of the northern marches";
    ConfKey::Add(row);
  }
  // The rows above fill only their key and their English column, so the language is set to match
  // before the first Tr.
  PlayerFacts::Instance().language_setting = [] { return "English"; };
  const std::string key = KeyOf(kTexts / 2);
  for (auto _ : state) benchmark::DoNotOptimize(Tr(key));
  // Called once the loop has ended, so the cost of the teardown is not in the figure.
  ShutDownServices();
}
BENCHMARK(TextFromTable)->Name("Text/Tr");

// The literal key has to stay equal to SwitchConstants::FAMILY_SYSTEM_CLOSE, as the loop reads
// straight through the iterator that find returns.
void SwitchFromMap(benchmark::State& state) {
  const StringMap<std::string> switches = {{"family_system_close", "1"}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(switches.find(SwitchConstants::FAMILY_SYSTEM_CLOSE)->second == "0");
  }
}
BENCHMARK(SwitchFromMap)->Name("Switch/baseline");

void SwitchFromModel(benchmark::State& state) {
  ApplicationModel::Instance().SetSwitch({{"family_system_close", "1"}});
  for (auto _ : state) benchmark::DoNotOptimize(ApplicationModel::Instance().FamilySwitch());
  ShutDownServices();
}
BENCHMARK(SwitchFromModel)->Name("Switch/getter");

void EventToFunctions(benchmark::State& state) {
  int heard = 0;
  StringMap<std::vector<std::function<void()>>> topics;
  // Makes eight copies of one function, all counting into the same `heard`: one pass of the timed
  // loop adds 8 to it.
  topics[std::string(ApplicationCMD::REFRESH_TOKEN)].assign(kListeners, [&] { ++heard; });
  for (auto _ : state) {
    for (const auto& listener : topics.find(ApplicationCMD::REFRESH_TOKEN)->second) listener();
  }
}
BENCHMARK(EventToFunctions)->Name("Event/baseline");

void EventThroughBus(benchmark::State& state) {
  int heard = 0;
  for (int i = 0; i < kListeners; ++i) {
    // As many listeners as the baseline has, with the same body, so the ratio shows what the bus
    // adds to the plain calls.
    Listen(ApplicationCMD::REFRESH_TOKEN, {Owner::Forever(), [&] { ++heard; }});
  }
  for (auto _ : state) NotifyImmediate(ApplicationCMD::REFRESH_TOKEN);
  ShutDownServices();
}
BENCHMARK(EventThroughBus)->Name("Event/bus");

void LineFormatted(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Format("hero {0} has {1} power", 7, 4200));
}
BENCHMARK(LineFormatted)->Name("LogLine/baseline");

void LineDropped(benchmark::State& state) {
  // The same text and arguments as the baseline, which does format the line and keeps the result
  // from being optimised away.
  for (auto _ : state) LogUtil::LogFormat("hero {0} has {1} power", 7, 4200);
}
BENCHMARK(LineDropped)->Name("LogLine/dropped");

// A method of the game's logic opens with the hot-fix line. With nothing installed it costs one
// load and one branch, about half a nanosecond beside a method whose whole body is one addition;
// with replacements for other methods, a check of the method's own cache.
class Counter {
 public:
  // Both methods are kept out of line so that each pass makes a real call. Inlined, the addition
  // could melt into the loop, and the ratio would no longer be that of two calls.
  [[gnu::noinline]] int Plain(int step) { return total_ += step; }
  [[gnu::noinline]] int Hooked(int step) {
    HOTFIX_RETURN(this, step);
    return total_ += step;
  }

 private:
  int total_ = 0;
};

void MethodAlone(benchmark::State& state) {
  Counter counter;
  for (auto _ : state) benchmark::DoNotOptimize(counter.Plain(1));
}
BENCHMARK(MethodAlone)->Name("HotFix/baseline");

void MethodWithTheLine(benchmark::State& state) {
  Counter counter;
  for (auto _ : state) benchmark::DoNotOptimize(counter.Hooked(1));
}
BENCHMARK(MethodWithTheLine)->Name("HotFix/nothing installed");
// A ratio to HotFix/baseline: if Plain takes 2 ns, Hooked may take about 3. The row with other
// methods replaced is given no limit here.
[[maybe_unused]] const int kHookLimit = RatioLimit("HotFix/nothing installed", 1.5);

void MethodWithOthersReplaced(benchmark::State& state) {
  // The replacement is for a name that is not Counter's, so Hooked still does its own addition,
  // now with the slots no longer empty.
  hot_fix::Slots::Get().Install(
      "Shop.Price", {Owner::Forever(), [](const ScriptValue::List&) { return ScriptValue(); }});
  Counter counter;
  for (auto _ : state) benchmark::DoNotOptimize(counter.Hooked(1));
  // The slots outlive this function: without this, the replacement would still be installed for
  // whichever benchmark runs next.
  hot_fix::Slots::Get().Clear();
}
BENCHMARK(MethodWithOthersReplaced)->Name("HotFix/others replaced");

}  // namespace
