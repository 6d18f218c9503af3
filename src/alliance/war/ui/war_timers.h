// What the war's count-downs share: they look at the clock on every tenth frame only, and write
// the time that is left as every other time of the game is written.
#pragma once

#include <cstdint>
#include <string>

bool IsWarTimerFrame();
std::string WarTimeLeftText(int64_t end_millis);
