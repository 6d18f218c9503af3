// Routes a call to the item manager of its kind.
#pragma once

#include <typeinfo>

#include "assets/items/asset_item_manager_base.h"
#include "core/singleton.h"

class AssetManager : public SimpleSingleton<AssetManager> {
 public:
  // Makes every manager. One that is needed earlier is made then.
  void Init();

  // Throws for a number that names no kind.
  IAssetItemManager& GetAssetItemManager(AssetType type);
  // The manager that holds the object, among the kinds that views and pools give back; or null.
  IAssetItemManager* FindOwnerOf(const Asset& object);

  // Counts one reference. Null when the file cannot be loaded; throws when the kind holds no T.
  template <AssetObject T>
  std::shared_ptr<T> GetAssetItem(AssetType type, std::string_view file_name) {
    const Asset asset = GetAssetItemManager(type).LoadOneAssetItem(file_name);
    if (asset && !asset.Is(kAssetClassOf<T>)) throw std::bad_cast();
    return asset.As<T>();
  }

  void LoadAssetItems(AssetType type, const std::vector<std::string>& file_names);
  std::vector<std::string> LoadAssetItemsAsync(AssetType type,
                                               const std::vector<std::string>& file_names,
                                               const LoadAssetCallback& on_loaded);
  int LoadOneAssetItemsAsync(AssetType type, std::string_view file_name,
                             LoadAssetCallback on_loaded);
  bool HasAssetItem(AssetType type, std::string_view file_name);
  void CancelAsyncLoad(AssetType type, std::string_view file_name,
                       const LoadAssetCallback& on_loaded);
  void UnloadAsset(AssetType type, std::string_view file_name);

  // Every manager forgets the items that nobody holds.
  void StrategyRelease(bool unload_unused_assets);
  void FixedRelease();
  void DebugPrint();
};
