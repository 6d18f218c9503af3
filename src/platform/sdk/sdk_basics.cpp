/*
 * Starts the platform layer and offers its small services: crash reports, toasts, facts about the
 * device and ready-made HTTP requests. Most methods only pass a name through Sdk(), so with no
 * host, or with the SDK hidden, they do nothing or return an empty text or false. Start has to run
 * first, since it attaches the host that the later calls reach.
 */
#include "config/game_config.h"
#include "config/global_constants.h"
#include "engine/http/http_types.h"
#include "engine/system/device.h"
#include "platform/sdk/sdk_bridge.h"
#include "platform/sdk_manager.h"
#include "script/hot_fix.h"
#include "ui/framework/notch.h"

void SDKManager::Start(std::shared_ptr<SdkHost> host) {
  HOTFIX(this, host);
  // Attach comes before InitCrashReporter, whose calls go through the host and would be dropped
  // without one. The move empties host, so HOTFIX has to see it first.
  Sdk().Attach(std::move(host));
  InitCrashReporter();
  Service<Notch>().present = IsDriftScreen();
}

void SDKManager::InitCrashReporter() {
  HOTFIX(this);
  // The flag travels as 1 or 0 because SdkArgument holds a string, an int or a double, but no
  // bool.
  Sdk().Call("SetCrashReporterDebugMode",
             {GameConfigManager::Instance().CrashReporterDebugMode ? 1 : 0});
  Sdk().Call("StartCrashReporter", {GlobalConstants::Instance().CrashReporterAppId});
  Sdk().Call("CaptureUnhandledExceptions");
}

void SDKManager::SetCrashReporterUser(Text short_id) {
  HOTFIX(this, short_id);
  Sdk().Call("SetCrashReporterUser", {short_id});
}

void SDKManager::SetGameVersion() {
  HOTFIX(this);
  Sdk().Call("SetGameVersion", {GlobalConstants::Instance().ClientVersion});
}

void SDKManager::ShowToast(Text content) {
  HOTFIX(this, content);
  Sdk().Call("ShowToast", {content});
}
void SDKManager::GoMarket() {
  HOTFIX(this);
  // Dropped unless an earlier call has got through to the host since it was attached.
  Sdk().CallIfInUse("goMarket");
}
void SDKManager::ExitGame() {
  HOTFIX(this);
  Sdk().Call("ExitGame");
}

void SDKManager::BattleLevelComplete(Text levelName) {
  HOTFIX(this, levelName);
  Sdk().CallIfInUse("sceneComplete", {levelName});
}

std::string SDKManager::GetAppId() {
  HOTFIX_RETURN(this);
  return Sdk().GetText("GetAppId");
}
std::string SDKManager::GetCpId() {
  HOTFIX_RETURN(this);
  return Sdk().GetText("GetCpId");
}
std::string SDKManager::GetOs() {
  HOTFIX_RETURN(this);
  return Sdk().GetText("GetOs");
}
std::string SDKManager::GetOsVersion() {
  HOTFIX_RETURN(this);
  return Sdk().GetText("GetOsVersion");
}
// Without the platform's login the device itself still says what it speaks.
std::string SDKManager::GetLanguage() {
  HOTFIX_RETURN(this);
  return SdkBridge::IsHidden() ? Service<Device>().language : Sdk().GetText("GetLanguage");
}
std::string SDKManager::GetCountry() {
  HOTFIX_RETURN(this);
  return Sdk().GetText("GetCountry");
}
std::string SDKManager::GetGpsAdid() {
  HOTFIX_RETURN(this);
  return Sdk().GetText("GetGpsAdid");
}
std::string SDKManager::GetAndroidId() {
  HOTFIX_RETURN(this);
  return Sdk().GetText("GetAndroidId");
}
std::string SDKManager::GetModel() {
  HOTFIX_RETURN(this);
  return Sdk().GetText("GetModel");
}
std::string SDKManager::GetAdjustAdid() {
  HOTFIX_RETURN(this);
  return Sdk().GetText("GetAdjustAdid");
}
bool SDKManager::HasNotch() {
  HOTFIX_RETURN(this);
  return Sdk().GetFlag("HasNotch");
}

// Joins the two values with "&", so a top of 88 and a bottom of 34 give "88&34". They come from
// the Notch service and not from the SDK, so this works without a host.
std::string SDKManager::SafeArea() {
  HOTFIX_RETURN(this);
  const Notch& notch = Service<Notch>();
  return fmt::format("{}&{}", notch.top, notch.bottom);
}

// Sets the address and both timeouts only; a caller that needs a method, headers or a body adds
// them afterwards, as SendRequestToGameLobbyServer does.
HttpRequest SDKManager::WebRequest(std::string url) {
  HOTFIX_RETURN(nullptr, url);
  return {.url = std::move(url),
          .timeout = GlobalConstants::GetHttpTimeOut(),
          .connect_timeout = GlobalConstants::GetHttpConnectionTimeOut()};
}
