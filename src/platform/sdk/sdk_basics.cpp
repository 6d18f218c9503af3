#include "config/game_config.h"
#include "config/global_constants.h"
#include "engine/http/http_types.h"
#include "engine/system/device.h"
#include "platform/sdk/sdk_bridge.h"
#include "platform/sdk_manager.h"
#include "ui/framework/notch.h"

void SDKManager::Start(std::shared_ptr<SdkHost> host) {
  Sdk().Attach(std::move(host));
  InitCrashReporter();
  Service<Notch>().present = IsDriftScreen();
}

void SDKManager::InitCrashReporter() {
  Sdk().Call("SetCrashReporterDebugMode",
             {GameConfigManager::Instance().CrashReporterDebugMode ? 1 : 0});
  Sdk().Call("StartCrashReporter", {GlobalConstants::Instance().CrashReporterAppId});
  Sdk().Call("CaptureUnhandledExceptions");
}

void SDKManager::SetCrashReporterUser(Text short_id) {
  Sdk().Call("SetCrashReporterUser", {short_id});
}

void SDKManager::SetGameVersion() {
  Sdk().Call("SetGameVersion", {GlobalConstants::Instance().ClientVersion});
}

void SDKManager::ShowToast(Text content) { Sdk().Call("ShowToast", {content}); }
void SDKManager::GoMarket() { Sdk().CallIfInUse("goMarket"); }
void SDKManager::ExitGame() { Sdk().Call("ExitGame"); }

void SDKManager::BattleLevelComplete(Text levelName) {
  Sdk().CallIfInUse("sceneComplete", {levelName});
}

std::string SDKManager::GetAppId() { return Sdk().GetText("GetAppId"); }
std::string SDKManager::GetCpId() { return Sdk().GetText("GetCpId"); }
std::string SDKManager::GetOs() { return Sdk().GetText("GetOs"); }
std::string SDKManager::GetOsVersion() { return Sdk().GetText("GetOsVersion"); }
// Without the platform's login the device itself still says what it speaks.
std::string SDKManager::GetLanguage() {
  return SdkBridge::IsHidden() ? Service<Device>().language : Sdk().GetText("GetLanguage");
}
std::string SDKManager::GetCountry() { return Sdk().GetText("GetCountry"); }
std::string SDKManager::GetGpsAdid() { return Sdk().GetText("GetGpsAdid"); }
std::string SDKManager::GetAndroidId() { return Sdk().GetText("GetAndroidId"); }
std::string SDKManager::GetModel() { return Sdk().GetText("GetModel"); }
std::string SDKManager::GetAdjustAdid() { return Sdk().GetText("GetAdjustAdid"); }
bool SDKManager::HasNotch() { return Sdk().GetFlag("HasNotch"); }

std::string SDKManager::SafeArea() {
  const Notch& notch = Service<Notch>();
  return fmt::format("{}&{}", notch.top, notch.bottom);
}

HttpRequest SDKManager::WebRequest(std::string url) {
  return {.url = std::move(url),
          .timeout = GlobalConstants::GetHttpTimeOut(),
          .connect_timeout = GlobalConstants::GetHttpConnectionTimeOut()};
}
