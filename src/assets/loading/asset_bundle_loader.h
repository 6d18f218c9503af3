// Owns every open bundle. A bundle opens with its dependencies, from the downloaded folder if it is
// there and else from the packaged one, and closes when its last reference is released.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/loading/asset_bundle_load_info.h"
#include "assets/loading/async_loader_updater.h"
#include "assets/pools/small_pools.h"
#include "engine/storage/bundle_manifest.h"

enum class LoadStage { None = 0, LoadingAssetBundle = 1, LoadingAsset = 2 };

// The load of one bundle, shared by everybody who asks for it while it is in the queue.
struct AsyncLoadAssetResult final : AsyncLoadResult {
  struct AssetToLoad {
    std::string m_assetName;
    AssetClass m_assetType;
  };

  void reset() override;

  LoadStage m_loadStage = LoadStage::None;
  // Once open, the load holds one reference on it.
  std::shared_ptr<AssetBundleLoadInfo> m_ab;
  std::vector<AssetToLoad> m_assetsToLoad;
};

class AssetBundleLoader : public Object {
 public:
  using BundleInfo = std::shared_ptr<AssetBundleLoadInfo>;
  using BundleLoad = std::shared_ptr<AsyncLoadAssetResult>;

  void Init(std::string outer_path, std::string inner_path, int max_loading_count);
  // Bundles open until now stay with their holders; later loads read the files afresh.
  void ReloadManifest();
  void SetLoadingTaskCnt(int count);

  // Counts one reference when the asset is found.
  Asset LoadAsset(std::string_view bundle, std::string_view name, AssetClass asset_class);

  // Each holder calls TakeAsset once the load is done, if it still wants it, then recycleLoadRet.
  BundleLoad LoadAssetAsync(std::string_view bundle, std::string_view name, AssetClass asset_class,
                            LoadPriority priority);
  Asset TakeAsset(const AsyncLoadAssetResult& load, std::string_view name, AssetClass asset_class);
  void recycleLoadRet(const BundleLoad& load);

  void UnloadAsset(const Asset& asset);
  void UnloadBundleByName(std::string_view bundle);
  // Releases every counted asset that nothing outside this loader points to.
  void UnloadUnusedAssets();

  BundleInfo GetFromCache(std::string_view bundle) const;
  const StringMap<BundleInfo>& RelativeFileToInfo() const { return _relataveFileToInfo; }

  void OnUpdate() { _updater.OnUpdate(); }

 private:
  static constexpr std::size_t kIdleLoads = 100;

  std::shared_ptr<Bundle> OpenFile(std::string_view bundle) const;
  // The caller must retain what it gets.
  BundleInfo loadAssetBundle(std::string_view bundle);
  Asset Count(const BundleInfo& info, Asset asset);
  void Release(const void* asset_id);
  void unloadAssetAndBundle(const BundleInfo& info);

  bool updateLoadRet(AsyncLoadAssetResult& load);
  void RecycleIfUnwanted(const BundleLoad& load);

  std::string _outerPath;
  std::string _innterPath;
  BundleManifest _manifest;
  AsyncLoaderUpdater<AsyncLoadAssetResult> _updater;
  StringMap<BundleInfo> _relataveFileToInfo;
  std::unordered_map<const void*, BundleInfo> _assetToInfo;
  StackObjPool<AsyncLoadAssetResult> _loadRetPool{kIdleLoads};
};
