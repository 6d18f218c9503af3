// Limits that figures are held against: a ratio to the baseline of its topic, or a figure of the
// whole client and its target. The report prints each beside its limit once all have run.
#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The median of some repetitions, with the lowest and the highest.
struct Spread {
  static Spread Of(std::vector<double> values);
  // "1.23 (1.1 to 1.4)", each number written with `format`; only the median for one value.
  std::string Describe(std::string_view format) const;

  double median = 0;
  double low = 0;
  double high = 0;
  size_t count = 0;
};

// At namespace scope, as BENCHMARK is:
//   [[maybe_unused]] const int kLimit = RatioLimit("Topic/name", 1.5);
int RatioLimit(std::string benchmark, double limit);
std::optional<double> FindRatioLimit(const std::string& benchmark);

// Sets the counter, and keeps the figure, what it is, and the most it may be, for PrintFigures.
// Each repetition adds a value. `held_by`, when given, says what in the game's own behaviour keeps
// the figure above its target: a median over it is then printed with that, and fails nothing.
void Figure(benchmark::State& state, const std::string& counter, double value, std::string what,
            double target, std::string held_by = {});
// False when a median misses its target.
bool PrintFigures();

// For a benchmark in a real window: false, and the benchmark skipped, when there is no display;
// otherwise drawing is set to software, as on a machine without a graphics card.
bool UseARealWindow(benchmark::State& state);
