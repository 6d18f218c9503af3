// One HTTP request as its requester sees it: what to send, how far it has come, what came back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/http/http_types.h"

struct HttpMethods {
  static constexpr char Get[] = "GET";
  static constexpr char Post[] = "POST";
  static constexpr char Put[] = "PUT";
  static constexpr char Delete[] = "DELETE";
};

struct WebRequestData {
  std::string URL;
  std::string Method = HttpMethods::Get;
  int Timeout = 10'000;  // Milliseconds until the head of the response; the body may take longer.
  std::vector<std::string> HeaderKeys = {};
  std::vector<std::string> HeaderValues = {};
  std::string ContentType = {};
  std::string RequestBytes = {};
};

struct WebResponseData {
  std::string Bytes;  // Empty when the body was streamed.
  std::string ResponseUri;
};

enum class WebRequestContextStatus {
  None,
  Init,
  WaitResponse,
  Response,
  Finished,
  StopResponse,
  Error
};

// The kinds that can occur here, under the numbers that reports use.
enum class WebErrorStatus {
  Success = 0,
  NameResolutionFailure = 1,
  ConnectFailure = 2,
  ReceiveFailure = 3,
  SendFailure = 4,
  ProtocolError = 7,  // A status of 400 or more.
  TrustFailure = 9,
  SecureChannelFailure = 10,
  Timeout = 14,
  UnknownError = 16,
  MessageLengthLimitExceeded = 17,
};

std::string_view WebErrorStatusName(WebErrorStatus status);

class WebRequestContext {
 public:
  WebRequestContextStatus Status() const { return status_; }
  WebErrorStatus ErrorStatus() const { return error_status_; }
  const std::string& ErrorText() const { return error_text_; }
  const WebResponseData& ResponseData() const { return response_data_; }

  // The status only moves forward, and never past Finished, StopResponse or Error.
  void SetStatus(WebRequestContextStatus value);
  void SetError(WebErrorStatus status, std::string text);
  void SetResponseData(WebResponseData data) { response_data_ = std::move(data); }

  std::string ID;  // The requester's own.
  WebRequestData RequestData;
  Callback<void(WebRequestContext&)> OnStatusChange;

  // Streams the body through OnReadBytes, whose last chunk is empty, instead of collecting it.
  bool IsActiveOnReadBytes = false;
  Callback<void(std::string_view)> OnReadBytes;

  std::optional<HttpRequest> Request;    // From WaitResponse on.
  std::optional<HttpResponse> Response;  // The head, from Response on.

 private:
  WebRequestContextStatus status_ = WebRequestContextStatus::None;
  WebErrorStatus error_status_ = WebErrorStatus::Success;
  std::string error_text_;
  WebResponseData response_data_;
};
