/*
 * Looks up the row of a kind in kAssetTypes and passes its extension and class, with the path
 * built from the file name, to the resource manager. Nothing is kept here between calls.
 */
#include "assets/items/load_asset_manager.h"

#include "assets/items/asset_path_manager.h"
#include "assets/loading/resources_manager.h"

Asset LoadAssetManager::LoadAssetItemByNames(AssetType type, std::string_view asset_name) {
  // InfoOf throws for an unknown kind, so no load starts then.
  const AssetTypeInfoAttribute& info = InfoOf(type);
  return ResourcesManager::Instance().LoadResource(
      AssetPathManager::GetRelativeFileWithoutExt(type, asset_name), info.Extension,
      info.loaded_as);
}

int LoadAssetManager::LoadAssetItemsAsync(AssetType type, std::string_view asset_name,
                                          LoadAssetCallback on_loaded, AssetLoadedEvents evt) {
  const AssetTypeInfoAttribute& info = InfoOf(type);
  return ResourcesManager::Instance().AsyncLoadResource(
      AssetPathManager::GetRelativeFileWithoutExt(type, asset_name), info.Extension, info.loaded_as,
      {.FileName = std::string(asset_name), .AssetType = type}, LoadPriority::eNormal,
      std::move(on_loaded), evt);
}
