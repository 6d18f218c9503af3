/*
 * Log lines arrive through a sink on the thread that wrote them, wait in a shared LogFile, and are
 * appended to disk by OnUpdate once a frame. The shared state lives in a service rather than in
 * the component, so the static functions need no instance at hand; its `active` flag tells Log and
 * Show whether to collect. OnStart claims that state, and Stop, reached from a failed write or
 * from OnDestroy, gives it up.
 */
#include "core/out_log.h"

#include <execinfo.h>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "core/date_time.h"
#include "core/debug_overlay.h"
#include "core/log_file.h"
#include "engine/base/service.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"

namespace {

constexpr Vec2 kClearButtonSize{150, 60};

// A line for each caller, as "program(+offset)", which addr2line turns into a file and a line.
std::string StackTrace() {
  void* frames[32];
  const int count = backtrace(frames, std::size(frames));
  // backtrace_symbols returns one malloc'ed block, strings included, so a single free releases it.
  // Null on failure leaves the trace empty.
  const std::unique_ptr<char*[], decltype(&free)> names(backtrace_symbols(frames, count), free);
  std::string trace;
  // Starts at 1 to leave out StackTrace's own frame.
  for (int i = 1; names && i < count; ++i) {
    trace += fmt::format("\n    {}", std::filesystem::path(names[i]).filename().string());
  }
  return trace;
}

}  // namespace

// The two flags are read without a lock, `waiting` locks itself, and `screen` needs
// `screen_mutex`.
struct OutLog::Lines {
  std::atomic<bool> active = false;
  std::atomic<bool> attach_time = true;
  std::filesystem::path path = LogFile::OutLogPath();
  LogFile waiting;
  std::mutex screen_mutex;
  std::deque<std::string> screen;
};

void OutLog::Log(std::string_view text) {
  Lines* lines = FindService<Lines>();
  if (!lines || !lines->active) return;
  std::string line = lines->attach_time ? DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff ") : "";
  lines->waiting.Add(line.append(text));
}

void OutLog::Show(std::string_view text) {
  Lines* lines = FindService<Lines>();
  if (!lines || !lines->active) return;
  const auto pieces = Split(text, '\n');
  const std::scoped_lock lock(lines->screen_mutex);
  // Room is made for the new pieces and one blank line: with 28 lines shown and 3 to add, 28 + 1 +
  // 3 exceeds 30, so the two oldest go.
  auto& screen = lines->screen;
  while (!screen.empty() && screen.size() + 1 + pieces.size() > SHOW_LINE_NUM) screen.pop_front();
  if (!screen.empty() && !screen.back().empty()) screen.emplace_back();
  screen.insert(screen.end(), pieces.begin(), pieces.end());
}

void OutLog::LogAndShow(std::string_view text) {
  Log(text);
  Show(text);
}

void OutLog::LogWithStackTrace(std::string_view text) {
  LogAndShow(std::string(text) + StackTrace());
}

void OutLog::ClearScreen() {
  Lines& lines = Service<Lines>();
  const std::scoped_lock lock(lines.screen_mutex);
  lines.screen.clear();
}

std::string OutLog::ScreenText() {
  Lines& lines = Service<Lines>();
  const std::scoped_lock lock(lines.screen_mutex);
  std::string text;
  for (const std::string& line : lines.screen) text += line + '\n';
  if (!text.empty()) text.pop_back();
  return text;
}

void OutLog::Describe(Fields& fields) {
  fields("level", m_logLevel, {"debug", "info", "warning", "error"});
  fields("handle-log", m_enableHandleLog);
  fields("clean", m_cleanWhenStartup);
  fields("attach-time", m_attachTime);
  fields("stack-trace", m_logStackTrace);
  fields("stack-trace-on-screen", m_logStackTraceOnScreen);
  fields("immediately", m_logImmediately);
  fields("on-screen", m_logOnScreen);
  fields("clear-button", m_enableDebugBtn);
}

void OutLog::OnStart() {
  Lines& lines = Service<Lines>();
  if (lines.active) return LogWarning("OutLog instance duplicated on {}", GetNode().Name());
  // Comes after the duplicate test, so a second instance cannot delete the file of the active one.
  if (m_cleanWhenStartup) std::filesystem::remove(lines.path);
  lines.attach_time = m_attachTime;
  // Set after attach_time, because other threads may log from here on.
  lines.active = true;
  // Needed before the sink exists, since HandleLog may write through lines_ at once.
  lines_ = &lines;
  sink_.emplace([this](LogLevel level, std::string_view line) { HandleLog(level, line); });
  LogInfo("log file inited.");

  if (!m_enableDebugBtn && !m_logOnScreen) return;
  const DebugOverlay overlay(GetNode());
  if (m_enableDebugBtn) overlay.AddButton("Clear", {}, kClearButtonSize, {this, &ClearScreen});
  if (m_logOnScreen) {
    screen_ = overlay.AddText(kClearButtonSize.y);
    screen_->SetTint(kRed);
  }
}

void OutLog::OnUpdate() {
  if (!lines_) return;
  // Stopping reports a full disk once, where going on would add a line about it in every frame.
  if (!lines_->waiting.WriteTo(lines_->path)) return Stop();
  if (screen_) screen_->SetText(ScreenText());
}

void OutLog::OnDestroy() {
  if (lines_) Stop();
}

void OutLog::HandleLog(LogLevel level, std::string_view line) {
  if (!m_enableHandleLog || level < m_logLevel) return;
  const bool is_error = level == LogLevel::Error;
  const std::string trace = is_error || m_logStackTrace ? StackTrace() : "";
  Log(std::string(line) + trace);
  // A failure is not reported here; the lines stay queued and the next OnUpdate tries them again.
  if (m_logImmediately) lines_->waiting.WriteTo(lines_->path);
  if (is_error && m_logOnScreen) Show(std::string(line) + (m_logStackTraceOnScreen ? trace : ""));
}

void OutLog::Stop() {
  // The sink goes first: HandleLog could otherwise run with lines_ already null, and the LogError
  // below would come back into it.
  sink_.reset();
  Lines& lines = *std::exchange(lines_, nullptr);
  lines.active = false;
  if (!lines.waiting.WriteTo(lines.path)) LogError("cannot write {}", lines.path.string());
}
