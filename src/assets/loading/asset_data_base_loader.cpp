/*
 * Loads loose files from the source folder, decodes them with DecodeAsset and caches the results
 * until Release. A request is lower-cased, swapped for an HD or add-on variant if one exists, and
 * looked up in the cache under that variant's path. A synchronous miss reads the file at once,
 * while an asynchronous one waits in the update queue until OnUpdate. Both end in API_load and
 * fill the same cache, which holds successes only. Init must come before the first update, because
 * it supplies the queue's callbacks.
 */
#include "assets/loading/asset_data_base_loader.h"

#include <optional>

#include "assets/loading/asset_bundle_load_utility.h"
#include "assets/loading/asset_decoder.h"
#include "engine/base/format.h"
#include "engine/base/guard.h"
#include "engine/storage/files.h"
#include "engine/template/atlas.h"

namespace {

using Names = AssetBundleLoadUtility;

constexpr std::string_view kGameAssets = "assets/gameassets/";

// The result keeps its initial e_invalid state, so isDone is true at once and a waiter gets it
// through updateForBadResource on its next poll instead of waiting forever.
PendingAsset Refuse(std::string_view reason) {
  LogError("{}", reason);
  const auto result = std::make_shared<AsyncResourcesLoadResult>();
  result->m_refCount = 1;
  return result;
}

}  // namespace

void AssetDataBaseLoader::Init(std::string, std::string, int max_loading_count) {
  // Each load is read in full when it starts and finishes later in the same OnUpdate, so the limit
  // is in effect the number of files begun per update. With 30 allowed and 70 waiting, three
  // updates take 30, 30 and 10.
  m_loadUpdatrer.maxLoadingCnt = max_loading_count;
  // All the work happens here. A null asset returns false, and the queue then marks the load
  // e_invalid without calling updateLoadRet.
  m_loadUpdatrer.doLoad = {this, [this](Load& load) {
                             load.asset = API_load(load.m_assetName, load.assetType);
                             return static_cast<bool>(load.asset);
                           }};
  m_loadUpdatrer.updateLoadRet = {this, [](Load& load) {
                                    load.m_state = LoadState::e_loaded;
                                    return true;
                                  }};
  // The queue calls this only for loads in state e_loaded, so no null asset enters the cache.
  m_loadUpdatrer.addToCache = {this, [this](const std::shared_ptr<Load>& load) {
                                 m_relativeFileToAsset[load->m_relativeFile] = load->asset;
                               }};
}

Asset AssetDataBaseLoader::LoadResources(std::string_view path, std::string_view ext,
                                         AssetClass asset_class, AssetLoadedEvents) {
  if (path.empty()) {
    LogError("sync load res by null path");
    return nullptr;
  }
  // The lower-casing has to come first, since ChooseVariant compares against a lower-case prefix
  // and the cache keys are lower-case too.
  const std::string file = ChooseVariant(AsciiToLower(path), ext);
  if (m_relativeFileToAsset.contains(file)) return m_relativeFileToAsset[file];
  // Reading now would create a second asset for the file, and the queued load would replace it in
  // the cache when it finishes. The caller gets null instead.
  if (m_loadUpdatrer.GetLoadingLoadInfo(file)) {
    LogError("{0} is async loading", file);
    return nullptr;
  }
  Asset asset = API_load(Names::RelativeFileToAssetName(file, ext), asset_class);
  // A failure is not remembered, so the next request tries the disk again.
  if (asset) m_relativeFileToAsset[file] = asset;
  return asset;
}

PendingAsset AssetDataBaseLoader::AsyncLoadResources(std::string_view path, std::string_view ext,
                                                     AssetClass asset_class, LoadPriority priority,
                                                     AssetLoadedEvents) {
  if (path.empty()) return Refuse("async load res by null path");
  const std::string file = ChooseVariant(AsciiToLower(path), ext);
  // Requests for a file that is still queued share one result and count themselves in m_refCount.
  // The load keeps the priority of the first request.
  if (const auto running = m_loadUpdatrer.GetLoadingLoadInfo(file)) {
    ++running->m_refCount;
    return running;
  }
  const auto load = std::make_shared<Load>();
  load->m_relativeFile = file;
  load->m_assetName = Names::RelativeFileToAssetName(file, ext);
  load->m_loadPriority = priority;
  load->m_refCount = 1;
  load->assetType = asset_class;
  // A cached asset gets a fresh result that is already done and never enters the queue.
  if (m_relativeFileToAsset.contains(file)) {
    load->asset = m_relativeFileToAsset[file];
    load->m_state = LoadState::e_loaded;
  } else {
    // insertWait allows one load per file, which the GetLoadingLoadInfo check above ensures.
    m_loadUpdatrer.insertWait(load);
  }
  return load;
}

// The atlas only has to be named. The sprite itself is read from its own file, and the atlas name
// is not used further.
Asset AssetDataBaseLoader::LoadSpriteFromAtlas(std::string_view path, std::string_view ext,
                                               std::string_view atlas, AssetLoadedEvents evt) {
  if (!atlas.empty()) return LoadResources(path, ext, AssetClass::Sprite, evt);
  LogError("atlas is null");
  return nullptr;
}

PendingAsset AssetDataBaseLoader::AsyncLoadSpriteFromAtlas(std::string_view path,
                                                           std::string_view ext,
                                                           std::string_view atlas,
                                                           LoadPriority priority,
                                                           AssetLoadedEvents evt) {
  if (atlas.empty()) return Refuse("async load sprite via null atlas");
  return AsyncLoadResources(path, ext, AssetClass::Sprite, priority, evt);
}

std::string AssetDataBaseLoader::ChooseVariant(std::string_view path, std::string_view ext) const {
  if (source_folder_.empty()) return std::string(path);
  // A path without the prefix is kept whole. "assets/gameassets/icons/a" gives the tail "icons/a",
  // which is tried as "assets/gameassets_add/hd/icons/a" and then as
  // "assets/gameassets_add/add/0/icons/a".
  const std::string_view tail = path.substr(path.starts_with(kGameAssets) ? kGameAssets.size() : 0);
  const auto exists = [&](const std::string& variant) {
    return API_Contains(Names::RelativeFileToAssetName(variant, ext));
  };
  if (std::string hd = Format("assets/gameassets_add/hd/{0}", tail); exists(hd)) return hd;
  // The first missing number ends the search, so the add-on folders must be numbered from 0
  // without gaps. With 0, 1 and 3 present, 3 is never looked at.
  for (int number = 0;; ++number) {
    const std::string folder = Format("assets/gameassets_add/add/{0}", number);
    if (!std::filesystem::is_directory(source_folder_ / folder)) return std::string(path);
    if (std::string added = Format("{0}/{1}", folder, tail); exists(added)) return added;
  }
}

bool AssetDataBaseLoader::API_Contains(std::string_view asset_file) const {
  return !source_folder_.empty() && IsSafeRelativePath(asset_file) &&
         FileExists(source_folder_ / asset_file);
}

Asset AssetDataBaseLoader::API_load(std::string_view asset_name, AssetClass asset_class) const {
  Asset asset;
  // DecodeAsset throws on some damaged input. As asset is assigned only after decoding, it is
  // still null in that case.
  Guarded(asset_name, [&] {
    if (asset_class == AssetClass::Atlas) {
      // An atlas is a folder, so the file check below would not find it. Only the stem is passed
      // on, so a variant folder in the name has no effect.
      asset = LoadAtlas(Names::Stem(asset_name));
    } else if (API_Contains(asset_name)) {
      asset = DecodeAsset(asset_name, asset_class, ReadFile(source_folder_ / asset_name),
                          [this](std::string_view atlas) { return LoadAtlas(atlas); });
    }
  });
  return asset;
}

std::shared_ptr<Atlas> AssetDataBaseLoader::LoadAtlas(std::string_view atlas) const {
  const std::string folder = Format("{0}atlas/{1}", kGameAssets, atlas);
  if (source_folder_.empty() || !std::filesystem::is_directory(source_folder_ / folder)) {
    return nullptr;
  }
  // Atlas::Read asks for entries by name, and an absent one is answered with nullopt rather than
  // an exception.
  return Atlas::Read([&](std::string_view entry) -> std::optional<std::string> {
    const std::string file = Format("{0}/{1}", folder, entry);
    if (!API_Contains(file)) return std::nullopt;
    return ReadFile(source_folder_ / file);
  });
}
