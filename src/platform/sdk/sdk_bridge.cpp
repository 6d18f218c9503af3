/*
 * Carries calls out to the attached host and brings its answers back. Call, GetText, GetFlag and
 * CallIfInUse all end in Invoke, the one gate that checks for a host and for hidden mode and notes
 * that the SDK has been used. Answer goes the other way and queues the callback for the main
 * thread, where DeliverSdkAnswer finds the receiver.
 */
#include "platform/sdk/sdk_bridge.h"

#include "config/game_config.h"
#include "core/thread_run.h"
#include "platform/sdk/sdk_answers.h"
#include "script/hot_fix.h"

namespace {

// A result of another type, or none, becomes the default value: a host that answers GetFlag with a
// string yields false, not an exception.
template <class T>
T ValueOf(const SdkResult& result) {
  const T* value = std::get_if<T>(&result);
  return value ? *value : T{};
}

}  // namespace

bool SdkBridge::IsHidden() {
  HOTFIX_RETURN(nullptr);
  return GameConfigManager::Instance().HideSDKLogin;
}

void SdkBridge::Attach(std::shared_ptr<SdkHost> host) {
  HOTFIX(this, host);
  ThreadRun::Initialize();
  host_ = std::move(host);
  // A newly attached host has heard nothing yet, so CallIfInUse is closed again until another call
  // gets through.
  in_use_ = false;
  // Told last, when the queue and host_ are ready, so the host may already call Answer from here.
  if (host_) host_->Attached();
}

void SdkBridge::Call(std::string_view method, const SdkArguments& arguments) {
  HOTFIX(this, method, arguments);
  Invoke(method, arguments);
}

std::string SdkBridge::GetText(std::string_view method) {
  HOTFIX_RETURN(this, method);
  return ValueOf<std::string>(Invoke(method, {}));
}

bool SdkBridge::GetFlag(std::string_view method, const SdkArguments& arguments) {
  HOTFIX_RETURN(this, method, arguments);
  return ValueOf<bool>(Invoke(method, arguments));
}

void SdkBridge::CallIfInUse(std::string_view method, const SdkArguments& arguments) {
  HOTFIX(this, method, arguments);
  if (in_use_) Invoke(method, arguments);
}

void SdkBridge::Answer(std::string callback, std::string text) {
  HOTFIX(this, callback, text);
  ThreadRun::QueueOnMainThread({this, [callback = std::move(callback), text = std::move(text)] {
                                  DeliverSdkAnswer(callback, text);
                                }});
}

SdkResult SdkBridge::Invoke(std::string_view method, const SdkArguments& arguments) {
  HOTFIX_RETURN(this, method, arguments);
  if (!host_ || IsHidden()) return {};
  in_use_ = true;
  return host_->Call(method, arguments);
}

bool SdkBridge::TakeBack() {
  HOTFIX_RETURN(this);
  // Asks the host directly and not through Invoke, so it also works in hidden mode and does not
  // count as use.
  return host_ && host_->TakeBack();
}
