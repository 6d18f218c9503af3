// HTTP and HTTPS without blocking, Service<HttpClient>(). Transfers begin as they are sent and
// advance once per frame, and also while the main thread waits for its next frame; every handler
// runs in the frame, on the main thread, never inside Send().
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/http/http_types.h"

class HttpTransfer;

// Called in this order. Only `on_done` is required; when its owner ends, so does the request.
struct HttpHandlers {
  // The status, headers and announced length are known.
  Callback<void(const HttpResponse&)> on_headers = {};
  // When set, the body is handed over as it arrives and is not collected.
  Callback<void(std::string_view)> on_data = {};
  // Bytes so far, and bytes announced or -1.
  Callback<void(int64_t, int64_t)> on_progress = {};
  Callback<void(const HttpResponse&)> on_done = {};
};

// Never 0, which may stand for "no request".
using HttpRequestId = uint64_t;

class HttpClient {
 public:
  HttpClient();
  ~HttpClient();

  HttpRequestId Send(HttpRequest request, Callback<void(const HttpResponse&)> on_done);
  HttpRequestId Stream(HttpRequest request, HttpHandlers handlers);
  // No handler of the request runs after this, which may be called from one of them.
  void Abort(HttpRequestId id);

  // Blocks the calling thread, which may be any, until the exchange is over.
  static HttpResponse Fetch(HttpRequest request);

  // Advances the transfers and runs their handlers.
  void Poll();
  // Lets the transfers go on until then, without running a handler, so that what arrives meanwhile
  // is there for the next Poll().
  void AdvanceUntil(std::chrono::steady_clock::time_point until);

  // For a driver on a fake clock: while Busy(), let real time pass with Wait() between frames.
  bool Busy() const { return !calls_.empty(); }
  // Returns as soon as there is something for Poll() to do.
  void Wait(std::chrono::milliseconds at_most);

 private:
  struct Call;

  void CollectResults();
  void Deliver(HttpRequestId id);

  void* multi_;
  std::map<HttpRequestId, std::shared_ptr<Call>> calls_;
  HttpRequestId last_id_ = 0;
};
