// The records that the platform's windows are opened with.
#pragma once

#include <cstdint>
#include <string>

struct NoticeParam {
  std::string Title = {};
  int64_t endTime = 0;  // Unix milliseconds
  std::string content = {};
  std::string url = {};  // May be empty.
};
