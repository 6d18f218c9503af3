// An HTTP request in one call. Keep the message while waiting: its callbacks end with it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "net/http/web_request.h"

class HttpMessage final : public Object {
 public:
  using Handle = std::unique_ptr<HttpMessage>;
  using OnBody = Callback<void(std::string_view)>;
  using OnError = Callback<void(const HttpMessage&)>;

  // A failure is also reported as an error.
  [[nodiscard]] static Handle RequestHttp(std::string url, std::string contentType,
                                          std::string method, std::string postData,
                                          OnBody onResponse, OnError onError);
  [[nodiscard]] static Handle RequestHttp(std::string url, std::string method, std::string postData,
                                          OnBody onResponse, OnError onError) {
    return RequestHttp(url, "", method, postData, onResponse, onError);
  }
  [[nodiscard]] static Handle RequestHttpThread(std::string url, std::string method,
                                                std::string postData, OnBody onResponse,
                                                OnError onError) {
    return RequestHttp(url, method, postData, onResponse, onError);
  }
  // When streaming, `onFinish` gets each chunk and last an empty one.
  [[nodiscard]] static Handle RequestHttpReturnByte(std::string url, std::string method,
                                                    bool isActiveOnReadBytes, std::string postData,
                                                    OnBody onFinish, OnError onError);

  WebRequestContext& RequestContext() const { return *context_; }

 private:
  enum class Reply { kText, kBytes, kChunks };

  static Handle Start(WebRequestData data, Reply reply, OnBody on_body, OnError on_error);

  const std::shared_ptr<WebRequestContext> context_ = std::make_shared<WebRequestContext>();
};
