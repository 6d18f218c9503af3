// Reusable 1 MiB buffers for reading response bodies. Usable from any thread.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/service.h"

struct HttpRequestBytes {
  static constexpr size_t kSize = 1 << 20;

  std::vector<char> bytesTemp = std::vector<char>(kSize);
  int readLen = 0;
  int bytesTempIndex = 0;
};

class HttpRequestBytesPool {
 public:
  static HttpRequestBytesPool& Instance() { return Service<HttpRequestBytesPool>(); }

  // The buffer returned last, or a new one.
  std::unique_ptr<HttpRequestBytes> Out() {
    const std::scoped_lock lock(mutex_);
    if (bytesList_.empty()) return std::make_unique<HttpRequestBytes>();
    auto bytes = std::move(bytesList_.back());
    bytesList_.pop_back();
    return bytes;
  }

  void Put(std::unique_ptr<HttpRequestBytes> bytes) {
    const std::scoped_lock lock(mutex_);
    if (bytes) bytesList_.push_back(std::move(bytes));
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<HttpRequestBytes>> bytesList_;
};
