/*
 * Turns contexts into HTTP requests and carries each through to its end. The client's handlers
 * only record the head and the outcome in an HttpItem, while chunks go straight to the requester.
 * Synchronize later turns those records into status changes. Each ending goes through Forget,
 * which stops the transfer, its timer and the manager's hold on the item.
 */
#include "net/http/http_request_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "core/cool_time_manager.h"
#include "core/event_helper.h"
#include "engine/http/http_client.h"

namespace {

using Status = WebRequestContextStatus;

constexpr int kFirstErrorStatus = 400;
constexpr int kChunkSize = 1 << 20;

const std::string& OneLine(const std::string& text) {
  // The explicit length of 3 brings the NUL into the set, since a plain literal would end before
  // it.
  if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
    throw std::invalid_argument("a line break in the head of an HTTP request");
  }
  return text;
}

HttpRequest Build(const WebRequestData& data) {
  if (!data.URL.starts_with("http://") && !data.URL.starts_with("https://")) {
    throw std::invalid_argument("not an HTTP address");
  }
  // Keys and values are paired by index. Surplus values are ignored.
  if (data.HeaderValues.size() < data.HeaderKeys.size()) {
    throw std::invalid_argument("an HTTP header without a value");
  }
  HttpRequest request{.url = OneLine(data.URL),
                      .method = OneLine(data.Method),
                      .body = data.RequestBytes,
                      .read_size = kChunkSize};
  for (size_t i = 0; i < data.HeaderKeys.size(); ++i) {
    request.headers.emplace_back(OneLine(data.HeaderKeys[i]), OneLine(data.HeaderValues[i]));
  }
  if (!data.ContentType.empty()) {
    request.headers.emplace_back("Content-Type", OneLine(data.ContentType));
  }
  return request;
}

WebErrorStatus KindOf(const HttpResponse& response) {
  using enum WebErrorStatus;
  if (response.state == HttpState::Finished) {
    // A completed transfer can still be a failure: 399 counts as Success, 404 as ProtocolError.
    return response.status < kFirstErrorStatus ? Success : ProtocolError;
  }
  switch (response.failure) {
    case HttpFailure::NameResolution: return NameResolutionFailure;
    case HttpFailure::Connect: return ConnectFailure;
    case HttpFailure::UntrustedCertificate: return TrustFailure;
    case HttpFailure::SecureChannel: return SecureChannelFailure;
    case HttpFailure::Send: return SendFailure;
    case HttpFailure::Receive: return ReceiveFailure;
    case HttpFailure::TooLarge: return MessageLengthLimitExceeded;
    default: return UnknownError;
  }
}

}  // namespace

// One running request, and what has happened to it since the last hand-over.
class HttpItem final : public Object {
 public:
  explicit HttpItem(std::shared_ptr<WebRequestContext> requester) : context(std::move(requester)) {}

  void StartRequest(HttpRequest request) {
    HttpHandlers handlers{.on_headers = {this, &HttpItem::OnResponse},
                          .on_done = {this, &HttpItem::OnFinished}};
    if (context->IsActiveOnReadBytes) handlers.on_data = {this, &HttpItem::OnReadBytes};
    Service<HttpClient>().Stream(std::move(request), std::move(handlers));
  }

  // The transfer and the time-out end with their owner.
  void StopRequest() { EndLife(); }

  const std::shared_ptr<WebRequestContext> context;
  CoolTimeManager::InfoPtr time_out;
  std::optional<HttpResponse> head;
  std::optional<HttpResponse> outcome;

 private:
  void OnResponse(const HttpResponse& response) {
    accepted_ = response.status < kFirstErrorStatus;
    // With an error status the head stays empty, so the context skips Response and goes on to
    // Error, and no chunks are passed on.
    if (accepted_) head = response;
  }

  // The callback may stop the request, which frees this item.
  void OnReadBytes(std::string_view chunk) {
    // The copied pointer keeps the context alive through the call even if the callback frees this
    // item.
    if (accepted_) EventHelper::Do(std::shared_ptr(context)->OnReadBytes, chunk);
  }

  void OnFinished(const HttpResponse& response) {
    outcome = response;
    // The empty chunk marks the end of a stream, and only of a successful one.
    if (context->IsActiveOnReadBytes && KindOf(response) == WebErrorStatus::Success)
      OnReadBytes({});
  }

  bool accepted_ = false;
};

HttpRequestManager::HttpRequestManager() { MainThreadSyncScript::AddSynchronizeItem(this, *this); }

HttpRequestManager::~HttpRequestManager() = default;

void HttpRequestManager::Request(const std::shared_ptr<WebRequestContext>& context) {
  if (context->Status() > Status::Init) throw std::logic_error("a context is requested only once");
  context->SetStatus(Status::Init);
  if (context->Status() != Status::Init) return;  // Stopped by its callback.
  // Build may throw, so it runs before anything is added to items_ or started.
  context->Request = Build(context->RequestData);

  const ItemPtr item = items_.emplace_back(std::make_shared<HttpItem>(context));
  item->StartRequest(*context->Request);
  item->time_out = CoolTimeManager::Instance().AddCoolTimeEvent(
      static_cast<float>(context->RequestData.Timeout) * 0.001F,
      {item.get(), [this, weak = std::weak_ptr(item)] {
         Fail(weak.lock(), WebErrorStatus::Timeout, "连接超时！");
       }});
  context->SetStatus(Status::WaitResponse);
}

void HttpRequestManager::StopResponse(WebRequestContext& context) {
  const auto found = std::ranges::find(items_, &context, [](auto& i) { return i->context.get(); });
  // A copy, because Forget erases the entry from items_.
  const ItemPtr item = found == items_.end() ? nullptr : *found;
  if (item) Forget(item);
  context.SetStatus(Status::StopResponse);
}

// Three passes keep the order right when head and outcome arrive in the same frame: Response comes
// first, then Finished or Error. IsAlive is asked again each time, since an earlier callback may
// have stopped the item.
void HttpRequestManager::Synchronize() {
  const std::vector<ItemPtr> items = items_;  // Callbacks start and stop requests.
  for (const ItemPtr& item : items) {
    if (!item->IsAlive() || !item->head) continue;
    // The time-out covers only the wait for the head, not the body.
    CoolTimeManager::Instance().RemoveCoolTimeEvent(item->time_out);
    // Taking the head out reports it once.
    item->context->Response = std::exchange(item->head, std::nullopt);
    item->context->SetStatus(Status::Response);
  }
  for (const ItemPtr& item : items) {
    if (!item->IsAlive() || !item->outcome) continue;
    if (KindOf(*item->outcome) != WebErrorStatus::Success) continue;
    // Forgotten before the status changes, so a callback no longer finds the request running. The
    // local list still keeps the item alive.
    Forget(item);
    item->context->SetResponseData({std::move(item->outcome->body), item->context->Request->url});
    item->context->SetStatus(Status::Finished);
  }
  for (const ItemPtr& item : items) {
    if (item->IsAlive() && item->outcome)
      Fail(item, KindOf(*item->outcome), item->outcome->Problem());
  }
}

void HttpRequestManager::Dispose() {
  while (!items_.empty()) Forget(ItemPtr(items_.back()));
}

void HttpRequestManager::Fail(const ItemPtr& item, WebErrorStatus status, const std::string& text) {
  Forget(item);
  item->context->SetError(status, text);
  EventHelper::DoException(fmt::format("请求错误:{} {}", WebErrorStatusName(status), text));
}

// The argument must not refer to an element of items_, because the erase would change it during
// the call.
void HttpRequestManager::Forget(const ItemPtr& item) {
  item->StopRequest();
  // The timer service may already be gone at shutdown.
  if (auto* timers = FindService<CoolTimeManager>()) timers->RemoveCoolTimeEvent(item->time_out);
  std::erase(items_, item);
}
