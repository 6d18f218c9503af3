// One exchange on libcurl, for HttpClient alone. It only gathers what arrives: game code is never
// run from inside the library.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/http/http_types.h"

struct curl_slist;

class HttpTransfer {
 public:
  HttpTransfer(HttpRequest request, bool streamed);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  void* Handle() const { return handle_.get(); }
  // Takes the library's result code.
  void Finish(int code);

  // The body of a streamed transfer holds what its reader has not taken yet.
  HttpResponse& Response() { return response_; }
  bool HasHeaders() const { return response_.status != 0; }
  bool Done() const { return response_.state != HttpState::Processing; }
  int64_t Received() const { return received_; }

 private:
  static size_t OnData(char* data, size_t, size_t size, void* self);

  void SetMessage();
  void SetLimits();
  void ReadHeaders();

  HttpRequest request_;
  bool streamed_;
  HttpResponse response_;
  int64_t received_ = 0;
  std::array<char, 256> error_text_{};
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> header_lines_;
  std::unique_ptr<void, void (*)(void*)> handle_;
};
