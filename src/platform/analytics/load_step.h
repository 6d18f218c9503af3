// The steps of start-up that the platform reports: rows of the load-data table.
#pragma once

#include <string_view>

enum class LoadStep {
  kSdkInitFailed = 1,
  kSdkReady = 2,
  kLoginStarted = 3,
  kLoginFailed = 4,
  kLoginSucceeded = 5,
  kNoticeRequested = 8,
  kNoticeSettled = 9,
  kNoticeFailed = 10,
  kLobbyEnded = 13,
  kLobbyAnswered = 14,
  kLobbyFailed = 15,
};

void ReportLoadStep(LoadStep step, std::string_view text = {});
