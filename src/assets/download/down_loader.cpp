/*
 * Downloads a file in two requests per attempt: a HEAD request for the length, then the transfer
 * itself. StartAttempt sends the first, OnLengthKnown starts the second, OnBlock saves and counts
 * the bytes, and OnTransferEnded installs the file only when the count matches the length.
 * Failures here end in LoadComplete with Fail.
 */
#include "assets/download/down_loader.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/http/http_client.h"

namespace {

constexpr float kDefaultWatchdogTimeout = 5;
constexpr double kProbeTimeout = 5;
constexpr double kProbeSilence = 2;

// Asks for the unencoded length, since a compressed one could not be compared with the file's
// size.
HttpRequest LengthProbe(const std::string& url) {
  return {.url = url,
          .method = "HEAD",
          .headers = {{"Accept-Encoding", "identity"}},
          .timeout = kProbeTimeout,
          .stall_timeout = kProbeSilence};
}

// A failed reply becomes 0, which OnLengthKnown treats as a failure.
int64_t AnnouncedLength(const HttpResponse& response) {
  return response.Ok() ? response.content_length : 0;
}

}  // namespace

DownLoader::DownLoader() : TaskDownloader(kDefaultWatchdogTimeout) {}

int64_t DownLoader::GetFileLength(const std::string& url) {
  return AnnouncedLength(HttpClient::Fetch(LengthProbe(url)));
}

void DownLoader::StartAttempt() {
  if (Task().downloadFailCount < 1) {
    LogInfo("[Downloader] start download,  url==={0}", Task().url);
  } else {
    LogInfo("[Downloader] restart download,  url==={0}", Task().url);
  }
  // Each attempt counts from zero. If 400 of 1000 bytes from a broken attempt stayed in the count,
  // a complete retry would end at 1400 and fail.
  written_ = 0;
  last_progress_time_ = Clock::RealTime();
  Service<HttpClient>().Send(LengthProbe(Task().url),
                             {Attempt(), this, &DownLoader::OnLengthKnown});
}

void DownLoader::CheckTimeOut() {
  // Measures the silence since the last block, or since the start while none has come, so a slow
  // but steady transfer is not cut off.
  if (Clock::RealTime() - last_progress_time_ <= Timeout()) return;
  LogError("download  TimeOut, uri ={0} ", Task().url);
  LoadComplete(DownloadState::Fail);
}

void DownLoader::OnLengthKnown(const HttpResponse& response) {
  totalSize_ = AnnouncedLength(response);
  if (totalSize_ <= 0) {
    LogError("download Fail,totalSize = {0},url =={1}", totalSize_, Task().url);
    LoadComplete(DownloadState::Fail);
    return;
  }
  Service<HttpClient>().Stream({.url = Task().url, .read_size = readSize_},
                               {.on_data = {Attempt(), this, &DownLoader::OnBlock},
                                .on_done = {Attempt(), this, &DownLoader::OnTransferEnded}});
}

void DownLoader::OnBlock(std::string_view bytes) {
  last_progress_time_ = Clock::RealTime();
  written_ += std::ssize(bytes);
  SaveToFile(bytes);
}

void DownLoader::OnTransferEnded(const HttpResponse& response) {
  if (!response.Ok()) LogError("download Exception = {0}", response.Problem());
  // A successful reply is not enough: 900 of 1000 announced bytes still count as a failure.
  if (response.Ok() && written_ == totalSize_) {
    Install();
  } else {
    LoadComplete(DownloadState::Fail);
  }
}
