#include "engine/base/log.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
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

// The length of the UTF-8 sequence that begins the text, or 0 when it is not one, or one that
// stands for a control character.
size_t PrintableSequence(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
  size_t length = 0;
  uint32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  constexpr std::array<uint32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = code >= kSmallest.at(length) && code <= 0x10FFFF &&
                     !(code >= 0xD800 && code <= 0xDFFF) && !(code >= 0x80 && code < 0xA0);
  return valid ? length : 0;
}

// What another program sent can reach a line: its control characters would forge lines or move
// the terminal's cursor, and bytes that are no UTF-8 spoil the file for whoever reads it.
std::string_view Escaped(std::string_view line, std::string& storage) {
  size_t clean = 0;
  while (clean < line.size() && static_cast<unsigned char>(line[clean]) >= 0x20 &&
         static_cast<unsigned char>(line[clean]) < 0x7F)
    ++clean;
  if (clean == line.size()) return line;
  storage.assign(line.substr(0, clean));
  for (size_t at = clean; at < line.size();) {
    if (const size_t length = PrintableSequence(line.substr(at)); length > 0) {
      storage.append(line.substr(at, length));
      at += length;
      continue;
    }
    const char byte = line[at++];
    switch (byte) {
      case '\n': storage += "\\n"; break;
      case '\r': storage += "\\r"; break;
      case '\t': storage += "\\t"; break;
      default: storage += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return storage;
}

}  // namespace

void SetLogThreshold(LogLevel level) { TheLog().threshold = level; }

LogLevel LogThreshold() { return TheLog().threshold; }

bool IsLogged(LogLevel level) { return level >= TheLog().threshold; }

void SetLogEcho(bool echo) { TheLog().echo = echo; }

void WriteLog(LogLevel level, std::string_view line) {
  if (IsLogged(level)) WriteLogUnfiltered(level, line);
}

void WriteLogUnfiltered(LogLevel level, std::string_view raw) {
  std::string storage;
  const std::string_view line = Escaped(raw, storage);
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
