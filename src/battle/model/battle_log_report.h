// What a battle leaves behind for its developers: the client's errors, handed to the script layer's
// reporter, and in test builds a log file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct BattleLogReport {
  // Between these two, each error that is logged on any thread is reported in the next frame. That
  // includes every exception that reaches a dispatch point.
  static void AddListener();
  static void RemoveListener();
  static void RecordLog(const std::string& text);

  // Starts "BattleLogic.Log" in the folder afresh.
  static void OnBattleStartReadyLogger(const std::filesystem::path& folder);
  // Writes one line to it, if it is open.
  static void LoggerCallBack(std::string_view line);
};
