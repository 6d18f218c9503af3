/*
 * Keeps two tables for the whole process: ratio limits by benchmark name, filled while
 * namespace-scope constants are initialised, and figures of the whole client, filled as benchmarks
 * run. Figure gathers repeated values under their description, and PrintFigures reduces each group
 * to a Spread and holds its median against the target. Neither table has a lock, so calls must not
 * overlap.
 */
#include "bench/figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

struct Kept {
  std::string what;
  std::vector<double> values;
  double target;
  std::string held_by;
};

// Made at first use, because RatioLimit is called from initialisers in several source files, whose
// order is not fixed.
std::map<std::string, double>& RatioLimits() {
  static std::map<std::string, double> limits;
  return limits;
}

// In the order in which they were first measured, with every value that each repetition gave.
std::vector<Kept>& Figures() {
  static std::vector<Kept> figures;
  return figures;
}

}  // namespace

Spread Spread::Of(std::vector<double> values) {
  if (values.empty()) return {};
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  // Sorted 1, 2, 3, 4 has middle 2 and gives (2 + 3) / 2 = 2.5; sorted 1, 3, 5 has middle 1 and
  // gives 3.
  const double median =
      values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {.median = median, .low = values.front(), .high = values.back(), .count = values.size()};
}

std::string Spread::Describe(std::string_view format) const {
  const std::string median_text = fmt::format(fmt::runtime(format), median);
  if (count < 2) return median_text;
  return fmt::format("{} ({} to {})", median_text, fmt::format(fmt::runtime(format), low),
                     fmt::format(fmt::runtime(format), high));
}

// The return value means nothing; it lets a constant's initialiser make the call. A second limit
// for the same name replaces the first.
int RatioLimit(std::string benchmark, double limit) {
  RatioLimits()[std::move(benchmark)] = limit;
  return 0;
}

std::optional<double> FindRatioLimit(const std::string& benchmark) {
  const auto found = RatioLimits().find(benchmark);
  if (found == RatioLimits().end()) return std::nullopt;
  return found->second;
}

// `what` is the key: a later call with the same text only adds its value, and its target and
// held_by are ignored.
void Figure(benchmark::State& state, const std::string& counter, double value, std::string what,
            double target, std::string held_by) {
  state.counters[counter] = value;
  for (Kept& kept : Figures()) {
    if (kept.what == what) {
      kept.values.push_back(value);
      return;
    }
  }
  Figures().push_back({std::move(what), {value}, target, std::move(held_by)});
}

bool PrintFigures() {
  if (Figures().empty()) return true;
  bool all_met = true;
  fmt::print(
      "\nThe whole client, against its targets: the median, and the lowest to the highest\n");
  for (const auto& [what, values, target, held_by] : Figures()) {
    const Spread spread = Spread::Of(values);
    // Only a median strictly above the target is over, so values 0, 0 and 3 still meet a target of
    // 0.
    const bool over = spread.median > target;
    const bool missed = over && held_by.empty();
    all_met &= !missed;
    const std::string mark = !over ? "" : missed ? "  MISSED" : "  over: " + held_by;
    fmt::print("  {:<66}{:>26}{:>9.3g}{}\n", what, spread.Describe("{:.3g}"), target, mark);
  }
  return all_met;
}

bool UseARealWindow(benchmark::State& state) {
  if (!getenv("DISPLAY")) {
    state.SkipWithError("there is no display; ./run bench starts one when xvfb-run is installed");
    return false;
  }
  // The 1 overwrites a value that is already set. SDL reads it when it creates a renderer, so this
  // must run before the window opens.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  return true;
}
