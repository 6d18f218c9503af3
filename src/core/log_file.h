// What the log collectors share: lines gathered from any thread and appended to a file.
#pragma once

#include <deque>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/base/log.h"

class LogFile {
 public:
  // "outLog.txt" in the data folder.
  static std::filesystem::path OutLogPath();

  // The lines that may wait; past that the oldest go. A collector that is never saved, or a file
  // that cannot be written, thus keeps only the latest.
  static constexpr size_t kMaxLines = 10000;

  void Add(std::string line, LogLevel level = LogLevel::Info);

  // Appends the waiting lines of level `lowest` and above. False when the file cannot be written;
  // the lines then stay. It never logs, so a log sink may call it.
  bool WriteTo(const std::filesystem::path& file, LogLevel lowest = LogLevel::Debug);

 private:
  struct Line {
    std::string text;
    LogLevel level;
  };

  std::mutex mutex_;
  std::deque<Line> waiting_;
};
