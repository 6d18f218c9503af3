/*
 * Turns the file names of a request into paths through AssetPathManager, one for each name, in the
 * same order and with duplicates kept; no names give an empty list.
 */
#include "assets/items/need_load_assets_item.h"

#include "assets/items/asset_path_manager.h"

std::vector<std::string> NeedLoadAssetsItem::GetRelativePath() const {
  std::vector<std::string> paths;
  for (const std::string& name : FileNames) {
    paths.push_back(AssetPathManager::GetAssetRelativePath(AssetType, name));
  }
  return paths;
}

std::vector<std::string> NeedLoadAssetsItem::GetRelativePathWithoutExt() const {
  std::vector<std::string> paths;
  for (const std::string& name : FileNames) {
    paths.push_back(AssetPathManager::GetRelativeFileWithoutExt(AssetType, name));
  }
  return paths;
}
