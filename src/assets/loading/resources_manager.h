// The one entry through which assets are loaded by path. Every asset handed out counts a reference,
// which its holder gives back with UnLoadResource. Paths are relative and have no extension.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "assets/items/load_asset_item.h"
#include "assets/loading/async_object.h"
#include "assets/loading/resources_loader_base.h"
#include "assets/pools/small_pools.h"
#include "core/singleton.h"

enum class LoadAssetMode;

class ResourcesManager : public SimpleSingleton<ResourcesManager> {
 public:
  using enum AssetLoadedEvents;
  using NamedAssetCallback = Callback<void(const std::string& file_name, const Asset& asset)>;

  ResourcesManager();
  ~ResourcesManager() override;

  // Before this, any load throws.
  void Init(LoadAssetMode mode, std::string inner_path, std::string outer_path,
            int max_loading_count);
  void ReloadManifest();
  void SetLoadingTaskCnt(int limit) { Loader().SetLoadingTaskCnt(limit); }

  // Synchronous loads give nothing for an asset that is missing, or still to be downloaded.
  Asset LoadResource(std::string_view path, std::string_view ext, AssetClass asset_class,
                     AssetLoadedEvents evt = none);
  template <AssetObject T>
  std::shared_ptr<T> LoadResource(std::string_view path, std::string_view ext,
                                  AssetLoadedEvents evt = none) {
    return LoadResource(path, ext, kAssetClassOf<T>, evt).template As<T>();
  }
  std::shared_ptr<Template> LoadSceneObject(std::string_view path, AssetLoadedEvents evt = none);
  std::shared_ptr<Material> LoadMaterial(std::string_view path);
  std::shared_ptr<Sprite> LoadSprite(std::string_view path, std::string_view ext,
                                     std::string_view atlas, AssetLoadedEvents evt = none);

  // Loads for an IAsyncObject to wait for.
  PendingAsset AsyncLoadResource(std::string_view path, std::string_view ext,
                                 AssetClass asset_class, LoadPriority priority,
                                 AssetLoadedEvents evt = none);
  PendingAsset AsyncLoadSceneObject(std::string_view path, LoadPriority priority,
                                    AssetLoadedEvents evt = none);
  PendingAsset AsyncLoadMaterial(std::string_view path, LoadPriority priority);
  PendingAsset AsyncLoadSprite(std::string_view path, std::string_view ext, std::string_view atlas,
                               LoadPriority priority, AssetLoadedEvents evt = none);
  // Resets the result, so read it first.
  void RecycleLoader(const PendingAsset& result) { Loader().RecycleLoader(result); }

  // Loads that call back once, in a later tick, with the asset or with nothing. If the callback's
  // owner is gone by then, the asset is released. Each gives an id to cancel it by.
  int AsyncLoadResource(std::string_view path, std::string_view ext, AssetClass asset_class,
                        LoadAssetItem item, LoadPriority priority, LoadAssetCallback on_loaded,
                        AssetLoadedEvents evt = none);
  int AsyncLoadResource(std::string_view path, std::string_view ext, AssetClass asset_class,
                        LoadPriority priority, std::string file_name, NamedAssetCallback on_loaded,
                        AssetLoadedEvents evt = none);
  int AsyncLoadSprite(std::string_view path, std::string_view ext, std::string_view atlas,
                      LoadAssetItem item, LoadAssetCallback on_loaded, LoadPriority priority,
                      AssetLoadedEvents evt = none);
  void CancelAsyncLoadProcessor(int id);
  // Whether the load has neither been cancelled nor finished calling back.
  bool IsLoadPending(int id) const;
  bool IsLoading() const { return !_idToProcessor.empty(); }

  void UnLoadResource(const Asset& asset);
  void UnloadResourceByName(std::string_view bundle) { Loader().UnloadBundleByName(bundle); }
  // Spends the next tick on releasing the assets that nothing points to any more.
  void UnloadUnusedAssets() { m_unloadUnusedAssetsOP = true; }

  void AddEventListener(AssetLoadedEvents key, AssetsEventDispatcher::Event::Listener listener);
  void RemoveEventListener(AssetLoadedEvents key, const MethodKey& listener);

  void OnUpdate();
  void Release();

  AsyncObjectQueue& theQueue() { return m_theQueue; }
  ResourcesLoaderBase& Loader();

 private:
  class AyncLoadProcessor;

  int Process(PendingAsset result, LoadAssetItem item, LoadAssetCallback on_loaded);

  std::unique_ptr<ResourcesLoaderBase> m_resLoader;
  AsyncObjectQueue m_theQueue;
  bool m_unloadUnusedAssetsOP = false;
  int _nextProcessorID = 1;
  std::map<int, std::shared_ptr<AyncLoadProcessor>> _idToProcessor;
  StackObjPool<AyncLoadProcessor> asyncLoadProcessorPool;
};
