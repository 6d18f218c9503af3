/*
 * Wraps a WebRequestContext in a message whose life bounds its callbacks. Both public calls end in
 * Start, where the reply kind decides whether the body comes whole or in chunks. Start fills in
 * the context and then hands it to HttpRequestManager.
 */
#include "net/http/http_message.h"

#include "core/event_helper.h"
#include "net/http/http_request_manager.h"

HttpMessage::Handle HttpMessage::RequestHttp(std::string url, std::string contentType,
                                             std::string method, std::string postData,
                                             OnBody onResponse, OnError onError) {
  return Start({.URL = url, .Method = method, .ContentType = contentType, .RequestBytes = postData},
               Reply::kText, onResponse, onError);
}

HttpMessage::Handle HttpMessage::RequestHttpReturnByte(std::string url, std::string method,
                                                       bool isActiveOnReadBytes,
                                                       std::string postData, OnBody onFinish,
                                                       OnError onError) {
  return Start({.URL = url, .Method = method, .RequestBytes = postData},
               isActiveOnReadBytes ? Reply::kChunks : Reply::kBytes, onFinish, onError);
}

HttpMessage::Handle HttpMessage::Start(WebRequestData data, Reply reply, OnBody on_body,
                                       OnError on_error) {
  auto message = std::make_unique<HttpMessage>();
  const HttpMessage* self = message.get();
  const auto on_status = [=](const WebRequestContext& context) {
    // Chunks have already been delivered through OnReadBytes, so a streamed reply gets nothing
    // more here.
    if (context.Status() == WebRequestContextStatus::Finished && reply != Reply::kChunks) {
      on_body(context.ResponseData().Bytes);
    } else if (context.Status() == WebRequestContextStatus::Error) {
      // Of the three reply kinds, only text also raises the failure as an exception report from
      // here.
      if (reply == Reply::kText) EventHelper::DoException("连接错误:" + context.ErrorText());
      on_error(*self);
    }
  };

  WebRequestContext& context = *message->context_;
  context.RequestData = std::move(data);
  context.IsActiveOnReadBytes = reply == Reply::kChunks;
  // The callbacks are tied to the message, so dropping the handle silences them even while the
  // manager still holds the context.
  context.OnReadBytes = {self, [on_body](std::string_view chunk) { on_body(chunk); }};
  context.OnStatusChange = {self, on_status};
  HttpRequestManager::Instance().Request(message->context_);
  return message;
}
