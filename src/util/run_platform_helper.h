// Which platform and network the client runs on, and where its folders are as URLs.
#pragma once

#include <string>
#include <string_view>

struct DeviceRecord {
  std::string DeviceModel = "UnknownNull";
  int RAMSize = 2048;  // In megabytes.
};

struct RunPlatformHelper {
  // The platform's folder in the data folder and in download paths.
  static constexpr std::string_view Platfrom = "android";

  static bool IsAndroid();
  static bool IsIPhone();
  static bool IsEditor();
  static bool IsWindows() { return IsWindowsPlayer() || IsWindowsEditor(); }
  static bool IsWindowsPlayer();
  static bool IsWindowsEditor();

  static bool isWIFI();
  static bool isCarrierNet();
  static bool isNetReachable() { return isWIFI() || isCarrierNet(); }

  // This device's entry in the packaged "DeviceInfo.txt", if there is one.
  static const DeviceRecord& DeviceInfo();
};

struct UtilityPath {
  static constexpr std::string_view AssetDirRootName = "GameAssets";
  static constexpr std::string_view LanguageImageDirName = "_LanguageImage";
  static constexpr bool IsDebug = false;

  // 1 on an iPhone, 2 on Android, 0 elsewhere.
  static int Platform();
  // The packaged folder and the data folder, each ending in a slash.
  static std::string GetInterPath();
  static std::string GetExterPath();
  // The plain path of GetExterPath() or a URL below it.
  static std::string GetDir(std::string_view url);
  // ".../GameAssets/x" becomes ".../GameAssets/_LanguageImage/x"; any other path stays.
  static std::string ConvertLanguageImageDir(std::string path);
};
