/*
 * Reads the engine's device service and the screen afresh on each call and turns them into text
 * and small numbers. Both combined descriptions come from Describe and differ in their separator;
 * compareVersion rests on getOSVersion, which in turn cuts up operatingSystem. PlatformType
 * depends on stored state instead, so PlatformName has to be filled in before it is asked.
 */
#include "platform/device/device_info.h"

#include <fmt/core.h>

#include "engine/base/numeric.h"
#include "engine/graphics/screen.h"
#include "engine/system/device.h"
#include "script/hot_fix.h"

namespace {

constexpr std::string_view kAndroidPrefix = "android os";

enum ClientType { kIos = 1, kAndroid = 2, kOther = 4 };

// The separator is argument 0 and is used twice, so "-" gives model-WIFI-system.
std::string Describe(std::string_view separator) {
  return fmt::format("{1}{0}{2}{0}{3}", separator, DeviceInfo::deviceModel(), DeviceInfo::netWork(),
                     DeviceInfo::operatingSystem());
}

}  // namespace

std::string DeviceInfo::deviceModel() { return Service<Device>().model; }
std::string DeviceInfo::operatingSystem() { return Service<Device>().operating_system; }
int DeviceInfo::internetReachability() { return static_cast<int>(Service<Device>().reachability); }
std::string DeviceInfo::GetSystemInfo() { return Describe("-"); }
std::string DeviceInfo::GetModelVersion() { return Describe("###"); }
std::string DeviceInfo::GetMacAddress() { return Service<Device>().UniqueId(); }

std::string DeviceInfo::netWork() {
  const Reachability reachability = Service<Device>().reachability;
  if (reachability == Reachability::LocalNetwork) return "WIFI";
  return reachability == Reachability::CarrierData ? "23G" : "None";
}

std::string DeviceInfo::resolution() {
  return fmt::format("{}_{}", RoundToInt(ScreenSize().x), RoundToInt(ScreenSize().y));
}

std::optional<std::string> DeviceInfo::getOSVersion() {
  const std::string system = operatingSystem();
  if (ToLower(system).find(kAndroidPrefix) == std::string::npos) return std::nullopt;
  // Without a slash find gives npos and the whole rest is kept. "Android OS 11 / API-30" gives "
  // 11 ".
  const std::string rest = system.substr(kAndroidPrefix.size());
  return rest.substr(0, rest.find('/'));
}

int DeviceInfo::compareVersion(std::string_view version) {
  const std::string own = getOSVersion().value_or("");
  if (version.empty() || own.empty()) return 1;
  if (own == version) return 0;
  const auto ours = Split(own, '.');
  const auto theirs = Split(version, '.');
  // Parts count as numbers, not as text, so 10 ranks above 9, and the first difference decides.
  for (size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i) {
    const auto a = ParseNumber<int>(ours[i]);
    const auto b = ParseNumber<int>(theirs[i]);
    if (!a || !b) return 1;
    if (a != b) return a > b ? 1 : -1;
  }
  // The shared parts were equal, so the version with more parts is the later one: 11.0 ranks above
  // 11.
  if (ours.size() == theirs.size()) return 0;
  return ours.size() > theirs.size() ? 1 : -1;
}

int DeviceInfo::PlatformType() {
  const std::string& name = Instance().PlatformName;
  if (name == "ios") return kIos;
  return name == "android" ? kAndroid : kOther;
}
