/*
 * Opens bundles with their dependencies, hands out assets from them and closes them when their
 * counts reach zero. A synchronous load does all this in one call; an asynchronous one is shared
 * by requests for the same bundle, and the updater drives it through updateLoadRet. Once it is
 * done, TakeAsset must come before recycleLoadRet. _relataveFileToInfo finds open bundles by name,
 * and _assetToInfo finds the bundle whose count an asset holds. Each Retain needs one matching
 * unloadAssetAndBundle.
 */
#include "assets/loading/asset_bundle_loader.h"

#include <ranges>

#include "assets/loading/asset_bundle_load_utility.h"
#include "engine/base/format.h"
#include "engine/base/guard.h"
#include "engine/storage/bundle.h"
#include "engine/storage/files.h"

namespace {

// A dependency reached by two routes is counted twice, and unloadAssetAndBundle walks the same
// routes back. This relies on m_depsBundles staying unchanged while counted and on dependencies
// forming no cycle.
void Retain(AssetBundleLoadInfo& info) {
  ++info.RefCount;
  for (const auto& dependency : info.m_depsBundles) Retain(*dependency);
}

}  // namespace

void AsyncLoadAssetResult::reset() {
  m_loadStage = LoadStage::None;
  m_ab.reset();
  m_assetsToLoad.clear();
  AsyncLoadResult::reset();
}

void AssetBundleLoader::Init(std::string outer_path, std::string inner_path,
                             int max_loading_count) {
  _outerPath = std::move(outer_path);
  _innterPath = std::move(inner_path);
  _updater.maxLoadingCnt = max_loading_count;
  _updater.doLoad = {
      this, [](AsyncLoadAssetResult& load) { return load.m_loadStage != LoadStage::None; }};
  _updater.updateLoadRet = {this, &AssetBundleLoader::updateLoadRet};
  _updater.addToCache = _updater.onLoadFailed = {this, &AssetBundleLoader::RecycleIfUnwanted};
  // Comes last because it opens a file by way of the two paths.
  ReloadManifest();
}

void AssetBundleLoader::ReloadManifest() {
  // Bundles in use live on through the assets and loads that refer to them, but later requests
  // open the files anew. Without a readable manifest, bundles load as if they had no dependencies.
  _relataveFileToInfo.clear();
  _manifest = {};
  if (const auto bundle = OpenFile(AssetBundleLoadUtility::manifestAssetBundle)) {
    Guarded("bundle manifest", [&] { _manifest = BundleManifest::Read(*bundle); });
  }
}

void AssetBundleLoader::SetLoadingTaskCnt(int count) {
  LogInfo("max ab loading cnt {0}", count);
  _updater.maxLoadingCnt = count;
}

Asset AssetBundleLoader::LoadAsset(std::string_view bundle, std::string_view name,
                                   AssetClass asset_class) {
  const BundleInfo info = loadAssetBundle(bundle);
  if (!info) return nullptr;
  // Holds the bundle for the length of this call. The count of a newly opened one goes 0, 1, 2 and
  // back to 1 when the asset is found; otherwise it goes 0, 1, 0 and the bundle closes.
  Retain(*info);
  Asset asset = Count(info, info->GetAsset(name, asset_class));
  unloadAssetAndBundle(info);
  return asset;
}

AssetBundleLoader::BundleLoad AssetBundleLoader::LoadAssetAsync(std::string_view bundle,
                                                                std::string_view name,
                                                                AssetClass asset_class,
                                                                LoadPriority priority) {
  BundleLoad load = _updater.GetLoadingLoadInfo(bundle);
  const bool joined = load != nullptr;
  if (!joined) load = _loadRetPool.AllocOrCreate();
  // Each caller, joined or not, owes one recycleLoadRet. A joined load keeps its first priority.
  ++load->m_refCount;
  load->m_assetsToLoad.push_back({std::string(name), asset_class});
  if (joined) return load;

  load->m_relativeFile = bundle;
  load->m_loadPriority = priority;
  load->m_ab = GetFromCache(bundle);
  load->m_loadStage = load->m_ab ? LoadStage::LoadingAsset : LoadStage::LoadingAssetBundle;
  if (load->m_ab) Retain(*load->m_ab);
  // Nothing is left to decode, so the load skips the updater.
  if (load->m_ab && load->m_ab->FindAsset(name, asset_class)) {
    load->m_state = LoadState::e_loaded;
  } else {
    _updater.insertWait(load);
  }
  return load;
}

Asset AssetBundleLoader::TakeAsset(const AsyncLoadAssetResult& load, std::string_view name,
                                   AssetClass asset_class) {
  return load.m_ab ? Count(load.m_ab, load.m_ab->FindAsset(name, asset_class)) : nullptr;
}

void AssetBundleLoader::recycleLoadRet(const BundleLoad& load) {
  --load->m_refCount;
  // A running load stays with the updater and ends when updateLoadRet finds it unwanted.
  if (load->isDone()) RecycleIfUnwanted(load);
}

void AssetBundleLoader::UnloadAsset(const Asset& asset) { Release(asset.Id()); }

void AssetBundleLoader::UnloadBundleByName(std::string_view bundle) {
  if (const BundleInfo info = GetFromCache(bundle)) unloadAssetAndBundle(info);
}

void AssetBundleLoader::UnloadUnusedAssets() {
  std::vector<const void*> unused;
  for (const auto& [id, info] : _assetToInfo) {
    for (const Asset& asset : std::views::values(info->m_assets)) {
      // A sole owner means that only m_assets still holds the object. The ids are gathered first,
      // because Release changes the map being walked.
      if (asset.Id() == id && asset.IsSoleOwner()) unused.push_back(id);
    }
  }
  for (const void* id : unused) {
    while (_assetToInfo.contains(id)) Release(id);
  }
}

AssetBundleLoader::BundleInfo AssetBundleLoader::GetFromCache(std::string_view bundle) const {
  const auto found = _relataveFileToInfo.find(bundle);
  return found == _relataveFileToInfo.end() ? nullptr : found->second;
}

std::shared_ptr<Bundle> AssetBundleLoader::OpenFile(std::string_view bundle) const {
  // Names come from tables and from the server.
  if (!IsSafeRelativePath(bundle)) {
    LogError("load ab {0} fail!", bundle);
    return nullptr;
  }
  // A file under the outer path hides one of the same name under the inner path.
  std::string path = Format("{0}/{1}", _outerPath, bundle);
  if (!FileExists(path)) path = Format("{0}/{1}", _innterPath, bundle);
  if (!FileExists(path)) {
    LogWarning("load ab {0} fail!", path);
    return nullptr;
  }
  try {
    return Bundle::Open(path);
  } catch (const StorageError& error) {
    LogError("{}", error.what());
    return nullptr;
  }
}

AssetBundleLoader::BundleInfo AssetBundleLoader::loadAssetBundle(std::string_view bundle) {
  if (BundleInfo open = GetFromCache(bundle)) return open;
  std::shared_ptr<Bundle> file = OpenFile(bundle);
  if (!file) return nullptr;
  const auto info = std::make_shared<AssetBundleLoadInfo>();
  info->m_relativeFile = bundle;
  info->m_ab = std::move(file);
  // Entered before the dependencies are opened, so that a bundle met again on the way is found in
  // the cache. Its own count is still 0 on return: the caller must Retain it.
  _relataveFileToInfo.emplace(bundle, info);
  for (const std::string& name : _manifest.DirectDependencies(bundle)) {
    if (BundleInfo dependency = loadAssetBundle(name)) info->m_depsBundles.push_back(dependency);
  }
  return info;
}

Asset AssetBundleLoader::Count(const BundleInfo& info, Asset asset) {
  if (!asset) return nullptr;
  Retain(*info);
  ++info->assetsObjRefCount[asset.Id()];
  _assetToInfo.emplace(asset.Id(), info);
  return asset;
}

void AssetBundleLoader::Release(const void* asset_id) {
  const auto found = _assetToInfo.find(asset_id);
  if (found == _assetToInfo.end()) return;
  // A copy, because erasing the map entry below destroys the pointer stored there.
  const BundleInfo info = found->second;
  if (--info->assetsObjRefCount[asset_id] <= 0) {
    info->assetsObjRefCount.erase(asset_id);
    _assetToInfo.erase(found);
  }
  unloadAssetAndBundle(info);
}

void AssetBundleLoader::unloadAssetAndBundle(const BundleInfo& info) {
  // Comes before Destroy, which forgets the dependencies.
  for (const BundleInfo& dependency : std::views::reverse(info->m_depsBundles)) {
    unloadAssetAndBundle(dependency);
  }
  if (--info->RefCount > 0) return;
  for (const void* id : std::views::keys(info->assetsObjRefCount)) _assetToInfo.erase(id);
  // After ReloadManifest the name may belong to a newly opened copy, which must stay. `info` must
  // not be a reference into this map, or it would dangle after the erase.
  if (GetFromCache(info->m_relativeFile) == info) _relataveFileToInfo.erase(info->m_relativeFile);
  info->Destroy();
}

// One frame opens the file and the next decodes. Each step is whole, so a synchronous load of the
// same bundle can come between them.
bool AssetBundleLoader::updateLoadRet(AsyncLoadAssetResult& load) {
  const bool wanted = load.m_refCount > 0;
  if (wanted && load.m_loadStage == LoadStage::LoadingAsset) {
    // The decoded assets stay in the bundle uncounted until TakeAsset. A missing one does not fail
    // the load.
    for (const auto& [name, asset_class] : load.m_assetsToLoad) {
      load.m_ab->GetAsset(name, asset_class);
    }
    load.m_state = LoadState::e_loaded;
    return true;
  }
  if (wanted && (load.m_ab = loadAssetBundle(load.m_relativeFile))) {
    Retain(*load.m_ab);
    load.m_loadStage = LoadStage::LoadingAsset;
    return false;
  }
  // Reached when the bundle cannot be opened and also when nobody wants the load any more;
  // RecycleIfUnwanted then gives back any count it holds.
  load.m_state = LoadState::e_invalid;
  return true;
}

void AssetBundleLoader::RecycleIfUnwanted(const BundleLoad& load) {
  // Runs both when a load ends and when a holder leaves a finished one, so whichever comes last
  // cleans up.
  if (load->m_refCount > 0) return;
  if (load->m_ab) unloadAssetAndBundle(load->m_ab);
  _loadRetPool.recycle(load);
}
