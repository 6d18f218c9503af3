/*
 * Derives asset paths from the path pattern and extension of each kind. GetAssetPath serves the
 * load modes and leaves the pattern unfilled, while the relative paths build on one another, from
 * folder to file to file with extension.
 */
#include "assets/items/asset_path_manager.h"

#include "config/game_config.h"
#include "engine/base/format.h"
#include "engine/base/service.h"
#include "engine/base/strings.h"
#include "engine/system/app_folders.h"

std::optional<std::string> AssetPathManager::GetAssetPath(AssetType type, LoadAssetMode mode) {
  const AssetTypeInfoAttribute& info = InfoOf(type);
  switch (mode) {
    // The pattern goes in as an argument, so a placeholder inside it survives for the caller to
    // fill.
    case LoadAssetMode::Editor: return Format("Assets/{0}{1}", info.AssetPath, info.Extension);
    case LoadAssetMode::Resource: return std::string(info.AssetPath);
    case LoadAssetMode::PackageAssetBundle:
      return (Service<AppFolders>().Content() / AsciiToLower(info.AssetPath)).string();
    case LoadAssetMode::LocalAssetBundle:
      return (Service<AppFolders>().Data() / AsciiToLower(info.AssetPath)).string();
    case LoadAssetMode::None: break;
  }
  // Reached for None and for numbers that name no mode.
  return std::nullopt;
}

std::string AssetPathManager::GetRelativeDir(AssetType type) {
  return "assets/" + AsciiToLower(InfoOf(type).AssetPath);
}

std::string AssetPathManager::GetRelativeFileWithoutExt(AssetType type,
                                                        std::string_view asset_name) {
  // The folder string itself serves as the pattern: "assets/x/{0}" with the name y gives
  // "assets/x/y".
  return Format(GetRelativeDir(type), asset_name);
}

std::string AssetPathManager::GetAssetRelativePath(AssetType type, std::string_view file_name) {
  // Lowered before the extension is appended, so the extension keeps its own letter case.
  return AsciiToLower(GetRelativeFileWithoutExt(type, file_name))
      .append(GetAssetExtensionName(type));
}
