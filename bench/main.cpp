// Runs the benchmarks, then prints each "Topic/measured" as a ratio to its "Topic/baseline", and
// the figures of the whole client beside their targets.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <string>

#include "bench/figures.h"
#include "bench/launch.h"
#include "engine/base/service.h"

namespace {

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      double& best = seconds_.try_emplace(run.run_name.function_name, seconds).first->second;
      best = std::min(best, seconds);
    }
  }

  void PrintRatios() const {
    fmt::print("\nProcessor time as a ratio to the baseline, and its limit\n");
    for (const auto& [name, seconds] : seconds_) {
      const auto baseline = seconds_.find(name.substr(0, name.find('/')) + "/baseline");
      if (baseline == seconds_.end() || baseline->first == name) continue;
      const double ratio = seconds / baseline->second;
      fmt::print("  {:<44}{:6.2f}", name, ratio);
      if (const std::optional<double> limit = FindRatioLimit(name)) {
        fmt::print("{:6.2f}{}", *limit, ratio > *limit ? "  MISSED" : "");
      }
      fmt::print("\n");
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (argc == 3 && argv[1] == kLaunchAlone) return LaunchAlone(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  PrintFigures();
  ShutDownServices();
}
