/*
 * Builds asset paths from a type's pattern and a name, and works out the application's folders
 * once, when ResourcesPath is constructed. The asset paths start with a capital "Assets/", which
 * AssetDataBaseLoader lower-cases before it looks for a file.
 */
#include "assets/loading/resource_path.h"

#include <filesystem>

#include "assets/items/asset_type.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/system/app_folders.h"

namespace {

std::string PathOf(AssetType type, std::string_view name) {
  // The pattern comes from the type's entry: "x/{0}" with the name "a" would give "Assets/x/a".
  return "Assets/" + Format(InfoOf(type).AssetPath, name);
}

}  // namespace

std::string ResourcePath::GetUITemplatePath(std::string_view name) {
  return PathOf(AssetType::GameUI, name);
}

std::string ResourcePath::GetEffectForBattlePath(std::string_view name) {
  return PathOf(AssetType::ParticleForBattle, name);
}

std::string ResourcePath::GetEffectForUIPath(std::string_view name) {
  return PathOf(AssetType::ParticleForUI, name);
}

std::string ResourcePath::GetSoundPath(std::string_view name) {
  return PathOf(AssetType::Sound, name);
}

std::string ResourcePath::GetMusicPath(std::string_view name) {
  return PathOf(AssetType::Music, name);
}

std::string ResourcePath::GetIconObjectDictionaryPath(std::string_view name) {
  return PathOf(AssetType::IconObjectDictionary, name);
}

std::string ResourcePath::GetSkeletonPath(std::string_view name) {
  return PathOf(AssetType::Skeleton, name);
}

const ResourcesPath& ResourcesPath::Instance() { return Service<ResourcesPath>(); }

// Joining a path with "" adds a trailing separator, which LocalDataPath relies on when it appends
// "Data/" as plain text. Members are initialised in the order of their declaration, so WritePath
// must be declared before LocalBasePath, and that before LocalDataPath. temp_directory_path throws
// if the system has no usable temporary folder.
ResourcesPath::ResourcesPath()
    : dataPath(Service<AppFolders>().Content().parent_path()),
      streamingAssetsPath(Service<AppFolders>().Content() / ""),
      WritePath(Service<AppFolders>().Data() / ""),
      LocalBasePath(WritePath),
      LocalDataPath(LocalBasePath + "Data/"),
      LocalTempPath(std::filesystem::temp_directory_path() / "") {
  LogInfo("streamingAssetsPath:{0}", streamingAssetsPath);
  LogInfo("LocalBasePath:{0}", LocalBasePath);
  LogInfo("LocalDataPath:{0}", LocalDataPath);
  LogInfo("LocalTempPath:{0}", LocalTempPath);
}
