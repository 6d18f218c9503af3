// A component that copies the log to "outLog.txt" in the data folder, and can show errors on
// screen. The first one started is the active one; another stays inert.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

class Label;

class OutLog final : public Component {
 public:
  static constexpr int SHOW_LINE_NUM = 30;

  // Any thread may call these. Without an active OutLog they do nothing.
  static void Log(std::string_view text);
  static void Show(std::string_view text);
  static void LogAndShow(std::string_view text);
  static void LogWithStackTrace(std::string_view text);
  // Several values as one text for the above, apart by commas.
  static std::string GetString(const auto& first, const auto&... rest) {
    return (Format("{0}", first) + ... + Format(",{0}", rest));
  }
  static void ClearScreen();
  // The newest lines, entries apart by an empty line.
  static std::string ScreenText();

  void Describe(Fields& fields) override;

  // Read when the component starts.
  LogLevel m_logLevel = LogLevel::Debug;  // The lowest that is collected.
  bool m_enableHandleLog = true;
  bool m_cleanWhenStartup = true;
  bool m_attachTime = true;
  bool m_logStackTrace = false;  // Errors always come with theirs.
  bool m_logStackTraceOnScreen = false;
  bool m_logImmediately = false;  // Instead of once a frame.
  bool m_logOnScreen = false;
  bool m_enableDebugBtn = false;

 private:
  struct Lines;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void HandleLog(LogLevel level, std::string_view line);
  void Stop();

  Lines* lines_ = nullptr;  // While this is the active one.
  std::optional<LogSink> sink_;
  Ref<Label> screen_;
};
