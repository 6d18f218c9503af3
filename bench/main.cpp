// Runs the benchmarks, each five times unless told otherwise, then prints each "Topic/measured" as
// a ratio to its "Topic/baseline", and the figures of the whole client beside their targets. Each
// is a median, with the lowest and the highest of the repetitions.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "engine/base/service.h"

namespace {

constexpr std::string_view kRepetitions = "--benchmark_repetitions=5";

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  // Keeps each repetition, and shows only their aggregates where there are several: a reporter
  // that is told to show only those is never given the repetitions.
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
      if (run.run_type != Run::RT_Iteration || run.iterations == 0 || run.error_occurred) continue;
      const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      seconds_[run.run_name.function_name].push_back(seconds);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }

  // False when one misses its limit.
  bool PrintRatios() const {
    bool all_met = true;
    fmt::print(
        "\nProcessor time as a ratio to the baseline: the median, the lowest to the "
        "highest, and its limit\n");
    for (const auto& [name, seconds] : seconds_) {
      const auto baseline = seconds_.find(name.substr(0, name.find('/')) + "/baseline");
      if (baseline == seconds_.end() || baseline->first == name) continue;
      const double base = Spread::Of(baseline->second).median;
      std::vector<double> ratios;
      for (const double each : seconds) ratios.push_back(each / base);
      const Spread ratio = Spread::Of(ratios);
      fmt::print("  {:<44}{:>22}", name, ratio.Describe("{:.2f}"));
      if (const std::optional<double> limit = FindRatioLimit(name)) {
        const bool missed = ratio.median > *limit;
        all_met &= !missed;
        fmt::print("{:6.2f}{}", *limit, missed ? "  MISSED" : "");
      }
      fmt::print("\n");
    }
    return all_met;
  }

 private:
  std::map<std::string, std::vector<double>> seconds_;
};

bool Mentions(int argc, char** argv, std::string_view option) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with(option)) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<char*> arguments(argv, argv + argc);
  std::string repetitions(kRepetitions);
  if (!Mentions(argc, argv, "--benchmark_repetitions")) arguments.push_back(repetitions.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool ratios_met = reporter.PrintRatios();
  const bool figures_met = PrintFigures();
  ShutDownServices();
  return ratios_met && figures_met ? 0 : 1;
}
