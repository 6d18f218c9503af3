/*
 * Keeps the list of optional bundles, matches it with the record of those on the device, and
 * downloads missing ones from two queues. Reading a list fills the lookup maps, drops local
 * bundles whose digest has changed and rebuilds the background queue. DownLoadFile() puts missing
 * bundles at the front of the demand queue and hands out a request; the DownLoadWork() loop takes
 * bundles from there, and Settle() completes the requests that waited for them. The local record
 * has to be loaded before a list is read, because missing bundles are judged by it.
 */
#include "assets/update/remote_resources_manager.h"

#include "assets/download/content_server.h"
#include "assets/download/download_manager.h"
#include "assets/download/file_system.h"
#include "assets/download/path_manager.h"
#include "assets/loading/asset_bundle_load_utility.h"
#include "assets/loading/load_types.h"
#include "assets/update/game_update_manager.h"
#include "config/global_constants.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/http/http_client.h"

namespace {

// Counts the repeats after a first download, so a bundle that keeps failing its digest is
// downloaded four times.
constexpr int kMaxRetryCnt = 3;

std::string getSaveFile(const std::string& bundle) {
  return CPathManager::Instance().outerResourcesPath + "/" + bundle;
}

std::optional<OptionalBundleList> TryReadList(const std::string& text) {
  try {
    return OptionalBundleList::Read(text);
  } catch (const StorageError& error) {
    LogError("Unreadable list of optional bundles: {0}", error.what());
    return std::nullopt;
  }
}

// An empty or unreadable copy gives way to the next one. If neither can be read, the result is an
// empty list.
OptionalBundleList StoredOrPackagedList() {
  const CPathManager& paths = CPathManager::Instance();
  for (const std::string& folder : {paths.outerRootDir, paths.innerResourcesPath + "/assets"}) {
    const std::string text = CFileSytem::ReadAStringFile(folder + "/" + paths.addFileList);
    if (text.empty()) continue;
    if (auto list = TryReadList(text)) return *std::move(list);
  }
  return {};
}

}  // namespace

void RemoteResourcesManager::InitFileList(const std::string& downloadServerAddr,
                                          const std::string& onLineVersion) {
  Prepare(downloadServerAddr);
  Service<HttpClient>().Send(MakeServiceRequest(ListUrl()),
                             {list_fetch_, [this, onLineVersion](const HttpResponse& response) {
                                FileListCallBack(response, onLineVersion);
                              }});
}

void RemoteResourcesManager::ReadLocalFileList(const std::string& downloadServerAddr) {
  Prepare(downloadServerAddr);
  AnnounceList(StoredOrPackagedList());
}

// Takes the address by value because the routine can outlive the caller's string.
// ReadFileListAdd() also clears exit_; after a Release() the loop would otherwise end at once.
// OnClientStartDownLoad is not raised on this path.
Routine RemoteResourcesManager::InitFileList1(std::string downloadServerAddr) {
  const int64_t start = Clock::UnixMillis();
  Prepare(downloadServerAddr);
  const HttpResponse response = HttpClient::Fetch(MakeServiceRequest(ListUrl()));
  if (!response.Ok()) LogError("download filelist_add error {0}", response.Problem());
  const auto fetched = StoreFetchedList(response);
  ReadFileListAdd(fetched ? *fetched : StoredOrPackagedList());
  LogInfo("InitFileList cost {0}", Clock::UnixMillis() - start);
  co_await DownLoadWork();
}

// Ends a list request still under way, so that its late reply does not replace the list read next,
// and reloads the record that ReadFileListAdd() compares digests with.
void RemoteResourcesManager::Prepare(const std::string& downloadServerAddr) {
  list_fetch_.End();
  LoadLocalFileList();
  downLoadServerAddr_ = downloadServerAddr;
}

// The address has to end with a slash, since the folder is appended directly.
std::string RemoteResourcesManager::ListUrl() const {
  return downLoadServerAddr_ + "assets/" + CPathManager::Instance().addFileList;
}

void RemoteResourcesManager::FileListCallBack(const HttpResponse& response,
                                              const std::string& onLineVersion) {
  if (const auto fetched = StoreFetchedList(response)) {
    // Without a number to record, the next version check fetches the list again.
    if (const auto version = ParseNumber<int>(onLineVersion)) {
      // Reached only after the list was stored, so the version number is not saved ahead of the
      // list it belongs to.
      GlobalConstants::Instance().FileListVersion = *version;
      GameUpdateManager::SaveGameVersionConfig();
    }
    LogInfo("Read FileList from cdn");
    return AnnounceList(*fetched);
  }
  if (response.state == HttpState::Finished) {
    LogInfo("Read FileList from local because net {0}", response.status);
  } else {
    LogInfo("FileListCallBack--------------timeout");
    LogInfo("Read FileList from local because net {0}", HttpStateName(response.state));
  }
  AnnounceList(StoredOrPackagedList());
}

std::optional<OptionalBundleList> RemoteResourcesManager::StoreFetchedList(
    const HttpResponse& response) const {
  if (!response.Ok()) return std::nullopt;
  auto list = TryReadList(response.body);
  if (list && CFileSytem::WriteAStringFile(CPathManager::Instance().addFileList, response.body)) {
    return list;
  }
  return std::nullopt;
}

// The list is read first, so that listeners of the signal can already query assets and ask for
// downloads.
void RemoteResourcesManager::AnnounceList(const OptionalBundleList& list) {
  ReadFileListAdd(list);
  OnClientStartDownLoad.Emit();
}

// Adds to the lookup maps without emptying them; that is left to ClearData(). Local digests are
// compared before the background queue is built, because IsMissing() relies on the entries that
// survive.
void RemoteResourcesManager::ReadFileListAdd(const OptionalBundleList& list) {
  for (const Asset& asset : list.assets) {
    relativeFileToRemoteFile_[asset.relativeFile] = asset.remoteFile;
    assets_by_remote_file_[asset.remoteFile] = asset;
  }
  bool record_changed = false;
  for (const ListedFile& bundle : list.digests) {
    remoteABFileToMd5_[bundle.name] = bundle.md5;
    const auto local = localRemoteABFileToMd5_.find(bundle.name);
    // With digest 1 recorded and digest 2 listed, the entry and the file are removed and an
    // optional bundle counts as missing again. An equal digest leaves both alone.
    if (local == localRemoteABFileToMd5_.end() || local->second == bundle.md5) continue;
    localRemoteABFileToMd5_.erase(local);
    CFileSytem::DeleteFile(getSaveFile(bundle.name));
    record_changed = true;
  }
  if (record_changed) FlushLocalFileList();
  filesNeedDownLoad_.clear();
  for (const std::string& bundle : list.background_bundles) {
    if (IsMissing(bundle)) filesNeedDownLoad_.push_back(bundle);
  }
  has_list_ = true;
  exit_ = false;
}

void RemoteResourcesManager::ClearData() {
  has_list_ = false;
  relativeFileToRemoteFile_.clear();
  assets_by_remote_file_.clear();
  remoteABFileToMd5_.clear();
}

const RemoteResourcesManager::Asset* RemoteResourcesManager::FindAsset(
    std::string_view relativeFile) const {
  const auto remote = relativeFileToRemoteFile_.find(relativeFile);
  if (remote == relativeFileToRemoteFile_.end()) return nullptr;
  // The entry exists because ReadFileListAdd() fills both maps together and ClearData() empties
  // both.
  return &assets_by_remote_file_.at(remote->second);
}

// Bundles outside the optional folder come with the app or with the mandatory update.
bool RemoteResourcesManager::IsMissing(const std::string& bundle) const {
  return bundle.find(GlobalConstants::AddAssetPath) != std::string::npos &&
         !SingleRemoteAbFileIsInLocal(bundle);
}

bool RemoteResourcesManager::SingleRemoteAbFileIsInLocal(const std::string& bundle) const {
  return localRemoteABFileToMd5_.contains(bundle);
}

// Also false for an unlisted asset, which is why NeedDownLoad() looks the asset up first. A listed
// asset without bundles counts as local.
bool RemoteResourcesManager::IsInLocal(std::string_view remoteFile) const {
  const auto asset = assets_by_remote_file_.find(remoteFile);
  return asset != assets_by_remote_file_.end() &&
         std::ranges::none_of(asset->second.bundles,
                              [this](const std::string& bundle) { return IsMissing(bundle); });
}

bool RemoteResourcesManager::NeedDownLoad(std::string_view relativeAssetName) const {
  const Asset* asset = FindAsset(relativeAssetName);
  return asset && !IsInLocal(asset->remoteFile);
}

bool RemoteResourcesManager::IsHDResource(std::string_view relativeFile) const {
  const Asset* asset = FindAsset(relativeFile);
  return asset && asset->is_hd;
}

bool RemoteResourcesManager::IsAddResource(std::string_view relativeFile) const {
  const Asset* asset = FindAsset(relativeFile);
  return asset && !asset->is_hd;
}

std::optional<std::string> RemoteResourcesManager::AssetNameToRemoteFile(
    std::string_view assetName) const {
  const Asset* asset = FindAsset(assetName);
  return asset ? std::optional(asset->remoteFile) : std::nullopt;
}

std::optional<std::string> RemoteResourcesManager::AssetFileToRemoteFileAB(
    std::string_view assetFile) const {
  const auto file = AssetNameToRemoteFile(assetFile);
  if (!file) return std::nullopt;
  // The whole folder of the gift windows is one bundle.
  const bool is_gift = file->find(GlobalConstants::GiftTemplatePath) != std::string::npos;
  // x/y/z.prefab becomes x/y/z plus ABSuffix, or x/y plus ABSuffix for a gift window. A name
  // without the separator comes back unchanged, with no suffix.
  const size_t cut = file->rfind(is_gift ? '/' : '.');
  if (cut == std::string::npos) return file;
  return file->substr(0, cut) + GlobalConstants::Instance().ABSuffix;
}

std::optional<std::string> RemoteResourcesManager::AssetFileToRemoteRelativeFile(
    std::string_view assetFile) const {
  const auto file = AssetNameToRemoteFile(assetFile);
  // Without a dot rfind() gives npos, and substr() keeps the whole name.
  return file ? std::optional(file->substr(0, file->rfind('.'))) : std::nullopt;
}

RemoteResourcesManager::RequestPtr RemoteResourcesManager::DownLoadFile(
    const std::string& relativeFile, const std::string& ext, AssetClass assetType) {
  const std::string assetName =
      AssetBundleLoadUtility::RelativeFileToAssetName(AsciiToLower(relativeFile), ext);
  if (!NeedDownLoad(assetName)) return nullptr;
  return DownLoadFile(relativeFile, assetName, assetType, AssetLoadedEvents::none);
}

RemoteResourcesManager::RequestPtr RemoteResourcesManager::DownLoadFile(
    const std::string& relativeFile, const std::string& assetName, AssetClass assetType,
    AssetLoadedEvents msg) {
  const Asset* asset = FindAsset(assetName);
  if (!asset) return nullptr;
  // A second caller gets the open request; its own assetType and msg are not taken over.
  if (const auto open = downloadRequest_.find(asset->remoteFile); open != downloadRequest_.end()) {
    return open->second;
  }
  auto request =
      std::make_shared<DownLoadRequest>(assetName, relativeFile, asset->remoteFile, assetType, msg);
  for (const std::string& bundle : asset->bundles) {
    if (!IsMissing(bundle) || !request->m_fileToDownLoad.insert(bundle).second) continue;
    // Demand goes ahead of what is queued: bundles a and b, added while x waits, leave the order
    // b, a, x.
    filesToDownLoad_.push_front(bundle);
    abFileToRequset_[bundle].push_back(request);
  }
  // With nothing to wait for, the request is done at once and is not entered as open, because no
  // Settle() call would remove it.
  if (request->m_fileToDownLoad.empty()) {
    request->m_state = DownloadState::Succeed;
  } else {
    downloadRequest_[asset->remoteFile] = request;
  }
  return request;
}

Routine RemoteResourcesManager::DownLoadWork() {
  if (!running_loop_.expired()) co_return;
  // Lives in this routine's frame while running_loop_ only watches it, so the guard lifts by
  // itself when the routine ends.
  const auto running = std::make_shared<char>();
  running_loop_ = running;
  while (!exit_) {
    while (has_list_ && !filesToDownLoad_.empty()) co_await Fetch(filesToDownLoad_.front());
    // Moves one background bundle over, and only when the demand queue is empty, so a new demand
    // waits for no more than the download already running.
    if (has_list_ && enableAutoDownLoad && !filesNeedDownLoad_.empty()) {
      filesToDownLoad_.push_back(std::move(filesNeedDownLoad_.front()));
      filesNeedDownLoad_.pop_front();
    }
    co_await NextFrame();
  }
}

// Takes a copy of the name because Settle() erases the queue entry it came from. Each way out has
// to go through Settle(), or the bundle would stay queued and the loop would fetch it again.
Routine RemoteResourcesManager::Fetch(std::string bundle) {
  const auto listed = remoteABFileToMd5_.find(bundle);
  if (!IsMissing(bundle) || listed == remoteABFileToMd5_.end()) {
    if (IsMissing(bundle)) LogError("{0} has no digest in the list and is not fetched", bundle);
    // A bundle that arrived after it was queued settles as a success; one without a digest cannot
    // be verified and fails its requests.
    co_return Settle(bundle, !IsMissing(bundle));
  }
  // Copied because ClearData() or a new list can change the map while the download is awaited.
  const std::string md5 = listed->second;
  const std::string savePath = getSaveFile(bundle);
  std::shared_ptr<const DownloadTask> task;
  for (int retries = 0; retries <= kMaxRetryCnt; ++retries) {
    task = DownloadManager::Instance().Download(ContentUrl(downLoadServerAddr_, bundle), savePath,
                                                HasDigest(md5));
    co_await Until([task] { return task->IsDone(); });
    // Only a digest mismatch is repeated here; any other failure ends the attempts at once.
    if (!task->rejected) break;
    LogWarning("{0} MD5 is not match filelist， do download again", savePath);
  }
  if (task->rejected) LogError("{0} MD5 is not match filelist, over max retry times", savePath);
  if (task->state == DownloadState::Succeed) {
    // Recorded before Settle(), so the bundle no longer counts as missing when its requests
    // complete. The digest is the one the file was checked against, which lets a later list show
    // it to be outdated.
    localRemoteABFileToMd5_[bundle] = md5;
    FlushLocalFileList();
  }
  Settle(bundle, task->state == DownloadState::Succeed);
}

// Removes each queued copy of the name, then updates the requests that waited for it. With a and b
// missing, the arrival of a leaves the request open and that of b completes it; a failure of
// either fails it at once.
void RemoteResourcesManager::Settle(const std::string& bundle, bool arrived) {
  std::erase(filesToDownLoad_, bundle);
  const auto waiting = abFileToRequset_.extract(bundle);
  if (!waiting) return;
  for (const RequestPtr& request : waiting.mapped()) {
    if (arrived) request->m_fileToDownLoad.erase(bundle);
    // A request that has already failed is passed over: its asset may have a newer open request
    // under the same key, which the erase below would remove.
    if (request->isDone() || (arrived && !request->m_fileToDownLoad.empty())) continue;
    request->m_state = arrived ? DownloadState::Succeed : DownloadState::Fail;
    downloadRequest_.erase(request->m_remoteFile);
  }
}

// An entry whose file is gone is dropped, so the bundle can be downloaded again. With five entries
// and one file gone, the sizes are 4 and 5 and the record is rewritten.
void RemoteResourcesManager::LoadLocalFileList() {
  const std::vector<ListedFile> record =
      ReadDownloadRecord(CFileSytem::ReadAStringFile(CPathManager::Instance().localFileList));
  localRemoteABFileToMd5_.clear();
  for (const ListedFile& file : record) {
    if (FileExists(getSaveFile(file.name))) localRemoteABFileToMd5_.emplace(file.name, file.md5);
  }
  if (localRemoteABFileToMd5_.size() != record.size()) FlushLocalFileList();
}

// Sizes are omitted because the map holds just names and digests.
void RemoteResourcesManager::FlushLocalFileList() const {
  std::vector<ListedFile> files;
  for (const auto& [bundle, md5] : localRemoteABFileToMd5_) files.push_back({bundle, md5});
  CFileSytem::WriteStringToFile(CPathManager::Instance().localFileList,
                                WriteDownloadRecord(files, RecordSizes::Omitted));
}
