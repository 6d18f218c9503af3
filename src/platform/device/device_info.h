// Facts about the device, in the forms that the login message carries. Nothing is cached.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"

class DeviceInfo final : public SimpleSingleton<DeviceInfo> {
 public:
  static std::string deviceModel();
  static std::string generation() { return deviceModel(); }
  static std::string operatingSystem();
  // "WIFI", "23G" or "None"; and the same as 2, 1 or 0.
  static std::string netWork();
  static int internetReachability();
  static std::string GetSystemInfo();
  static std::string GetModelVersion();
  // "1080_1920"
  static std::string resolution();
  // With the blanks around it. Only Android has one.
  static std::optional<std::string> getOSVersion();
  // 1, 0 or -1 as the system's version is later than `version`, the same or earlier; 1 when either
  // cannot be read.
  static int compareVersion(std::string_view version);
  // The device's unique id, and no network address.
  static std::string GetMacAddress();
  static std::string DisplayTypeAndAddress() { return {}; }
  // 1 for the PlatformName "ios", 2 for "android", else 4.
  static int PlatformType();

  std::string PlatformName;
};
