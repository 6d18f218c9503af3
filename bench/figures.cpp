#include "bench/figures.h"

#include <fmt/core.h>

#include <map>
#include <vector>

namespace {

struct Kept {
  std::string what;
  double value;
  double target;
};

std::map<std::string, double>& RatioLimits() {
  static std::map<std::string, double> limits;
  return limits;
}

// In the order in which they were measured; a figure measured again replaces its first value.
std::vector<Kept>& Figures() {
  static std::vector<Kept> figures;
  return figures;
}

}  // namespace

int RatioLimit(std::string benchmark, double limit) {
  RatioLimits()[std::move(benchmark)] = limit;
  return 0;
}

std::optional<double> FindRatioLimit(const std::string& benchmark) {
  const auto found = RatioLimits().find(benchmark);
  if (found == RatioLimits().end()) return std::nullopt;
  return found->second;
}

void Figure(benchmark::State& state, const std::string& counter, double value, std::string what,
            double target) {
  state.counters[counter] = value;
  for (Kept& kept : Figures()) {
    if (kept.what == what) {
      kept.value = value;
      return;
    }
  }
  Figures().push_back({std::move(what), value, target});
}

void PrintFigures() {
  if (Figures().empty()) return;
  fmt::print("\nThe whole client, against its targets\n");
  for (const auto& [what, value, target] : Figures()) {
    fmt::print("  {:<76}{:>9.3g}{:>9.3g}{}\n", what, value, target,
               value > target ? "  MISSED" : "");
  }
}
