// The platform log: lines go to standard error and to every attached sink. Usable from any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Lines below the threshold are dropped unformatted. It starts at Warning.
void SetLogThreshold(LogLevel level);
LogLevel LogThreshold();
bool IsLogged(LogLevel level);

// Whether lines are also printed to standard error; on at first.
void SetLogEcho(bool echo);

void WriteLog(LogLevel level, std::string_view line);
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);
void WriteLogUnfiltered(LogLevel level, std::string_view line);

// Receives every line for as long as it exists, one line at a time. It must not log.
class LogSink {
 public:
  using Receiver = std::function<void(LogLevel, std::string_view)>;

  explicit LogSink(Receiver receiver);
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;
  ~LogSink();

 private:
  Receiver receiver_;
};

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}
