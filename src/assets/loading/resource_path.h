// Where each sort of asset lies. Names and results have no extension.
#pragma once

#include <string>
#include <string_view>

struct ResourcePath {
  static std::string GetUITemplatePath(std::string_view name);
  static std::string GetEffectForBattlePath(std::string_view name);
  static std::string GetEffectForUIPath(std::string_view name);
  static std::string GetSoundPath(std::string_view name);
  static std::string GetMusicPath(std::string_view name);
  static std::string GetIconObjectDictionaryPath(std::string_view name);
  static std::string GetSkeletonPath(std::string_view name);
};

// The folders of the device, noted and logged on first use.
struct ResourcesPath {
  static constexpr std::string_view PlatformKey = "Android";

  static const ResourcesPath& Instance();
  ResourcesPath();

  std::string dataPath;
  // These end with a slash.
  std::string streamingAssetsPath;
  std::string WritePath;
  std::string LocalBasePath;
  std::string LocalDataPath;
  std::string LocalTempPath;
};
