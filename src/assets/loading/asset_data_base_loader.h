// The loader of the editor mode: reads loose files, so that one can be tried before it is packed.
// Without a source folder it finds nothing.
#pragma once

#include <filesystem>

#include "assets/loading/async_loader_updater.h"
#include "assets/loading/resources_loader_base.h"

struct AsyncLoadFromAssetDataBaseResult final : AsyncResourcesLoadResult {
  std::string m_assetName;
};

class AssetDataBaseLoader final : public ResourcesLoaderBase {
 public:
  // The folder that holds "assets/"; the files below it have lower-case names.
  void SetSourceFolder(std::filesystem::path folder) { source_folder_ = std::move(folder); }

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

  void OnUpdate() override { m_loadUpdatrer.OnUpdate(); }
  // Holders may share a result, so it is never reused.
  void RecycleLoader(const PendingAsset& result) override { result->m_recycleFlag = true; }
  void Release() override { m_relativeFileToAsset.clear(); }

 private:
  using Load = AsyncLoadFromAssetDataBaseResult;

  // The path's HD variant if it exists, else the first add-on variant, else the path itself.
  std::string ChooseVariant(std::string_view path, std::string_view ext) const;
  bool API_Contains(std::string_view asset_file) const;
  Asset API_load(std::string_view asset_name, AssetClass asset_class) const;
  // An unpacked atlas is a folder with the entries of its bundle.
  std::shared_ptr<Atlas> LoadAtlas(std::string_view atlas) const;

  std::filesystem::path source_folder_;
  AsyncLoaderUpdater<Load> m_loadUpdatrer;
  StringMap<Asset> m_relativeFileToAsset;
};
