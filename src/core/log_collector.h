// Two ways of keeping the log on the device: in memory until asked to save it, and a file a day.
#pragma once

#include <atomic>
#include <string_view>

#include "core/log_file.h"
#include "engine/base/format.h"

// The in-memory collector. When it is made, a file "log.txt" in the data folder turns test mode on.
class Log {
 public:
  // On at first; start-up leaves it on in test mode only.
  static bool ShowLog();
  static void SetShowLog(bool show);

  // These only see to it that the collector exists while ShowLog is on. What it keeps are the lines
  // of the log itself, not their texts.
  static void Info(std::string_view) { WriteLog(); }
  static void Warn(std::string_view) { WriteLog(); }
  static void Error(std::string_view) { WriteLog(); }

  Log();

  // Move the collected lines, or only the errors, to "outLog.txt". They throw StorageError.
  void SaveLog() { Save(LogLevel::Debug); }
  void SaveLogError() { Save(LogLevel::Error); }

 private:
  static void WriteLog();
  static void SwitchLog();
  void Save(LogLevel lowest);

  const std::atomic<bool>& show_log_;
  LogFile messages_;
  LogSink sink_;
};

// The daily log, "log_2024_5_3.log", and lines that pass whatever the allowed level.
class D {
 public:
  // Starts it, and deletes its own files from before yesterday.
  static void InitLogCallback();

  static void log(std::string_view format, const auto&... args) {
    WriteLogUnfiltered(LogLevel::Info, Format(format, args...));
  }
  static void warn(std::string_view format, const auto&... args) {
    WriteLogUnfiltered(LogLevel::Warning, Format(format, args...));
  }
  static void error(std::string_view format, const auto&... args) {
    WriteLogUnfiltered(LogLevel::Error, Format(format, args...));
  }
  // Without `pause_on_fail` an assertion checks nothing. A failed one is logged, and in a build
  // for development it also stops game time, so that what it found stays as it was.
  static void Assert(bool condition, std::string_view text, bool pause_on_fail);
};
