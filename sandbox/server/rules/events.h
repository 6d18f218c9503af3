// The timed activities start for a player once the first chapter is behind them, so that a new
// account meets a quiet city.
#pragma once

#include "sandbox/server/rules.h"

namespace sandbox {

inline constexpr int kEventsOpenAfterLevel = 10106;
inline constexpr int64_t kEventDayMs = 86'400'000;

// `start` runs when the player passes the first chapter's last level.
inline void OnEventsOpen(Rules& rules, Rules::Step start) {
  rules.OnEvent("level passed", [start](Player& player, int64_t level) {
    if (level == kEventsOpenAfterLevel) start(player);
  });
}

// The next midnight (UTC) after `ms`.
inline int64_t NextMidnight(int64_t ms) { return (ms / kEventDayMs + 1) * kEventDayMs; }

}  // namespace sandbox
