// What the resource manager asks of a loader.
#pragma once

#include <string>
#include <string_view>

#include "assets/loading/assets_event_dispatcher.h"
#include "assets/loading/async_load_result.h"

// Paths are relative and have no extension; `ext` begins with a dot.
class ResourcesLoaderBase : public Object {
 public:
  virtual void Init(std::string inner_path, std::string outer_path, int max_loading_count) = 0;

  virtual Asset LoadResources(std::string_view path, std::string_view ext, AssetClass asset_class,
                              AssetLoadedEvents evt) = 0;
  virtual PendingAsset AsyncLoadResources(std::string_view path, std::string_view ext,
                                          AssetClass asset_class, LoadPriority priority,
                                          AssetLoadedEvents evt) = 0;
  virtual Asset LoadSpriteFromAtlas(std::string_view path, std::string_view ext,
                                    std::string_view atlas, AssetLoadedEvents evt) = 0;
  virtual PendingAsset AsyncLoadSpriteFromAtlas(std::string_view path, std::string_view ext,
                                                std::string_view atlas, LoadPriority priority,
                                                AssetLoadedEvents evt) = 0;

  virtual void UnloadResources(const Asset&) {}
  virtual void UnloadBundleByName(std::string_view) {}
  virtual void UnloadUnusedAssets() {}
  virtual void ReloadManifest() {}
  virtual void OnUpdate() = 0;
  virtual void RecycleLoader(const PendingAsset& result) = 0;
  virtual void Release() {}
  virtual void SetLoadingTaskCnt(int) {}

  AssetsEventDispatcher& EventDispatcher() { return m_assetsDipatcher; }

 private:
  AssetsEventDispatcher m_assetsDipatcher;
};
