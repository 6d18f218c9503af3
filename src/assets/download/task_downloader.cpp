#include "assets/download/task_downloader.h"

#include "config/tables/conf_constants.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"

void TaskDownloader::Load(std::shared_ptr<DownloadTask> task) {
  SetConstant();
  attempt_.End();
  file_.reset();
  saved_bytes_ = 0;
  task_ = std::move(task);
  task_->state = DownloadState::Downloading;
  task_->failure = DownloadFailure::None;
  StartAttempt();
}

void TaskDownloader::OnUpdate() {
  if (!task_) return;
  if (task_->state == DownloadState::Retry) {
    Load(task_);
  } else {
    CheckTimeOut();
  }
}

void TaskDownloader::SetConstant() {
  if (isSetConstants_) return;
  const auto overtime = ConfConstants::Get("Single_Download_Overtime");
  if (!overtime) return;
  isSetConstants_ = true;
  timeout_ = ParseNumber<float>(overtime->value).value_or(0);
  if (const auto attempts = ConfConstants::Get("Single_Download_retrytime")) {
    retryCount_ = std::max(ParseNumber<int>(attempts->value).value_or(0), 1) - 1;
  }
}

bool TaskDownloader::WithFile(FunctionRef<void(AtomicFile&)> use) {
  try {
    use(file_ ? *file_ : file_.emplace(task_->savePath));
    return true;
  } catch (const StorageError& error) {
    LogError("savetofile {0} error {1}", task_->savePath, error.what());
    task_->failure = DownloadFailure::NoRoom;
    LoadComplete(DownloadState::Fail);
    return false;
  }
}

void TaskDownloader::SaveToFile(std::string_view bytes) {
  saved_bytes_ += static_cast<int64_t>(bytes.size());
  if (task_->most_bytes > 0 && saved_bytes_ > task_->most_bytes) {
    LogError("Download File is larger than listed, {0} bytes, url == {1}", task_->most_bytes,
             task_->url);
    task_->failure = DownloadFailure::Damaged;
    LoadComplete(DownloadState::Fail);
    return;
  }
  WithFile([&](AtomicFile& file) { file.Write(bytes); });
}

void TaskDownloader::Install() {
  const bool handled = WithFile([this](AtomicFile& file) {
    task_->rejected = task_->check && !task_->check(file.TemporaryPath());
    if (task_->rejected) task_->failure = DownloadFailure::Damaged;
    if (!task_->rejected) file.Commit();
  });
  if (handled) LoadComplete(task_->rejected ? DownloadState::Fail : DownloadState::Succeed);
}

void TaskDownloader::LoadComplete(DownloadState state) {
  attempt_.End();
  file_.reset();
  if (state == DownloadState::Fail && task_->failure == DownloadFailure::None) {
    task_->failure = DownloadFailure::Unreachable;
  }
  if (state == DownloadState::Fail && task_->failure == DownloadFailure::Unreachable &&
      task_->downloadFailCount < retryCount_) {
    ++task_->downloadFailCount;
    task_->state = DownloadState::Retry;
    PrepareRetry();
    return;
  }
  task_->state = state;
  task_.reset();
}
