/*
 * Feeds log lines through two sinks into LogFile buffers. Log collects them in memory while the
 * shared ShowLog flag is on and writes them out in Save; DailyLog writes after each line to a file
 * named for the current day. Both are services made on first use, so earlier lines are not
 * collected.
 */
#include "core/log_collector.h"

#include <algorithm>

#include "config/game_config.h"
#include "core/date_time.h"
#include "core/log_util.h"
#include "engine/base/clock.h"
#include "engine/base/service.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/system/app_folders.h"

namespace {

struct ShowLogFlag {
  std::atomic<bool> on = true;
};

std::string DailyName(DateTime day) {
  return fmt::format("log_{}_{}_{}.log", day.Year(), day.Month(), day.Day());
}

// Accepts "log_2024_5_3.log" but not "log_2024_5.log" or "log.txt", so the clean-up leaves those
// alone.
bool IsDailyName(std::string_view name) {
  constexpr std::string_view kStart = "log_", kEnd = ".log";
  if (!name.starts_with(kStart) || !name.ends_with(kEnd)) return false;
  const auto parts =
      Split(name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size()), '_');
  return parts.size() == 3 && std::ranges::all_of(parts, [](std::string_view part) {
           return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
         });
}

class DailyLog {
 public:
  DailyLog() {
    const DateTime today = DateTime::Now();
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      const std::string name = entry.path().filename();
      // Names are compared, not dates, so a file dated ahead of the clock goes as well.
      if (IsDailyName(name) && name != DailyName(today) && name != DailyName(today.AddDays(-1))) {
        std::error_code ignored;  // It is tried again at the next start.
        std::filesystem::remove(entry, ignored);
      }
    }
    sink_.emplace([this](LogLevel level, std::string_view line) { LogToFile(level, line); });
  }

 private:
  void LogToFile(LogLevel level, std::string_view line) {
    // Indexed by level, so the order must follow LogLevel.
    constexpr std::string_view kKinds[] = {"Log", "Log", "Warning", "Error"};
    const DateTime now = DateTime::Now();
    file_.Add(fmt::format("{} [{} ]{}\n", now.ToString("yyyy-MM-dd HH:mm:ss"),
                          kKinds[static_cast<int>(level)], line));
    // The name comes from the line's own time, so the first line after midnight goes to the new
    // day's file.
    file_.WriteTo(folder_ / DailyName(now));
  }

  std::filesystem::path folder_ = Service<AppFolders>().Data();
  LogFile file_;
  // Declared last, so that it is destroyed before the file_ and folder_ its callback uses.
  std::optional<LogSink> sink_;
};

}  // namespace

bool Log::ShowLog() { return Service<ShowLogFlag>().on; }

void Log::SetShowLog(bool show) { Service<ShowLogFlag>().on = show; }

Log::Log()
    : show_log_(Service<ShowLogFlag>().on), sink_([this](LogLevel level, std::string_view line) {
        // show_log_ refers to the shared flag, so SetShowLog takes effect on an existing
        // collector.
        if (show_log_) messages_.Add(std::string(line), level);
      }) {
  SwitchLog();
}

void Log::WriteLog() {
  if (ShowLog()) Service<Log>();
}

void Log::SwitchLog() {
  if (!FileExists(Service<AppFolders>().Data() / "log.txt")) return;
  GameConfig& config = GameConfigManager::Instance();
  config.TestPattern = true;
  config.CrashReporterDebugMode = true;
  SetLogEcho(true);
}

void Log::Save(LogLevel lowest) {
  const auto file = LogFile::OutLogPath();
  if (!messages_.WriteTo(file, lowest)) throw StorageError("cannot write " + file.string());
}

void D::InitLogCallback() { Service<DailyLog>(); }

// A failure is logged with or without `pause_on_fail`, which only decides about stopping time.
void D::Assert(bool condition, std::string_view text, bool pause_on_fail) {
  if (condition) return;
  LogUtil::LogError("assert failed! " + std::string(text));
  if (pause_on_fail && kBuildAllowsTestMode) Clock::SetTimeScale(0);
}
