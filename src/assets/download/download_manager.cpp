#include "assets/download/download_manager.h"

#include "assets/download/content_server.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "util/time_helper.h"

namespace {

constexpr float kDefaultConnectTimeout = 10;

}  // namespace

NewDownloader::NewDownloader() : TaskDownloader(kDefaultConnectTimeout) {}

float NewDownloader::GetProgress(const std::string& fileName) const {
  return IsLoad() && Task().url.find(fileName) != std::string::npos ? progress_ : 0;
}

void NewDownloader::StartAttempt() {
  downLoadCallBackTimes_ = 0;
  progress_ = 0;
  downloadedSize_ = 0;
  LogInfo("DownLoadRequest=========={0}", Task().url);
  // The time gets every attempt past the caches on the way.
  Service<HttpClient>().Stream(
      {.url = fmt::format("{0}?param={1}", Task().url, TimeHelper::GetCurrentUTC()),
       .headers = {{"Connection", "Keep-Alive: timeout = 55"}},
       .connect_timeout = Timeout(),
       .read_size = kBlockSize},
      {.on_headers = {Attempt(), this, &NewDownloader::OnHeaders},
       .on_data = {Attempt(), this, &NewDownloader::OnFragment},
       .on_progress = {Attempt(), this, &NewDownloader::OnProgress},
       .on_done = {Attempt(), this, &NewDownloader::DownLoadCallBack}});
}

void NewDownloader::PrepareRetry() {
  std::string backup = OnBackupServer(Task().url);
  if (backup == Task().url) return;
  Task().url = std::move(backup);
  LogError("LoadComplete=======url==={0}", Task().url);
}

void NewDownloader::OnHeaders(const HttpResponse& response) {
  if (response.status == kHttpOk) return;
  LogInfo("DownLoadCallBack------!200----response.StatusCode----{0}", response.status);
  LoadComplete(DownloadState::Fail);
}

void NewDownloader::OnFragment(std::string_view bytes) {
  LogInfo("downloadtime=========={0}======{1}", ++downLoadCallBackTimes_, FileName());
  SaveToFile(bytes);
}

void NewDownloader::OnProgress(int64_t downloaded, int64_t total) {
  downloadedSize_ = downloaded;
  progress_ = total > 0 ? static_cast<float>(downloaded) / static_cast<float>(total) : 0;
}

void NewDownloader::DownLoadCallBack(const HttpResponse& response) {
  if (!response.Ok()) {
    LogInfo("DownLoadCallBack----------originalRequest.State----{0}",
            HttpStateName(response.state));
    LoadComplete(DownloadState::Fail);
    return;
  }
  LogInfo("download finished====={0}", FileName());
  Install();
}

std::string NewDownloader::FileName() const {
  return std::filesystem::path(Task().savePath).filename();
}

std::shared_ptr<const DownloadTask> DownloadManager::Download(std::string url, std::string savePath,
                                                              DownloadCheck check,
                                                              int64_t most_bytes) {
  return waitTaskQueue_.emplace_back(std::make_shared<DownloadTask>(
      DownloadTask{std::move(url), std::move(savePath), std::move(check), most_bytes}));
}

void DownloadManager::Update() {
  if (downLoader_.IsLoad()) {
    downLoader_.OnUpdate();
  } else if (!waitTaskQueue_.empty()) {
    downLoader_.Load(waitTaskQueue_.front());
    waitTaskQueue_.pop_front();
  }
}

float DownloadManager::GetDownloadProgress(const std::set<std::string>& fileNames) const {
  for (const std::string& name : fileNames) {
    if (const float progress = downLoader_.GetProgress(name); progress > 0) return progress;
  }
  return 0;
}
