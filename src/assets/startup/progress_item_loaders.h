// The progress items that load assets or make instances ahead of time. A load that fails counts as
// done and is listed.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "assets/items/need_load_assets_item.h"
#include "assets/startup/progress_item.h"
#include "engine/base/ref.h"

class Node;
struct LoadAssetItem;

// Assets downloaded so far, and assets that need a download at all.
using DownloadProgressCallback = Callback<void(int, int)>;

// Counts the assets of one job that lie in optional bundles which are not on the device yet.
class OptionalDownloadCount {
 public:
  void Clear() { *this = {}; }
  void Expect(AssetType type, const std::string& fileName);
  // True when it was one of them.
  bool Arrived(const LoadAssetItem& answer);
  void Report(const DownloadProgressCallback& callback) const;

 private:
  std::set<std::string> awaited_;
  int downloadedCount_ = 0;
};

// Loads one kind of asset after another.
class ProgressItem_LoadAssetsAsync final : public ProgressItemBase {
 public:
  explicit ProgressItem_LoadAssetsAsync(const std::vector<NeedLoadAssetsItem>& needLoadItems = {},
                                        DownloadProgressCallback downloadProgress = {});

  std::vector<std::string> failedFileNames;

 private:
  void start() override;
  void dispose() override;

  void LoadNextRequest();
  void OnLoaded(const LoadAssetItem& answer);

  std::vector<NeedLoadAssetsItem> needLoadItems_;
  size_t needLoadItemIndex_ = 0;
  int sumCount_ = 0;
  int loadCount_ = 0;
  int unanswered_ = 0;
  OptionalDownloadCount downloads_;
  DownloadProgressCallback OnDownloadProgress_;
};

// Loads all its tasks at once. It can be filled and started again after ReInit().
class ProgressItem_LoadAssetsAsync2 final : public ProgressItemBase {
 public:
  void AddLoadTask(std::string fileName, AssetType assetType);
  void CancelLoad();
  void ReInit();
  // Gives back one reference of every asset that this item has loaded.
  void UnloadAssets(bool unloadUnusedAssets);

  std::vector<std::string> failedFileNames;
  DownloadProgressCallback OnDownloadProgress;

 private:
  struct ItemToLoad {
    std::string m_fileName;
    AssetType m_assetType;

    friend bool operator==(const ItemToLoad&, const ItemToLoad&) = default;
  };

  void start() override;
  void dispose() override { CancelLoad(); }

  void handleOnLoadOneFinished(const LoadAssetItem& answer);

  std::vector<ItemToLoad> needToLoad_;
  std::vector<ItemToLoad> assetLoaded_;
  std::vector<int> loadingProcessorID_;
  Scope loads_;
  int sumCount_ = 0;
  int loadCount_ = 0;
  OptionalDownloadCount downloads_;
};

struct SceneObjectItem {
  ::NeedCacheAssetItem NeedCacheAssetItem;
  // Those of a template that cannot be loaded stay empty.
  std::vector<Ref<Node>> SceneObjects;
};

// Makes its instances under the hidden node "CreateGoRoot", for some 30 ms of each frame.
class ProgressItem_CreateByTemplate final : public ProgressItemBase {
 public:
  explicit ProgressItem_CreateByTemplate(const std::vector<NeedCacheAssetItem>& requests);

  std::vector<SceneObjectItem> CreateSceneObjects;

 private:
  void start() override {}
  void work() override;
  void dispose() override { CreateSceneObjects.clear(); }

  int sumCount_ = 0;
  int createCount_ = 0;
  size_t index_ = 0;
  size_t nowCreateCount_ = 0;
};
