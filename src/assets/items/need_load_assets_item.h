// Requests that loading screens hand to their progress items.
#pragma once

#include <string>
#include <vector>

#include "assets/items/asset_type.h"

// Files of one kind to load.
struct NeedLoadAssetsItem {
  // In lower case and with the extension, as the file lists name them.
  std::vector<std::string> GetRelativePath() const;
  std::vector<std::string> GetRelativePathWithoutExt() const;

  ::AssetType AssetType = ::AssetType::FirstLoad;
  std::vector<std::string> FileNames;
};

// A template to instantiate ahead of time.
struct NeedCacheAssetItem {
  ::AssetType AssetType = ::AssetType::FirstLoad;
  std::string FileName;
  int UseCount = 0;
};
