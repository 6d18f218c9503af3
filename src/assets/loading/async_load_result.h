// Pending results, which a loader hands out at once and fills in later.
#pragma once

#include <memory>
#include <string>

#include "assets/loading/asset.h"
#include "assets/loading/load_types.h"
#include "engine/base/callback.h"

struct AsyncLoadResult {
  virtual ~AsyncLoadResult() = default;

  bool isDone() const { return m_state == LoadState::e_loaded || m_state == LoadState::e_invalid; }

  virtual void reset() {
    m_relativeFile.clear();
    m_state = LoadState::e_invalid;
    m_refCount = 0;
    m_recycleFlag = false;
  }

  std::string m_relativeFile;
  LoadState m_state = LoadState::e_invalid;
  LoadPriority m_loadPriority = LoadPriority::eLow;
  int m_refCount = 0;          // The holders that share it.
  bool m_recycleFlag = false;  // They have handed it back.
};

struct AsyncResourcesLoadResult;
using PendingAsset = std::shared_ptr<AsyncResourcesLoadResult>;

// What callers get. The holder waits with an IAsyncObject, takes `asset`, which counts one
// reference, and hands the result back with ResourcesManager::RecycleLoader.
struct AsyncResourcesLoadResult : AsyncLoadResult {
  void reset() override {
    asset = nullptr;
    on_abandoned = nullptr;
    AsyncLoadResult::reset();
  }

  Asset asset;
  AssetClass assetType = AssetClass::Template;
  // Tells the loader that the holder will never take the asset.
  Callback<void(const PendingAsset&)> on_abandoned;
};
