// One open bundle, with the assets read from it so far.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assets/loading/asset.h"

struct AssetBundleLoadInfo {
  // Decoded on first use, without counting a reference. Nothing when it is missing or damaged.
  Asset GetAsset(std::string_view name, AssetClass asset_class);
  // Already decoded, or nothing.
  Asset FindAsset(std::string_view name, AssetClass asset_class) const;

  // Closes the file and lets go of the assets; those in use elsewhere live on.
  void Destroy();

  std::string m_relativeFile;
  std::shared_ptr<Bundle> m_ab;
  // Each reference also counts once on every dependency.
  int RefCount = 0;
  std::vector<std::shared_ptr<AssetBundleLoadInfo>> m_depsBundles;
  std::map<std::pair<std::string, AssetClass>, Asset> m_assets;
  std::unordered_map<const void*, int> assetsObjRefCount;

 private:
  Asset Read(std::string_view name, AssetClass asset_class);
  std::shared_ptr<Atlas> FindAtlasAmongDependencies(std::string_view atlas) const;
};
