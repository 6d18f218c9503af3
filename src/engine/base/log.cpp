#include "engine/base/log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

// Not a service: lines are written before the first one is made and after the last is gone.
struct Log {
  std::atomic<LogLevel> threshold = LogLevel::Warning;
  std::atomic<bool> echo = true;
  std::mutex mutex;
  std::vector<const LogSink::Receiver*> receivers;
};

Log& TheLog() {
  static Log& log = *new Log;
  return log;
}

constexpr std::array kLevelNames = {"debug", "info", "warning", "error"};

}  // namespace

void SetLogThreshold(LogLevel level) { TheLog().threshold = level; }

LogLevel LogThreshold() { return TheLog().threshold; }

bool IsLogged(LogLevel level) { return level >= TheLog().threshold; }

void SetLogEcho(bool echo) { TheLog().echo = echo; }

void WriteLog(LogLevel level, std::string_view line) {
  if (IsLogged(level)) WriteLogUnfiltered(level, line);
}

void WriteLogUnfiltered(LogLevel level, std::string_view line) {
  Log& log = TheLog();
  const std::scoped_lock lock(log.mutex);
  if (log.echo) {
    std::fprintf(stderr, "%s: %.*s\n", kLevelNames.at(static_cast<std::size_t>(level)),
                 static_cast<int>(line.size()), line.data());
  }
  for (const LogSink::Receiver* receiver : log.receivers) (*receiver)(level, line);
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  if (IsLogged(level)) WriteLog(level, fmt::vformat(format, args));
}

LogSink::LogSink(Receiver receiver) : receiver_(std::move(receiver)) {
  const std::scoped_lock lock(TheLog().mutex);
  TheLog().receivers.push_back(&receiver_);
}

LogSink::~LogSink() {
  const std::scoped_lock lock(TheLog().mutex);
  std::erase(TheLog().receivers, &receiver_);
}
