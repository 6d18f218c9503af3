// The platform SDK as a desktop has it. Accounts, the store and ads work; links and shared texts
// are shown on a sheet of its own, to be copied; everything else is only recorded. Nothing leaves
// the machine. It outlives a restart of the client.
//
//   SDKManager::Instance().Start(std::make_shared<sandbox::DesktopSdk>());
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "platform/sdk/sdk_bridge.h"

namespace sandbox {

// One call as its handler sees it. An argument of another kind throws.
struct SdkCall {
  const std::string& Text(size_t index) const { return std::get<std::string>(arguments.at(index)); }
  int Int(size_t index) const { return std::get<int>(arguments.at(index)); }
  double Double(size_t index) const { return std::get<double>(arguments.at(index)); }

  std::string method;
  SdkArguments arguments;
};

class DesktopSdk final : public SdkHost {
 public:
  DesktopSdk();

  SdkResult Call(std::string_view method, const SdkArguments& arguments) override;
  void Attached() override;
  bool TakeBack() override;

  // Gives a method its handler, which returns nothing, a text or a flag.
  template <class F>
  void On(std::string method, F handler) {
    handlers_[std::move(method)] = [handler](const SdkCall& call) -> SdkResult {
      if constexpr (std::is_void_v<decltype(handler(call))>) {
        handler(call);
        return {};
      } else {
        return handler(call);
      }
    };
  }

  // For tests. The next call of `method` only gets this answer.
  void Script(std::string method, std::string callback, std::string text = {});
  // The arguments of the latest calls of a method, oldest first.
  std::vector<SdkArguments> Calls(std::string_view method) const;
  // With the storage that they took.
  void ForgetCalls() { calls_ = std::deque<SdkCall>(); }

  // Who uses the device: the one whose platform accounts get bound, and switched to. The game
  // shows the name as it stands in every language, so it is a person's name and no word.
  std::string owner = "Lena";

 private:
  struct ScriptedAnswer {
    std::string callback;
    std::string text;
  };

  std::map<std::string, std::function<SdkResult(const SdkCall&)>> handlers_;
  std::multimap<std::string, ScriptedAnswer> scripts_;
  std::deque<SdkCall> calls_;
};

// One for each file of this folder.
void AddAccounts(DesktopSdk& sdk);
void AddAds(DesktopSdk& sdk);
void AddDeviceServices(DesktopSdk& sdk);
void AddSharing(DesktopSdk& sdk);
void AddStore(DesktopSdk& sdk);

// The sheet that stands in for the browser and for the apps to share with.
void ShowLinkSheet(const std::string& url);
// The same sheet for any text that the player may want to copy.
void ShowTextSheet(const std::string& title, const std::string& hint, const std::string& text);
// The sheet that says that the login cannot be written on this device; it is shown when that
// happens, and retries at once when asked.
void ShowUnsavedLoginSheet();
// The store's sheet for a purchase that the server could not save; closing it tells the game
// that the payment failed.
void ShowUnsavedPurchaseSheet(const std::string& goods, const std::string& price);

}  // namespace sandbox
