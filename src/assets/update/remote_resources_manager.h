// Optional bundles: which assets lie in them, which are on the device, and fetching the rest, on
// demand first and in the background when that is allowed.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/download/download_task.h"
#include "assets/update/file_lists.h"
#include "core/singleton.h"
#include "engine/base/signal.h"
#include "engine/base/strings.h"
#include "engine/scene/routine.h"

enum class AssetClass;
enum class AssetLoadedEvents;
struct HttpResponse;

class RemoteResourcesManager final : public Singleton<RemoteResourcesManager> {
 public:
  // Shared by all who ask for one asset while its bundles are on their way.
  struct DownLoadRequest {
    bool isDone() const { return m_state != DownloadState::None; }

    std::string m_assetName;
    std::string m_relativeFile;
    std::string m_remoteFile;
    AssetClass m_assetType{};
    AssetLoadedEvents m_msg{};
    std::set<std::string> m_fileToDownLoad = {};
    DownloadState m_state = DownloadState::None;
  };
  using RequestPtr = std::shared_ptr<DownLoadRequest>;

  // Both read the list and raise OnClientStartDownLoad. The first fetches it, and falls back on
  // what the second reads: the stored copy, or else the packaged one.
  void InitFileList(const std::string& downloadServerAddr, const std::string& onLineVersion);
  void ReadLocalFileList(const std::string& downloadServerAddr);
  // Fetches the list, blocking, and goes on as the download loop.
  Routine InitFileList1(std::string downloadServerAddr);

  void SetDownLoadServerAddr(std::string address) { downLoadServerAddr_ = std::move(address); }

  // The download loop. It ends at once while an earlier one still runs.
  Routine DownLoadWork();
  void Release() { exit_ = true; }
  // Forgets the list. Downloads wait until the list is read again.
  void ClearData();

  // Null when the asset is not listed.
  RequestPtr DownLoadFile(const std::string& relativeFile, const std::string& assetName,
                          AssetClass assetType, AssetLoadedEvents msg);
  // Also null when nothing is missing.
  RequestPtr DownLoadFile(const std::string& relativeFile, const std::string& ext,
                          AssetClass assetType);

  bool NeedDownLoad(std::string_view relativeAssetName) const;
  bool IsInLocal(std::string_view remoteFile) const;
  bool SingleRemoteAbFileIsInLocal(const std::string& bundle) const;
  bool IsHDResource(std::string_view relativeFile) const;
  bool IsAddResource(std::string_view relativeFile) const;

  // Nothing for an asset that is not listed.
  std::optional<std::string> AssetNameToRemoteFile(std::string_view assetName) const;
  std::optional<std::string> AssetFileToRemoteFileAB(std::string_view assetFile) const;
  std::optional<std::string> AssetFileToRemoteRelativeFile(std::string_view assetFile) const;

  Signal<> OnClientStartDownLoad;
  bool enableAutoDownLoad = false;

 private:
  using Asset = OptionalBundleList::Asset;

  void Prepare(const std::string& downloadServerAddr);
  std::string ListUrl() const;
  void FileListCallBack(const HttpResponse& response, const std::string& onLineVersion);
  // Reads a fetched list and stores it; one that cannot be read leaves the stored list alone.
  std::optional<OptionalBundleList> StoreFetchedList(const HttpResponse& response) const;
  void ReadFileListAdd(const OptionalBundleList& list);
  void AnnounceList(const OptionalBundleList& list);

  const Asset* FindAsset(std::string_view relativeFile) const;
  bool IsMissing(const std::string& bundle) const;
  Routine Fetch(std::string bundle);
  void Settle(const std::string& bundle, bool arrived);

  void LoadLocalFileList();
  void FlushLocalFileList() const;

  std::string downLoadServerAddr_;
  Scope list_fetch_;
  bool has_list_ = false;
  StringMap<std::string> relativeFileToRemoteFile_;
  StringMap<Asset> assets_by_remote_file_;
  std::map<std::string, std::string> remoteABFileToMd5_;
  // Mirrors the record file. It outlives ClearData(), so a download that ends then loses nothing.
  std::map<std::string, std::string> localRemoteABFileToMd5_;

  std::map<std::string, RequestPtr> downloadRequest_;
  std::map<std::string, std::vector<RequestPtr>> abFileToRequset_;
  std::deque<std::string> filesToDownLoad_;
  std::deque<std::string> filesNeedDownLoad_;
  std::weak_ptr<const void> running_loop_;
  bool exit_ = false;
};
