// The records that the player's windows are opened with.
#pragma once

#include <cstdint>
#include <string>

// WindowType::Window_TwiceNotarizeBan
struct BanNoticeParam {
  std::string reason;
  int64_t lefttime = -1;  // the ban's end in epoch milliseconds; -1 for never
};
