// Limits that figures are held against: a ratio to the baseline of its topic, or a figure of the
// whole client and its target. The report prints each beside its limit once all have run.
#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>

// At namespace scope, as BENCHMARK is:
//   [[maybe_unused]] const int kLimit = RatioLimit("Topic/name", 1.5);
int RatioLimit(std::string benchmark, double limit);
std::optional<double> FindRatioLimit(const std::string& benchmark);

// Sets the counter, and keeps the figure, what it is, and the most it may be, for PrintFigures.
void Figure(benchmark::State& state, const std::string& counter, double value, std::string what,
            double target);
void PrintFigures();
