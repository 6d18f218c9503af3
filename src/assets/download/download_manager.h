// The download queue: whole files from the content server, one at a time, in the order asked for.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>

#include "assets/download/task_downloader.h"
#include "core/singleton.h"

struct HttpResponse;

// Streams a task to disk, and turns to the backup server when an attempt fails.
class NewDownloader final : public TaskDownloader {
 public:
  NewDownloader();

  // The fraction received, when the running task's address contains `fileName`; else 0.
  float GetProgress(const std::string& fileName) const;
  int64_t DownloadedSize() const { return IsLoad() ? downloadedSize_ : 0; }

 private:
  void StartAttempt() override;
  void PrepareRetry() override;

  void OnHeaders(const HttpResponse& response);
  void OnFragment(std::string_view bytes);
  void OnProgress(int64_t downloaded, int64_t total);
  void DownLoadCallBack(const HttpResponse& response);
  std::string FileName() const;

  int downLoadCallBackTimes_ = 0;
  float progress_ = 0;
  int64_t downloadedSize_ = 0;
};

class DownloadManager final : public Singleton<DownloadManager> {
 public:
  // Whatever is at `savePath` stays there unless the task succeeds. A body longer than
  // `most_bytes`, when that is known, fails.
  std::shared_ptr<const DownloadTask> Download(std::string url, std::string savePath,
                                               DownloadCheck check = {}, int64_t most_bytes = 0);
  // Once per frame.
  void Update();

  // The progress of the running download if it is one of these files; else 0.
  float GetDownloadProgress(const std::set<std::string>& fileNames) const;
  int64_t GetCurrentDownloadSize() const { return downLoader_.DownloadedSize(); }

 private:
  std::deque<std::shared_ptr<DownloadTask>> waitTaskQueue_;
  NewDownloader downLoader_;
};
