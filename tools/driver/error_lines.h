// Collects the error lines that are logged for as long as it exists.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

class ErrorLines {
 public:
  std::vector<std::string> Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  LogSink sink_{[this](LogLevel level, std::string_view line) {
    const std::scoped_lock lock(mutex_);
    if (level == LogLevel::Error) lines_.emplace_back(line);
  }};
};
