// The game's way into the log, with composite formats ("{0}"). Usable from any thread.
#pragma once

#include <string_view>

#include "engine/base/format.h"
#include "engine/base/log.h"

class LogUtil {
 public:
  // The lowest level that is written.
  static LogLevel allowedLevel() { return LogThreshold(); }
  static void SetAllowedLevel(LogLevel level) { SetLogThreshold(level); }

  static void LogInfo(std::string_view message) { WriteLog(LogLevel::Info, message); }
  static void LogWarning(std::string_view message) { WriteLog(LogLevel::Warning, message); }
  static void LogError(std::string_view message) { WriteLog(LogLevel::Error, message); }

  // A line that is dropped is not formatted.
  static void LogFormat(std::string_view format, const auto&... args) {
    Write(LogLevel::Info, format, args...);
  }
  static void LogWarningFormat(std::string_view format, const auto&... args) {
    Write(LogLevel::Warning, format, args...);
  }
  static void LogErrorFormat(std::string_view format, const auto&... args) {
    Write(LogLevel::Error, format, args...);
  }

 private:
  static void Write(LogLevel level, std::string_view format, const auto&... args) {
    if (IsLogged(level)) WriteLog(level, Format(format, args...));
  }
};
