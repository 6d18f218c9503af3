/*
 * Finds the bundle that holds an asset and loads the asset from it, after a download when the
 * bundle is optional and not yet local. Locate settles the names, and Load or LoadAsync acts on
 * them. An asynchronous result waits in downloading_ if it needs a download, then in
 * m_loadingResult, and OnUpdate moves it along, so nothing pending finishes without regular calls
 * to it. An asset returned or stored in a result carries a counted reference, which
 * UnloadResources gives back; recycling the result does not.
 */
#include "assets/loading/ab_resources_loader.h"

#include <algorithm>
#include <ranges>

#include "assets/loading/asset_bundle_load_utility.h"

namespace {

using Names = AssetBundleLoadUtility;

// Moves the entries that match out of `list`, keeping the order of both.
template <class T>
std::vector<T> Extract(std::vector<T>& list, auto matches) {
  std::vector<T> taken;
  std::erase_if(list, [&](const T& entry) {
    if (!matches(entry)) return false;
    taken.push_back(entry);
    return true;
  });
  return taken;
}

}  // namespace

struct ABResourcesLoader::Location {
  std::string path;
  std::string asset_name;
  AssetClass asset_class;
  std::string bundle = {};
  std::string name_in_bundle = {};
  bool needs_download = false;
};

void ASyncLoadFromABResult::reset() {
  m_assetName.clear();
  m_abRelativeFile.clear();
  m_result.reset();
  download.reset();
  AsyncResourcesLoadResult::reset();
}

void ABResourcesLoader::Init(std::string inner_path, std::string outer_path,
                             int max_loading_count) {
  // The bundle loader takes the outer path first, so the two change places here. Both are strings,
  // and the compiler would not notice a mix-up.
  m_abLoader.Init(std::move(outer_path), std::move(inner_path), max_loading_count);
}

Asset ABResourcesLoader::LoadResources(std::string_view path, std::string_view ext,
                                       AssetClass asset_class, AssetLoadedEvents evt) {
  if (!path.empty()) return Load(Locate(path, ext, asset_class, {}), evt);
  LogError("sync load res by null path");
  return nullptr;
}

PendingAsset ABResourcesLoader::AsyncLoadResources(std::string_view path, std::string_view ext,
                                                   AssetClass asset_class, LoadPriority priority,
                                                   AssetLoadedEvents evt) {
  if (path.empty()) return Refuse("async load res by null path");
  return LoadAsync(Locate(path, ext, asset_class, {}), priority, evt);
}

Asset ABResourcesLoader::LoadSpriteFromAtlas(std::string_view path, std::string_view ext,
                                             std::string_view atlas, AssetLoadedEvents evt) {
  if (path.empty() || atlas.empty()) {
    LogError("{}",
             path.empty() ? "sync load sprite by null path" : "sync load sprite by null atlas");
    return nullptr;
  }
  return Load(Locate(path, ext, AssetClass::Sprite, atlas), evt);
}

PendingAsset ABResourcesLoader::AsyncLoadSpriteFromAtlas(std::string_view path,
                                                         std::string_view ext,
                                                         std::string_view atlas,
                                                         LoadPriority priority,
                                                         AssetLoadedEvents evt) {
  if (path.empty()) return Refuse("async load sprite by null path");
  if (atlas.empty()) return Refuse("async load sprite by null atlas");
  return LoadAsync(Locate(path, ext, AssetClass::Sprite, atlas), priority, evt);
}

void ABResourcesLoader::OnUpdate() {
  // The bundle loader goes first so that loads it ends in this call are collected at once. A
  // bundle load started by FinishDownloads is looked at in the next update at the earliest.
  m_abLoader.OnUpdate();
  FinishBundleLoads();
  FinishDownloads();
}

void ABResourcesLoader::RecycleLoader(const PendingAsset& pending) {
  const Result result = std::dynamic_pointer_cast<ASyncLoadFromABResult>(pending);
  if (!result) return;
  result->m_recycleFlag = true;
  // After a download the load goes on without a holder, for the sake of the loaded event.
  if (result->download && !result->isDone()) return;
  // Still loading: the result leaves the list before it gives up its share of the bundle load,
  // since FinishBundleLoads reads m_result of each entry. A finished result has no m_result any
  // more and goes straight to the pool.
  if (result->m_result) {
    std::erase(m_loadingResult, result);
    m_abLoader.recycleLoadRet(result->m_result);
  }
  s_pool.recycle(result);
}

ABResourcesLoader::Location ABResourcesLoader::Locate(std::string_view path, std::string_view ext,
                                                      AssetClass asset_class,
                                                      std::string_view atlas) {
  const std::string lower = AsciiToLower(path);
  // An atlas is asked for by the path of its icon dictionary, which bears its name.
  if (asset_class == AssetClass::Atlas) atlas = path.substr(path.rfind('/') + 1);
  Location at{lower, Names::RelativeFileToAssetName(lower, ext), asset_class};

  const RemoteResourcesManager& remote = RemoteResourcesManager::Instance();
  if (const std::optional<std::string> remote_file = remote.AssetNameToRemoteFile(at.asset_name)) {
    // value() relies on a name that has a remote file also having a remote bundle; otherwise it
    // throws.
    at.bundle = atlas.empty() ? remote.AssetFileToRemoteFileAB(at.asset_name).value()
                              : Names::GetRemoteAtlasAssetBundleName(atlas);
    at.name_in_bundle = *remote_file;
    at.needs_download = !remote.IsInLocal(*remote_file);
  } else {
    at.bundle = atlas.empty() ? Names::ResourcesRelativeFileToAssetBundleName(lower)
                              : Names::GetAtlasAssetBundleName(atlas);
    at.name_in_bundle = at.asset_name;
  }
  return at;
}

Asset ABResourcesLoader::Load(const Location& at, AssetLoadedEvents evt) {
  if (!at.needs_download) return m_abLoader.LoadAsset(at.bundle, at.name_in_bundle, at.asset_class);
  // The caller learns of the asset's arrival through the loaded event alone.
  RecycleLoader(LoadAsync(at, LoadPriority::eLow, evt));
  return nullptr;
}

ABResourcesLoader::Result ABResourcesLoader::LoadAsync(const Location& at, LoadPriority priority,
                                                       AssetLoadedEvents evt) {
  const Result result = NewResult();
  result->assetType = at.asset_class;
  result->m_loadPriority = priority;
  // Set before the two ways part, because StartBundleLoad reads these fields after a download too,
  // when `at` is gone.
  result->m_assetName = at.name_in_bundle;
  result->m_abRelativeFile = at.bundle;
  if (!at.needs_download) {
    result->m_relativeFile = at.path;
    StartBundleLoad(result, priority);
    return result;
  }
  RemoteResourcesManager& remote = RemoteResourcesManager::Instance();
  result->download = remote.DownLoadFile(at.path, at.asset_name, at.asset_class, evt);
  if (result->download) {
    result->m_relativeFile = remote.AssetFileToRemoteRelativeFile(at.asset_name).value();
    result->m_state = LoadState::e_downLoading;
    downloading_.push_back(result);
  }
  return result;
}

ABResourcesLoader::Result ABResourcesLoader::NewResult() {
  const Result result = s_pool.AllocOrCreate();
  result->on_abandoned = {this, &ABResourcesLoader::Abandon};
  return result;
}

// The caller still gets a result rather than null, with no load or download behind it, so it can
// be recycled like any other.
PendingAsset ABResourcesLoader::Refuse(std::string_view reason) {
  LogError("{}", reason);
  return NewResult();
}

void ABResourcesLoader::StartBundleLoad(const Result& result, LoadPriority priority) {
  result->m_result = m_abLoader.LoadAssetAsync(result->m_abRelativeFile, result->m_assetName,
                                               result->assetType, priority);
  result->m_state = LoadState::e_waiting;
  m_loadingResult.push_back(result);
}

void ABResourcesLoader::FinishBundleLoads() {
  for (const Result& result : m_loadingResult) result->m_state = result->m_result->m_state;
  const std::vector<Result> finished =
      Extract(m_loadingResult, [](const Result& result) { return result->isDone(); });
  for (const Result& result : finished) {
    // Taking the asset counts a reference before the load gives up its own; the other way round,
    // the bundle could drop to zero and close in between. m_result is moved out first, so a later
    // RecycleLoader does not give the load back twice.
    const AssetBundleLoader::BundleLoad load = std::move(result->m_result);
    result->asset = m_abLoader.TakeAsset(*load, result->m_assetName, result->assetType);
    // A bundle load can end well without this asset in the bundle, and then only the results that
    // asked for it are invalid.
    result->m_state = result->asset ? LoadState::e_loaded : LoadState::e_invalid;
    m_abLoader.recycleLoadRet(load);
  }
  // Only now, because listeners may start and cancel loads.
  for (const Result& result : std::views::reverse(finished)) {
    if (result->download) Announce(result);
  }
}

void ABResourcesLoader::FinishDownloads() {
  const auto arrived = [](const Result& result) { return result->download->isDone(); };
  for (const Result& result : Extract(downloading_, arrived)) {
    if (result->download->m_state == DownloadState::Succeed) {
      // The priority first asked for plays no part after a download: only whether someone still
      // holds the result does.
      StartBundleLoad(result, result->m_recycleFlag ? LoadPriority::eLow : LoadPriority::eNormal);
    } else {
      // The result ends here, and this loader sends no loaded event for it.
      result->m_state = LoadState::e_invalid;
      if (result->m_recycleFlag) RecycleLoader(result);
    }
  }
}

void ABResourcesLoader::Announce(const Result& result) {
  // Without its download the result counts as an ordinary finished one, so RecycleLoader no longer
  // holds it back. The event's arguments are copied out so that they do not depend on what
  // listeners do to the result.
  const auto download = std::move(result->download);
  const std::string remote_file = result->m_relativeFile;
  const Asset asset = result->asset;
  EventDispatcher().dispatchEvent(download->m_msg, download->m_relativeFile, remote_file, asset,
                                  static_cast<bool>(asset));
  if (result->m_recycleFlag) Abandon(result);
}

void ABResourcesLoader::Abandon(const PendingAsset& result) {
  // Does nothing for an empty asset, as a null id is never counted.
  m_abLoader.UnloadAsset(result->asset);
  RecycleLoader(result);
}
