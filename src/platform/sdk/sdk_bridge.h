// The wire between the game and the platform SDK: calls go out by method name, and answers come
// back later by callback name with one string. docs/platform.md has the whole picture.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/singleton.h"

using SdkArgument = std::variant<std::string, int, double>;
using SdkArguments = std::vector<SdkArgument>;
using SdkResult = std::variant<std::monostate, std::string, bool>;

// The platform's end of the wire. It is called on the main thread and must not block.
class SdkHost {
 public:
  virtual ~SdkHost() = default;
  virtual SdkResult Call(std::string_view method, const SdkArguments& arguments) = 0;
  // Once the game has taken it as its platform, at every start of the client.
  virtual void Attached() {}
  // The back key, which a sheet of the platform's own over the game takes first: true when one did.
  virtual bool TakeBack() { return false; }
};

// Without a host, or while HideSDKLogin is on, no call is made: texts are empty and flags false.
class SdkBridge final : public SimpleSingleton<SdkBridge> {
 public:
  static bool IsHidden();

  void Attach(std::shared_ptr<SdkHost> host);

  void Call(std::string_view method, const SdkArguments& arguments = {});
  std::string GetText(std::string_view method);
  bool GetFlag(std::string_view method, const SdkArguments& arguments = {});
  // For what must not be the first thing that the SDK hears; dropped until another call was made.
  void CallIfInUse(std::string_view method, const SdkArguments& arguments = {});

  // Whether a sheet of the platform's took the back key, before the game's windows may.
  bool TakeBack();

  // For the host, from any thread. The callback of that name runs in the next frame.
  void Answer(std::string callback, std::string text = {});

 private:
  SdkResult Invoke(std::string_view method, const SdkArguments& arguments);

  std::shared_ptr<SdkHost> host_;
  bool in_use_ = false;
};

inline SdkBridge& Sdk() { return SdkBridge::Instance(); }
