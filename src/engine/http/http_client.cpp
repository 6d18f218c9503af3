/*
 * Runs HTTP requests side by side on one curl multi handle, driven by the thread that calls it.
 * Stream adds a call and takes its first steps; Poll moves the transfers on, marks those that
 * ended, then tells the handlers what is new. AdvanceUntil moves data without calling these
 * handlers, which hear of it at the next Poll. Fetch stands apart and blocks until its one request
 * ends.
 */
#include "engine/http/http_client.h"

#include <thread>
#include <utility>
#include <vector>

#include "engine/base/guard.h"
#include "engine/http/curl_library.h"
#include "engine/http/http_transfer.h"

struct HttpClient::Call {
  Call(HttpRequest request, HttpHandlers wanted)
      : handlers(std::move(wanted)), transfer(std::move(request), bool(handlers.on_data)) {}

  // Must stay declared before the transfer, whose construction asks whether on_data is set.
  HttpHandlers handlers;
  HttpTransfer transfer;
  bool headers_reported = false;
  int64_t bytes_reported = 0;
};

HttpClient::HttpClient() {
  Curl().global_init(CURL_GLOBAL_DEFAULT);
  multi_ = Curl().multi_init();
}

HttpClient::~HttpClient() {
  while (Busy()) Abort(calls_.begin()->first);
  Curl().multi_cleanup(multi_);
  Curl().global_cleanup();
}

HttpRequestId HttpClient::Send(HttpRequest request, Callback<void(const HttpResponse&)> on_done) {
  return Stream(std::move(request), {.on_done = std::move(on_done)});
}

HttpRequestId HttpClient::Stream(HttpRequest request, HttpHandlers handlers) {
  const auto call = std::make_shared<Call>(std::move(request), std::move(handlers));
  // A refused handle does not throw here: the call is finished as failed and kept, so that Poll
  // deals with it like other calls.
  if (Curl().multi_add_handle(multi_, call->transfer.Handle()) != CURLM_OK) {
    call->transfer.Finish(CURLE_FAILED_INIT);
  }
  calls_[++last_id_] = call;
  // Sending need not wait for the frame to end: the first step begins to connect, which to a near
  // server is over by the second, which sends the request.
  for (int step = 0; step < 2; ++step) {
    int running = 0;
    Curl().multi_perform(multi_, &running);
  }
  return last_id_;
}

void HttpClient::Abort(HttpRequestId id) {
  // The extracted entry keeps the call alive until its handle has left the multi handle. An
  // unknown id does nothing, so aborting twice is harmless.
  if (const auto entry = calls_.extract(id)) {
    Curl().multi_remove_handle(multi_, entry.mapped()->transfer.Handle());
  }
}

HttpResponse HttpClient::Fetch(HttpRequest request) {
  HttpTransfer transfer(std::move(request), /*streamed=*/false);
  transfer.Finish(Curl().easy_perform(transfer.Handle()));
  return std::move(transfer.Response());
}

void HttpClient::Poll() {
  if (!Busy()) return;
  int running = 0;
  Curl().multi_perform(multi_, &running);
  CollectResults();
  // Handlers may start and abort requests.
  std::vector<HttpRequestId> ids;
  // The ids are copied because a handler may change the map during the loop. A request that a
  // handler starts is first reported at the next Poll.
  for (const auto& entry : calls_) ids.push_back(entry.first);
  for (const HttpRequestId id : ids) Deliver(id);
}

void HttpClient::AdvanceUntil(std::chrono::steady_clock::time_point until) {
  using std::chrono::steady_clock;
  for (;;) {
    int running = 0;
    Curl().multi_perform(multi_, &running);
    // Rounded down so as not to poll past the deadline: with 2.7 ms left, curl waits at most 2,
    // and the last fraction is slept.
    const auto left = std::chrono::floor<std::chrono::milliseconds>(until - steady_clock::now());
    if (running == 0 || left.count() <= 0) return std::this_thread::sleep_until(until);
    Curl().multi_poll(multi_, nullptr, 0, static_cast<int>(left.count()), nullptr);
  }
}

void HttpClient::Wait(std::chrono::milliseconds at_most) {
  if (Busy()) Curl().multi_poll(multi_, nullptr, 0, static_cast<int>(at_most.count()), nullptr);
}

void HttpClient::CollectResults() {
  int left = 0;
  while (const CURLMsg* message = Curl().multi_info_read(multi_, &left)) {
    void* transfer = nullptr;
    Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
  }
}

void HttpClient::Deliver(HttpRequestId id) {
  if (!calls_.contains(id)) return;
  const std::shared_ptr<Call> call = calls_.at(id);
  const HttpHandlers& handlers = call->handlers;
  HttpResponse& response = call->transfer.Response();
  // The id is looked up again before each handler, as the one before may have aborted the call;
  // the shared pointer above keeps its data alive meanwhile.
  const auto report = [&](FunctionRef<void()> handler) {
    if (calls_.contains(id) && handlers.on_done) Guarded("HTTP handler", handler);
  };

  if (call->transfer.HasHeaders() && !std::exchange(call->headers_reported, true)) {
    report([&] { handlers.on_headers(response); });
  }
  const int64_t received = call->transfer.Received();
  // Several arrivals between two polls make one report: if 700 bytes were reported and 1000 are
  // in, on_progress gets 1000, once.
  if (std::exchange(call->bytes_reported, received) != received) {
    if (handlers.on_data) report([&] { handlers.on_data(std::exchange(response.body, {})); });
    report([&] { handlers.on_progress(received, response.content_length); });
  }
  if (call->transfer.Done()) report([&] { handlers.on_done(response); });
  if (call->transfer.Done() || !handlers.on_done) Abort(id);
}
