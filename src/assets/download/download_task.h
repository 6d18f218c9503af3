// One file to fetch. Whoever queued it polls its state.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

enum class DownloadState { None = 0, Downloading = 1, Retry = 2, Succeed = 3, Fail = 4 };

// Judges a complete download, at a temporary path, before it may replace the file it is meant for.
using DownloadCheck = std::function<bool(const std::filesystem::path&)>;

struct DownloadTask {
  bool IsDone() const { return state == DownloadState::Succeed || state == DownloadState::Fail; }

  std::string url;
  std::string savePath;
  DownloadCheck check = {};
  DownloadState state = DownloadState::None;
  int downloadFailCount = 0;
  // It failed because `check` said no. That is final: whether to ask again is the caller's choice.
  bool rejected = false;
};
