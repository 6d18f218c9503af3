/*
 * Keeps the names of downloaded files per asset kind in a JSON record. Reads and writes of the
 * record go through Items, which loads it on first use, so no caller has to run Init beforehand.
 * Adding a path sorts it under its kind and writes the whole record out again.
 */
#include "assets/items/asset_load_type_manager.h"

#include <algorithm>
#include <stdexcept>

#include "assets/download/data_folder.h"
#include "assets/items/json_files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AssetLoadTypeItem, AssetType, StringNames)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AssetLoadTypeData, AssetLoadTypeItemList)

namespace {

std::string RecordPath() {
  return AppPersistentDataPathFileHelper::FullPath(
      std::string(AssetLoadTypeManager::assetLoadTypeDataName));
}

AssetType KindOfFolder(std::string_view folder) {
  if (folder == "exceldata") return AssetType::ExcelDataBytesFile;
  for (const auto& kind : kAssetTypes) {
    if (AsciiToLower(kind.name) == AsciiToLower(folder)) return kind.type;
  }
  throw std::invalid_argument(Format("\"{0}\" is no kind of asset", folder));
}

}  // namespace

void AssetLoadTypeManager::Init() {
  // Calling this again replaces what is in memory with what is stored.
  assetLoadTypeData =
      jsonFileToObject<AssetLoadTypeData>(RecordPath()).value_or(AssetLoadTypeData());
}

std::optional<std::vector<std::string>> AssetLoadTypeManager::GetAssetLoadTypeItemNames(
    AssetType type) {
  const AssetLoadTypeItem* item = FindItem(type);
  return item ? std::optional(item->StringNames) : std::nullopt;
}

bool AssetLoadTypeManager::GetIsBeAssetLoadTypeItemName(AssetType type, std::string_view name) {
  const AssetLoadTypeItem* item = FindItem(type);
  // Stored names keep their spelling; the projection lowers them only for the comparison.
  return item && std::ranges::count(item->StringNames, AsciiToLower(name), AsciiToLower) > 0;
}

void AssetLoadTypeManager::AddAssetLoadTypeItem(std::string_view path) {
  const std::vector<std::string_view> segments = Split(path, '/');
  // "gameassets/heropic/x" gives three segments: the second picks the kind and the last is the
  // name. Folders in between are not recorded.
  if (segments.size() < 3) {
    LogError("下载的资源路径错误===={0}", path);
    return;
  }
  // Throws before anything is added, so an unknown folder leaves the record as it was.
  const AssetType type = KindOfFolder(segments[1]);
  if (!FindItem(type)) Items().push_back({type, {}});
  if (!GetIsBeAssetLoadTypeItemName(type, segments.back())) {
    // The entry is looked up afresh, because the push_back above may have moved the items.
    FindItem(type)->StringNames.emplace_back(segments.back());
  }
  SaveAssetLoadTypeData();
}

void AssetLoadTypeManager::SaveAssetLoadTypeData() {
  objectToJsonFile(RecordPath(), AssetLoadTypeData{Items()});
}

std::vector<AssetLoadTypeItem>& AssetLoadTypeManager::Items() {
  if (!assetLoadTypeData) Init();
  return assetLoadTypeData->AssetLoadTypeItemList;
}

AssetLoadTypeItem* AssetLoadTypeManager::FindItem(AssetType type) {
  const auto found = std::ranges::find(Items(), type, &AssetLoadTypeItem::AssetType);
  // The pointer holds only until the list of items grows or is loaded again.
  return found == Items().end() ? nullptr : &*found;
}
