// Runs WebRequestContexts on the engine's HTTP client. Every callback comes on the main thread:
// chunks as they arrive, and changes of status in the frame's hand-over.
#pragma once

#include <memory>
#include <vector>

#include "core/singleton.h"
#include "net/http/main_thread_sync.h"
#include "net/http/web_request.h"

class HttpItem;

class HttpRequestManager final : public SimpleSingleton<HttpRequestManager>,
                                 public IMainThreadSync {
 public:
  HttpRequestManager();
  ~HttpRequestManager() override;

  // Keeps the context until it ends. Throws std::invalid_argument, leaving it at Init, for a URL
  // that is not HTTP, a header without a value, or a line break anywhere in the head.
  void Request(const std::shared_ptr<WebRequestContext>& context);
  // May be called from the context's own callbacks.
  void StopResponse(WebRequestContext& context);

  void Synchronize() override;
  // Ends every request without telling its requester.
  void Dispose() override;

 private:
  using ItemPtr = std::shared_ptr<HttpItem>;

  void Fail(const ItemPtr& item, WebErrorStatus status, const std::string& text);
  void Forget(const ItemPtr& item);

  std::vector<ItemPtr> items_;
};
