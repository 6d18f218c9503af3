// The loader of the running game: finds an asset's bundle, has it downloaded first if it is an
// optional one, and loads it.
#pragma once

#include <memory>
#include <vector>

#include "assets/loading/asset_bundle_loader.h"
#include "assets/loading/resources_loader_base.h"
#include "assets/update/remote_resources_manager.h"

// One asynchronous request. It may hold a download first, then a share of a bundle load, and at
// the end the asset. Which of the two pointers is set tells RecycleLoader what is left to undo.
struct ASyncLoadFromABResult final : AsyncResourcesLoadResult {
  void reset() override;

  std::string m_assetName;
  std::string m_abRelativeFile;
  // Shared with other requests that ask for the same bundle while it loads. Null until the bundle
  // load starts and again once it has ended.
  AssetBundleLoader::BundleLoad m_result;
  // The download it waits or waited for.
  std::shared_ptr<RemoteResourcesManager::DownLoadRequest> download;
};

// Keeps the requests and their downloads, while open bundles and reference counts are left to
// m_abLoader.
class ABResourcesLoader final : public ResourcesLoaderBase {
 public:
  void Init(std::string inner_path, std::string outer_path, int max_loading_count) override;

  Asset LoadResources(std::string_view path, std::string_view ext, AssetClass asset_class,
                      AssetLoadedEvents evt) override;
  PendingAsset AsyncLoadResources(std::string_view path, std::string_view ext,
                                  AssetClass asset_class, LoadPriority priority,
                                  AssetLoadedEvents evt) override;
  Asset LoadSpriteFromAtlas(std::string_view path, std::string_view ext, std::string_view atlas,
                            AssetLoadedEvents evt) override;
  PendingAsset AsyncLoadSpriteFromAtlas(std::string_view path, std::string_view ext,
                                        std::string_view atlas, LoadPriority priority,
                                        AssetLoadedEvents evt) override;

  void UnloadResources(const Asset& asset) override { m_abLoader.UnloadAsset(asset); }
  void UnloadBundleByName(std::string_view name) override { m_abLoader.UnloadBundleByName(name); }
  void UnloadUnusedAssets() override { m_abLoader.UnloadUnusedAssets(); }
  void ReloadManifest() override { m_abLoader.ReloadManifest(); }
  void OnUpdate() override;
  void RecycleLoader(const PendingAsset& result) override;
  void SetLoadingTaskCnt(int count) override { m_abLoader.SetLoadingTaskCnt(count); }

  const AssetBundleLoader& Bundles() const { return m_abLoader; }

 private:
  using Result = std::shared_ptr<ASyncLoadFromABResult>;
  // Where an asset is to be found, settled once by Locate for both ways of loading.
  struct Location;

  static constexpr std::size_t kIdleResults = 100;

  static Location Locate(std::string_view path, std::string_view ext, AssetClass asset_class,
                         std::string_view atlas);
  // Gives nothing when a download is needed, but asks for that download.
  Asset Load(const Location& location, AssetLoadedEvents evt);
  Result LoadAsync(const Location& location, LoadPriority priority, AssetLoadedEvents evt);
  Result NewResult();
  PendingAsset Refuse(std::string_view reason);

  void StartBundleLoad(const Result& result, LoadPriority priority);
  void FinishBundleLoads();
  void FinishDownloads();
  void Announce(const Result& result);
  void Abandon(const PendingAsset& result);

  AssetBundleLoader m_abLoader;
  // Each entry has its m_result set, as FinishBundleLoads reads it unchecked.
  std::vector<Result> m_loadingResult;
  // Each entry has its download set and no bundle load yet. Its holder may already have recycled
  // it, and then it goes on only for the loaded event.
  std::vector<Result> downloading_;
  StackObjPool<ASyncLoadFromABResult> s_pool{kIdleResults};
};
