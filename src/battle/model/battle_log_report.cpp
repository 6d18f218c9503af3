/*
 * Collects logged errors for the script layer's reporter and writes the battle's log file where
 * that is allowed. An error travels from the log sink, on any thread, into a list under a mutex;
 * the frame update then takes the list and passes each entry to RecordLog. The file part is
 * separate: OnBattleStartReadyLogger opens the stream, which LoggerCallBack then writes to.
 */
#include "battle/model/battle_log_report.h"

#include <fstream>
#include <mutex>
#include <optional>

#include "battle/model/battle_manager.h"
#include "core/run_timer.h"
#include "engine/base/log.h"
#include "hotupdate/script.h"
#include "script/hot_fix.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct LogFile {
  std::ofstream stream;
};

// Errors wait for the next frame, because a sink runs on any thread and must not log.
class ErrorForwarder final : public Object {
 public:
  ErrorForwarder() { RunTimer::Instance().OnUpdate.Add(this, &ErrorForwarder::Forward); }

 private:
  void OnErrorRecordLog(LogLevel level, std::string_view line) {
    HOTFIX(this, level, line);
    if (level != LogLevel::Error) return;
    const std::scoped_lock lock(mutex_);
    // Makes a string of its own, since the view need not stay valid until the next frame.
    errors_.emplace_back(line);
  }

  std::vector<std::string> Take() {
    HOTFIX_RETURN(this);
    const std::scoped_lock lock(mutex_);
    // Empties the list in one step and frees the mutex before any reporting, so threads that log
    // do not wait for the script.
    return std::exchange(errors_, {});
  }

  void Forward() {
    HOTFIX(this);
    const std::vector<std::string> errors = Take();
    if (errors.empty()) return;
    // Reporting runs script code, which may call RemoveListener and so destroy this object. The
    // owner is taken beforehand to notice that before a member is touched again.
    const Owner self(this);
    for (const std::string& error : errors) BattleLogReport::RecordLog(error + "\n");
    // A reporter that fails would otherwise be told of its own failure for ever.
    if (self.IsAlive()) Take();
  }

  std::mutex mutex_;
  std::vector<std::string> errors_;
  // Declared last, so that it is built after the mutex and the list that its callback uses, and
  // destroyed before them.
  LogSink sink_{std::bind_front(&ErrorForwarder::OnErrorRecordLog, this)};
};

struct Listening {
  std::optional<ErrorForwarder> forwarder;
};

}  // namespace

void BattleLogReport::AddListener() {
  HOTFIX(nullptr);
  // A second call while a forwarder exists changes nothing, so errors are not reported twice. The
  // calls are not counted: one RemoveListener ends the listening.
  if (auto& forwarder = Service<Listening>().forwarder; !forwarder) forwarder.emplace();
}

void BattleLogReport::RemoveListener() {
  HOTFIX(nullptr);
  Service<Listening>().forwarder.reset();
}

void BattleLogReport::RecordLog(const std::string& text) {
  HOTFIX(nullptr, text);
  CallScript("Hot_Project.ReportBattleDataUtils.Report", text);
}

void BattleLogReport::OnBattleStartReadyLogger(const std::filesystem::path& folder) {
  HOTFIX(nullptr, folder);
  if (!MainBattleReplayManager::Open()) return;
  const std::filesystem::path file = folder / "BattleLogic.Log";
  std::ofstream& stream = Service<LogFile>().stream;
  // Assigning closes the former battle's file, and opening for output empties an existing one.
  // Binary mode keeps line ends as a bare '\n' on every platform.
  stream = std::ofstream(file, std::ios::binary);
  // The flush makes a failed open or write show here, at the start, rather than go unnoticed.
  if (!(stream << kByteOrderMark << std::flush)) LogError("Cannot write {}", file.string());
}

void BattleLogReport::LoggerCallBack(std::string_view line) {
  HOTFIX(nullptr, line);
  std::ofstream& stream = Service<LogFile>().stream;
  // Flushed line by line, so that the file is complete up to the last line if the client crashes.
  if (stream.is_open() && MainBattleReplayManager::Open()) stream << line << '\n' << std::flush;
}
