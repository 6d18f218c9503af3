// What both downloaders share: attempts and retries, and a body that replaces the saved file only
// once it is whole and has passed the task's check.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "assets/download/download_task.h"
#include "engine/base/function_ref.h"
#include "engine/base/lifetime.h"
#include "engine/storage/files.h"

class TaskDownloader {
 public:
  virtual ~TaskDownloader() = default;

  // Starts an attempt.
  void Load(std::shared_ptr<DownloadTask> task);
  // Once per frame while IsLoad().
  void OnUpdate();
  // Also true between attempts.
  bool IsLoad() const { return task_ != nullptr; }

 protected:
  static constexpr int kBlockSize = 1 << 20;

  explicit TaskDownloader(float default_timeout) : timeout_(default_timeout) {}

  DownloadTask& Task() const { return *task_; }
  float Timeout() const { return timeout_; }
  // Owns the attempt's requests, which end with it.
  const Scope& Attempt() const { return attempt_; }

  void SaveToFile(std::string_view bytes);
  // The whole body has been saved.
  void Install();
  void LoadComplete(DownloadState state);

 private:
  virtual void StartAttempt() = 0;
  virtual void CheckTimeOut() {}
  virtual void PrepareRetry() {}

  void SetConstant();
  // Fails the attempt when the file cannot be written.
  bool WithFile(FunctionRef<void(AtomicFile&)> use);

  float timeout_;
  int retryCount_ = 2;
  bool isSetConstants_ = false;
  std::shared_ptr<DownloadTask> task_;
  std::optional<AtomicFile> file_;
  int64_t saved_bytes_ = 0;
  Scope attempt_;
};
