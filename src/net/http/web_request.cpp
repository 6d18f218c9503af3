/*
 * Turns error kinds into text and moves a request through its statuses, calling OnStatusChange
 * after each accepted step; an error ends the request by the same path.
 */
#include "net/http/web_request.h"

#include "core/event_helper.h"

std::string_view WebErrorStatusName(WebErrorStatus status) {
  using enum WebErrorStatus;
  switch (status) {
    case Success: return "Success";
    case NameResolutionFailure: return "NameResolutionFailure";
    case ConnectFailure: return "ConnectFailure";
    case ReceiveFailure: return "ReceiveFailure";
    case SendFailure: return "SendFailure";
    case ProtocolError: return "ProtocolError";
    case TrustFailure: return "TrustFailure";
    case SecureChannelFailure: return "SecureChannelFailure";
    case Timeout: return "Timeout";
    case MessageLengthLimitExceeded: return "MessageLengthLimitExceeded";
    case UnknownError: break;
  }
  return "UnknownError";
}

void WebRequestContext::SetStatus(WebRequestContextStatus value) {
  // Goes by the order of the enum: after WaitResponse (2), Response (3) passes but another 2 does
  // not; after Finished (4), even Error (6) is refused.
  if (value <= status_ || status_ >= WebRequestContextStatus::Finished) return;
  status_ = value;
  EventHelper::Do(OnStatusChange, *this);
}

void WebRequestContext::SetError(WebErrorStatus status, std::string text) {
  // Stored before the status changes, so that a listener called from SetStatus can already read
  // them.
  error_status_ = status;
  error_text_ = std::move(text);
  SetStatus(WebRequestContextStatus::Error);
}
