// A cached asset, and the answer that load callbacks receive.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "assets/items/asset_type.h"
#include "engine/base/callback.h"

class AssetItem {
 public:
  AssetItem(std::string file_name, Asset object)
      : FileName(std::move(file_name)), Obj(std::move(object)) {}

  int getReferenceCount() const { return m_referenceCnt; }
  int increaseReferenceCount() { return ++m_referenceCnt; }
  int decreaseReferenceCount() { return m_referenceCnt = std::max(m_referenceCnt - 1, 0); }
  void clearReferenceCount() { m_referenceCnt = 0; }

  std::string FileName;
  Asset Obj;

 private:
  int m_referenceCnt = 0;
};

struct LoadAssetItem {
  std::string FileName = {};  // As the requester spelled it.
  Asset Obj = {};             // Empty when the load failed.
  ::AssetType AssetType = ::AssetType::FirstLoad;
  std::shared_ptr<AssetItem> Item = {};  // Set once an item manager has cached the asset.
};

using LoadAssetCallback = Callback<void(const LoadAssetItem&)>;
