// A stricter downloader than the queue's: it asks for the length first, gives up on a stalled
// transfer, and accepts only a body of that length. It never turns to the backup server.
#pragma once

#include <cstdint>
#include <string>

#include "assets/download/task_downloader.h"

struct HttpResponse;

class DownLoader final : public TaskDownloader {
 public:
  DownLoader();

  // The length that the server announces; 0 on any failure. Blocks.
  static int64_t GetFileLength(const std::string& url);

  void SetReadSize(int bytes) { readSize_ = bytes; }

 private:
  void StartAttempt() override;
  void CheckTimeOut() override;

  void OnLengthKnown(const HttpResponse& response);
  void OnBlock(std::string_view bytes);
  void OnTransferEnded(const HttpResponse& response);

  int readSize_ = kBlockSize;
  int64_t totalSize_ = 0;
  int64_t written_ = 0;
  double last_progress_time_ = 0;
};
