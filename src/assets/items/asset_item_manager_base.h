// The cache of one kind of asset, counted by reference. File names match in any letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/items/load_asset_item.h"
#include "engine/base/signal.h"
#include "engine/base/strings.h"

class IAssetItemManager : public Object {
 public:
  // In place of a load id: the file was cached, and the callback has already run.
  static constexpr int kAnsweredAtOnce = -1;

  explicit IAssetItemManager(AssetType type) : type_(type) {}

  AssetType TargetAssetType() const { return type_; }
  int maxCount() const { return InfoOf(type_).maxCount; }
  // The files to preload before the game is entered.
  virtual std::optional<std::vector<std::string>> DontRemoveByUseTimeFileNames() const;

  // Counts one reference; nothing when the file cannot be loaded.
  Asset LoadOneAssetItem(std::string_view file_name);
  void LoadAssetItems(const std::vector<std::string>& file_names);

  // A cached file is answered inside the call and counts one reference. Any other counts none
  // until somebody takes it with GetAssetItem.
  int LoadOneAssetItemAsync(std::string_view file_name, LoadAssetCallback on_loaded,
                            AssetLoadedEvents evt = AssetLoadedEvents::none);
  // Loads the files that are not cached, each once, and gives their names.
  std::vector<std::string> LoadAssetItemsAsync(const std::vector<std::string>& file_names,
                                               const LoadAssetCallback& on_loaded);
  // Withdraws the callback; the load goes on and fills the cache.
  void CancelAsyncLoad(std::string_view file_name, const LoadAssetCallback& on_loaded);

  bool HasAssetItem(std::string_view file_name) const { return Find(file_name) != nullptr; }
  bool IsObjIsAssetItem(const Asset& object) const { return _objToItem.contains(object.Id()); }
  // The entry, without counting a reference; null when the file is not cached.
  std::shared_ptr<AssetItem> Find(std::string_view file_name) const;

  // Gives back one reference. With the last, the asset leaves the cache and is released.
  void UnloadAsset(std::string_view file_name);
  void UnloadAsset(const Asset& object);
  // These only forget entries, those that nobody holds or all; the next sweep releases the assets.
  void StrategyRelease();
  void FixedRelease();

  using RemoveEventSignal = Signal<AssetType, const std::string&>;
  void AddEvent(RemoveEventSignal::Listener listener) {
    OnRemoveAseetItem.Add(std::move(listener));
  }
  void RemoveEvent(const MethodKey& listener) { OnRemoveAseetItem.Remove(listener); }

  void DebugPrint() const;

 private:
  struct Waiter {
    LoadAssetCallback callback;
    int load_id;
  };

  // What is cached for a loaded asset, and how that is released.
  virtual Asset ToCached(const Asset& loaded) { return loaded; }
  virtual void ReleaseCached(const Asset& cached);

  // Takes over the reference that the load counted.
  std::shared_ptr<AssetItem> addAssetItem(std::string_view file_name, const Asset& loaded);
  void onAsyncAssetItemLoaded(const LoadAssetItem& loaded);
  void GiveBack(std::shared_ptr<AssetItem> item);

  AssetType type_;
  RemoveEventSignal OnRemoveAseetItem;
  StringMap<std::shared_ptr<AssetItem>> _fileNameToItem;
  std::unordered_map<const void*, std::shared_ptr<AssetItem>> _objToItem;
  StringMap<std::vector<Waiter>> onLoadCBDic;
};

// The same, knowing the class of its items.
template <AssetObject T>
class AssetItemManagerBase : public IAssetItemManager {
 public:
  using IAssetItemManager::IAssetItemManager;

  // Counts one reference; null when the file cannot be loaded.
  std::shared_ptr<T> GetAssetItem(std::string_view file_name) {
    return LoadOneAssetItem(file_name).template As<T>();
  }
};
