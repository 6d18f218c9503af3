/*
 * Add and WriteTo share one mutex and one queue. WriteTo holds the lock through the disk write, so
 * a thread that calls Add waits meanwhile.
 */
#include "core/log_file.h"

#include <algorithm>
#include <fstream>

#include "engine/base/service.h"
#include "engine/system/app_folders.h"

std::filesystem::path LogFile::OutLogPath() { return Service<AppFolders>().Data() / "outLog.txt"; }

void LogFile::Add(std::string line, LogLevel level) {
  const std::scoped_lock lock(mutex_);
  if (waiting_.size() >= kMaxLines) waiting_.pop_front();
  waiting_.push_back({std::move(line), level});
}

bool LogFile::WriteTo(const std::filesystem::path& file, LogLevel lowest) {
  const auto is_wanted = [lowest](const Line& line) { return line.level >= lowest; };
  const std::scoped_lock lock(mutex_);
  // Tested before opening, since append mode would create an empty file.
  if (std::ranges::none_of(waiting_, is_wanted)) return true;
  std::ofstream out(file, std::ios::app);
  for (const Line& line : waiting_) {
    if (is_wanted(line)) out << line.text << '\n';
  }
  if (!out.flush()) return false;
  // Lines below `lowest` stay queued for a later call.
  std::erase_if(waiting_, is_wanted);
  return true;
}
