/*
 * Keeps the reset steps in one process-wide list and runs them under a guard.
 */
#include "core/session_reset.h"

#include <vector>

#include "engine/base/guard.h"
#include "engine/base/service.h"

namespace {

struct Resets {
  std::vector<std::function<void()>> steps;
};

}  // namespace

void SessionReset::Add(std::function<void()> reset) {
  Service<Resets>().steps.push_back(std::move(reset));
}

void SessionReset::Run() {
  // Loops over a copy, so a step may call Add meanwhile; the added step waits for the next Run.
  for (const auto& step : std::vector(Service<Resets>().steps)) Guarded("session reset", step);
}
