// One file to fetch. Whoever queued it polls its state.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

enum class DownloadState { None = 0, Downloading = 1, Retry = 2, Succeed = 3, Fail = 4 };

// Why a download failed, in rising order of what the player must be told.
enum class DownloadFailure {
  None,
  Unreachable,  // No whole body arrived; worth asking again.
  Damaged,      // The body was longer than listed, or failed the check.
  NoRoom,       // It could not be written, most likely for want of space.
};

// Judges a complete download, at a temporary path, before it may replace the file it is meant for.
using DownloadCheck = std::function<bool(const std::filesystem::path&)>;

struct DownloadTask {
  bool IsDone() const { return state == DownloadState::Succeed || state == DownloadState::Fail; }

  std::string url;
  std::string savePath;
  DownloadCheck check = {};
  // A body that grows past this many bytes is refused at once; 0 when the length is not known.
  int64_t most_bytes = 0;
  DownloadState state = DownloadState::None;
  int downloadFailCount = 0;
  // It failed because `check` said no. That is final: whether to ask again is the caller's choice.
  bool rejected = false;
  // Of the last attempt. Only an unreachable file is tried again here.
  DownloadFailure failure = DownloadFailure::None;
};
