/*
 * Checks the logging classes by what they leave in files and on screen. Lines enter through
 * LogUtil, Log or D and end up in OutLog, the collector or the daily file, all under the
 * application's data folder. Many lines reach a file only at a save or when the component is
 * destroyed, so the tests trigger that before they read it.
 */
#include <gmock/gmock.h>

#include "config/game_config.h"
#include "core/log_collector.h"
#include "core/log_file.h"
#include "core/log_util.h"
#include "core/out_log.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/system/app_folders.h"
#include "tests/support/log_check.h"

namespace {

using testing::HasSubstr;

std::filesystem::path InData(std::string_view name) { return Service<AppFolders>().Data() / name; }

Ref<OutLog> StartOutLog(std::string name) {
  const auto log = Node::Create(name)->Add<OutLog>();
  // Without time stamps the tests can compare whole lines.
  log->m_attachTime = false;
  log->m_logOnScreen = log->m_enableDebugBtn = true;
  Service<Scene>().Step(0.02);
  return log;
}

TEST(Logging, ADroppedLineIsNotFormatted) {
  struct Tripwire {
    // Formatting has to convert the argument, so the throw tells whether a line was formatted or
    // dropped before that.
    operator FormatArg() const { throw std::logic_error("formatted"); }
  };
  LogUtil::SetAllowedLevel(LogLevel::Error);
  EXPECT_NO_THROW(LogUtil::LogWarningFormat("{0}", Tripwire()));
  EXPECT_ANY_THROW(LogUtil::LogErrorFormat("{0}", Tripwire()));
}

TEST(Logging, TheFileOutlivesADuplicateAndGetsTheLastLines) {
  WriteFileAtomically(InData("outLog.txt"), "last run\n");
  const auto active = StartOutLog("First");
  // Destroying the duplicate must not close the file of the active log, which still has to write
  // "goodbye".
  StartOutLog("Second")->GetNode().Destroy();
  LogUtil::LogWarning("goodbye");
  active->GetNode().Destroy();
  EXPECT_EQ(ReadFile(InData("outLog.txt")), "OutLog instance duplicated on Second\ngoodbye\n");
}

TEST(Logging, TheScreenKeepsTheNewestErrors) {
  StartOutLog("Log");
  ExpectError("e");
  LogUtil::LogWarning("warning");
  for (int i = 0; i < 20; ++i) LogUtil::LogErrorFormat("e{0}", i);
  OutLog::Show(OutLog::GetString("1\n2\n3", 4));
  const std::string screen = OutLog::ScreenText();
  // Blank lines and the line breaks inside a message count towards the limit, so the limit is not
  // a number of messages.
  EXPECT_EQ(std::ranges::count(screen, '\n') + 1, OutLog::SHOW_LINE_NUM);
  EXPECT_TRUE(screen.ends_with("e18\n\ne19\n\n1\n2\n3,4")) << screen;
}

TEST(Logging, TheMarkerFileCountsOnlyWhenTheCollectorIsMade) {
  WriteFileAtomically(InData("log.txt"), "");
  Log::SetShowLog(false);
  // With logging off this call does not make the collector, so the marker file goes unnoticed
  // until the second Info.
  Log::Info("");
  EXPECT_FALSE(GameConfigManager::Instance().TestPattern);
  Log::SetShowLog(true);
  Log::Info("");
  EXPECT_TRUE(GameConfigManager::Instance().TestPattern);

  ExpectError("error");
  LogUtil::LogWarning("warning");
  LogUtil::LogError("error");
  Service<Log>().SaveLogError();
  Service<Log>().SaveLog();
  // The error was saved first and SaveLog does not write it again, so the file differs from the
  // order of logging.
  EXPECT_EQ(ReadFile(InData("outLog.txt")), "error\nwarning\n");
}

TEST(Logging, LinesThatAreNeverSavedKeepOnlyTheLatest) {
  LogFile lines;
  for (size_t i = 0; i <= LogFile::kMaxLines; ++i) lines.Add(std::to_string(i));
  ASSERT_TRUE(lines.WriteTo(InData("tail.txt")));
  const std::string text = ReadFile(InData("tail.txt"));
  EXPECT_EQ(std::ranges::count(text, '\n'), LogFile::kMaxLines);
  EXPECT_TRUE(text.starts_with("1\n2\n")) << text.substr(0, 20);
  EXPECT_TRUE(text.ends_with(fmt::format("\n{}\n", LogFile::kMaxLines)));
}

TEST(Logging, TheDailyLogDeletesOnlyItsOwnOldFiles) {
  setenv("TZ", "UTC", 1);
  // The C library takes up a changed TZ at this call; file name and time of day depend on the
  // zone.
  tzset();
  Clock::SetUnixMillis(1'704'110'400'000);  // Noon on 1 January 2024.
  for (const char* name : {"log_2023_12_31.log", "log_2023_12_30.log", "log_notes.log"}) {
    WriteFileAtomically(InData(name), "");
  }
  D::InitLogCallback();
  D::log("step {0}", 1);
  EXPECT_TRUE(FileExists(InData("log_2023_12_31.log")));
  EXPECT_TRUE(FileExists(InData("log_notes.log")));
  // On 1 January the file of 31 December stays and the one of 30 December goes.
  EXPECT_FALSE(FileExists(InData("log_2023_12_30.log")));
  EXPECT_THAT(ReadFile(InData("log_2024_1_1.log")), HasSubstr("12:00:00 [Log ]step 1\n"));
}

}  // namespace
