/*
 * Routes each SDK call by its method name: a waiting script answers first, otherwise the handler
 * registered under that name runs. The constructor fills the handler table, so it is complete
 * before a call can arrive. Every call is recorded, whichever way it is answered.
 */
#include "sandbox/sdk/desktop_sdk.h"

#include "engine/base/service.h"
#include "engine/system/desktop.h"
#include "sandbox/sdk/overlay.h"

namespace sandbox {
namespace {

constexpr size_t kCallsKept = 1000;

}  // namespace

DesktopSdk::DesktopSdk() {
  AddAccounts(*this);
  AddAds(*this);
  AddDeviceServices(*this);
  AddSharing(*this);
  AddStore(*this);
}

void DesktopSdk::Attached() { Service<Desktop>().SetLinkViewer(ShowLinkSheet); }

bool DesktopSdk::TakeBack() { return LeaveTopSheet(); }

SdkResult DesktopSdk::Call(std::string_view method, const SdkArguments& arguments) {
  const SdkCall call{std::string(method), arguments};
  calls_.push_back(call);
  // The 1001st call pushes out the oldest.
  if (calls_.size() > kCallsKept) calls_.pop_front();

  // Equal keys keep their insertion order, so scripts for one method are used up first in, first
  // out, one per call.
  if (const auto [first, last] = scripts_.equal_range(call.method); first != last) {
    Sdk().Answer(first->second.callback, first->second.text);
    scripts_.erase(first);
    return {};
  }
  const auto handler = handlers_.find(call.method);
  // A method without a handler gives an empty result, not an error.
  return handler == handlers_.end() ? SdkResult() : handler->second(call);
}

void DesktopSdk::Script(std::string method, std::string callback, std::string text) {
  scripts_.emplace(std::move(method), ScriptedAnswer{std::move(callback), std::move(text)});
}

std::vector<SdkArguments> DesktopSdk::Calls(std::string_view method) const {
  std::vector<SdkArguments> found;
  for (const SdkCall& call : calls_) {
    if (call.method == method) found.push_back(call.arguments);
  }
  return found;
}

}  // namespace sandbox
