// A record, kept in the data folder, of which files of each kind were downloaded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/items/asset_type.h"
#include "core/singleton.h"

struct AssetLoadTypeItem {
  ::AssetType AssetType = ::AssetType::FirstLoad;
  std::vector<std::string> StringNames;
};

struct AssetLoadTypeData {
  std::vector<AssetLoadTypeItem> AssetLoadTypeItemList;
};

// The file is read on first use; one that is damaged throws.
class AssetLoadTypeManager final : public SimpleSingleton<AssetLoadTypeManager> {
 public:
  static constexpr std::string_view assetLoadTypeDataName = "AssetLoadTypeData.txt";

  void Init();
  const std::vector<AssetLoadTypeItem>& GetAssetLoadTypeDataList() { return Items(); }
  std::optional<std::vector<std::string>> GetAssetLoadTypeItemNames(AssetType type);
  // In any letter case.
  bool GetIsBeAssetLoadTypeItemName(AssetType type, std::string_view name);

  // Records and saves a path such as "gameassets/heropic/x". Throws for an unknown kind.
  void AddAssetLoadTypeItem(std::string_view path);
  void SaveAssetLoadTypeData();

 private:
  std::vector<AssetLoadTypeItem>& Items();
  AssetLoadTypeItem* FindItem(AssetType type);

  std::optional<AssetLoadTypeData> assetLoadTypeData;
};
