// The paths of each kind of asset. In a pattern, {0} stands for the file name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "assets/items/asset_type.h"

enum class LoadAssetMode;

struct AssetPathManager {
  // The pattern for a load mode; none for the mode None.
  static std::optional<std::string> GetAssetPath(AssetType type, LoadAssetMode mode);
  // Such as "assets/gameassets/heropic/{0}".
  static std::string GetRelativeDir(AssetType type);
  static std::string_view GetAssetExtensionName(AssetType type) { return InfoOf(type).Extension; }
  // The name keeps its letter case.
  static std::string GetRelativeFileWithoutExt(AssetType type, std::string_view asset_name);
  // In lower case and with the extension, as the file lists name an asset.
  static std::string GetAssetRelativePath(AssetType type, std::string_view file_name);
};
