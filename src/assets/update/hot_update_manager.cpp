/*
 * Compares the server's list with the record of earlier downloads and with the packaged files,
 * deletes what is outdated, and downloads the rest one file at a time. Control runs from
 * StartUpdate() through the list reply to CheckRollbackRes(), UpdateFile() and the DownLoadWork()
 * routine, which calls back at the end. The steps share record_, which has to be trimmed to
 * current files before UpdateFile() takes an entry as proof that a file needs no download. The
 * derived classes supply just the paths.
 */
#include "assets/update/hot_update_manager.h"

#include "assets/download/content_server.h"
#include "assets/download/download_manager.h"
#include "assets/download/file_system.h"
#include "assets/download/path_manager.h"
#include "assets/update/update_host.h"
#include "config/global_constants.h"
#include "core/event_helper.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "engine/storage/md5.h"
#include "util/run_platform_helper.h"

namespace {

// From a count of 0, the first request goes to the primary server and the next two to the backup;
// the third failure brings up the retry dialog.
constexpr int kListAttempts = 3;
// Files that fail are asked for again this many times, each wait twice the one before, and then
// the player is told why and may try again.
constexpr int kFileRetries = 3;
constexpr float kFirstRetryWait = 2;

// A pass with nothing to download has a total of 0 and gives 0 instead of dividing by it.
float Fraction(int64_t part, int64_t whole) {
  return whole < 1 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

HotUpdateManagerBase::Layout ResourcesUpdateManager::DescribeLayout() const {
  const CPathManager& paths = CPathManager::Instance();
  const std::string remote =
      GlobalConstants::Instance().ClientVersion + "/" + paths.assetRootDir + "/";
  return {.RemoteFileListUrl = remote + "assets/" + paths.innerFileList,
          .remote_folder = remote,
          .UpdateToLocalFileListPath = paths.updateInnerFileList,
          .download_folder = paths.outerResourcesPath + "/",
          .packaged_folder = paths.innerResourcesPath + "/",
          .manifest = paths.assetbundlesManifest};
}

// The manifest stays empty, so UpdateFile() queues nothing beyond the listed files.
HotUpdateManagerBase::Layout ExcelDataUpdateManager::DescribeLayout() const {
  const CPathManager& paths = CPathManager::Instance();
  const std::string remote =
      fmt::format("{0}/{1}/{2}/", paths.remoteConfigRootDir,
                  GlobalConstants::Instance().ClientVersion, RunPlatformHelper::Platfrom);
  return {.RemoteFileListUrl = remote + paths.configFileList,
          .remote_folder = remote + paths.configSaveDir + "/",
          .UpdateToLocalFileListPath = paths.updateConfigFileList,
          .download_folder = paths.outerRootDir + "/" + paths.configSaveDir + "/",
          .packaged_folder = paths.innerRootDir + "/" + paths.configSaveDir + "/"};
}

void HotUpdateManagerBase::StartUpdate(Action updateCompleteCallback) {
  UpdateHost::Instance().Report(UpdateStep::UpdateStarted);
  pass_.End();
  updateCompleteCallback_ = std::move(updateCompleteCallback);
  downLoadServerAddr_ = GlobalConstants::GetAssetUrl();
  // Filled before the record is read, because the record's path comes from it. The totals are
  // cleared here because UpdateFile() adds to downloadSumSize_.
  layout_ = DescribeLayout();
  downloadedCount_ = downloadSumCount_ = 0;
  downloadedSize_ = downloadSumSize_ = 0;
  ParseUpdateInnerFileList();
  UpdateServerFileList(Server::Primary);
}

float HotUpdateManagerBase::DownloadProgress() const {
  return Fraction(downloadedCount_, downloadSumCount_);
}

int64_t HotUpdateManagerBase::DownloadedSize() const {
  return downloadedSize_ + DownloadManager::Instance().GetCurrentDownloadSize();
}

float HotUpdateManagerBase::DownloadSizeProgress() const {
  return Fraction(DownloadedSize(), downloadSumSize_);
}

std::string HotUpdateManagerBase::Url(Server server, const std::string& relative_url) const {
  const std::string url = ContentUrl(downLoadServerAddr_, relative_url);
  return server == Server::Backup ? OnBackupServer(url) : url;
}

std::string HotUpdateManagerBase::GetPersistentPath(const std::string& fileName) const {
  return layout_.download_folder + fileName;
}

void HotUpdateManagerBase::ParseUpdateInnerFileList() {
  record_.clear();
  const std::string text = CFileSytem::ReadAStringFile(layout_.UpdateToLocalFileListPath);
  if (text.empty()) LogInfo("ParseUpdateInnerFileList none");
  for (const ListedFile& file : ReadDownloadRecord(text)) record_[file.name] = file;
}

void HotUpdateManagerBase::UpdateServerFileList(Server server) {
  const std::string url = Url(server, layout_.RemoteFileListUrl);
  LogInfo(" [HotUpdateManagerBase] CheckUpdate==={0}", url);
  Service<HttpClient>().Send(MakeServiceRequest(url),
                             {pass_, this, &HotUpdateManagerBase::UpdateCallBack});
  LogInfo(" [ResourcesUpdateManager] CheckUpdate===========begin=");
}

void HotUpdateManagerBase::UpdateCallBack(const HttpResponse& response) {
  if (response.state == HttpState::Finished) {
    LogInfo(" [ResourcesUpdateManager] UpdateCallBack----------response.StatusCode----{0}",
            response.status);
  } else {
    LogInfo("[ResourcesUpdateManager] UpdateCallBack========={0}", HttpStateName(response.state));
  }
  // An unreadable list counts as a failed request, so it too is asked for again on the backup
  // server.
  if (!response.Ok() || !ParseServerFileList(response.body)) return XmlConnectTimePlus();
  CheckRollbackRes();
  UpdateFile();
}

bool HotUpdateManagerBase::ParseServerFileList(const std::string& text) {
  if (text.empty()) {
    LogError("ParseServerFileList error,fileList is null");
    return false;
  }
  try {
    server_files_ = ReadServerList(text);
  } catch (const StorageError& error) {
    LogError("ParseServerFileList error,{0}", error.what());
    return false;
  }
  // UpdateFile() queues the manifest itself, so a listed entry would queue it twice.
  std::erase_if(server_files_,
                [&](const ListedFile& file) { return file.name == layout_.manifest; });
  return true;
}

void HotUpdateManagerBase::XmlConnectTimePlus() {
  if (++xmlConnectErrorTimes_ < kListAttempts) return UpdateServerFileList(Server::Backup);
  // Reset so that a retry chosen in the dialog gets three new attempts, all on the backup server.
  xmlConnectErrorTimes_ = 0;
  UpdateHost::Instance().ShowRetryDialog({pass_, [this] { UpdateServerFileList(Server::Backup); }});
}

// Keeps a record entry only if the list has the same digest and the file exists; whatever then
// remains in record_ is outdated. With a and b recorded, and the list naming a unchanged and b
// with a new digest, a stays and b is deleted.
void HotUpdateManagerBase::CheckRollbackRes() {
  std::map<std::string, ListedFile> current;
  for (const ListedFile& file : server_files_) {
    const auto recorded = record_.find(file.name);
    if (recorded != record_.end() && recorded->second.md5 == file.md5 &&
        FileExists(GetPersistentPath(file.name))) {
      current[file.name] = file;
      record_.erase(recorded);
    }
  }
  const auto outdated = std::exchange(record_, std::move(current));
  for (const auto& [name, file] : outdated) CFileSytem::DeleteFile(GetPersistentPath(name));
  // Saved after the deletions: if the app stops in between, the old record names files that are
  // gone, and the FileExists() test drops them next time.
  if (!outdated.empty()) SaveUpdateInnerXml();
}

// Queues what neither the record nor the package supplies. With a manifest and ten listed files,
// six of them recorded and one packaged, the count is four, while the byte total covers the three
// listed files.
void HotUpdateManagerBase::UpdateFile() {
  std::vector<ListedFile> downloadList;
  if (!layout_.manifest.empty()) downloadList.push_back({layout_.manifest});
  for (const ListedFile& file : server_files_) {
    if (record_.contains(file.name)) continue;
    if (Md5HexOfFile(layout_.packaged_folder + file.name) == file.md5) {
      // The packaged copy is the current one, so no unrecorded download may hide it.
      CFileSytem::DeleteFile(GetPersistentPath(file.name));
      continue;
    }
    downloadList.push_back(file);
    downloadSumSize_ += file.size;
  }
  downloadSumCount_ = static_cast<int>(downloadList.size());
  StartRoutine(pass_, DownLoadWork(std::move(downloadList)));
}

// Works in rounds, each taking the files that the last one left. An empty list ends the loop and
// calls back.
Routine HotUpdateManagerBase::DownLoadWork(std::vector<ListedFile> downloadList) {
  DownloadFailure failure = DownloadFailure::None;
  for (int retry = 0; !downloadList.empty(); ++retry) {
    if (retry > kFileRetries) {
      LogWarning("{0} files of the update could not be had; the player is asked to try again",
                 downloadList.size());
      // The dialog's retry starts a new routine with the files still left, again on the primary
      // server and with a full set of retries. The counters are not reset, so progress goes on
      // from where it stood.
      UpdateHost::Instance().ShowDownloadFailure(
          failure,
          {pass_, [this, downloadList] { StartRoutine(pass_, DownLoadWork(downloadList)); }});
      co_return;
    }
    if (retry > 0) {
      UpdateHost::Instance().Report(UpdateStep::RetryingFiles);
      // Waits 2, 4 and 8 seconds before retries 1, 2 and 3.
      co_await Seconds(kFirstRetryWait * static_cast<float>(1 << (retry - 1)));
    }
    const Server server = retry == 0 ? Server::Primary : Server::Backup;
    std::vector<ListedFile> downloadFailList;
    // Cleared each round, so the dialog gets the highest failure value of the last round alone.
    failure = DownloadFailure::None;
    for (const ListedFile& file : downloadList) {
      // The manifest carries no digest here, so it is tested for being readable instead.
      const auto task = DownloadManager::Instance().Download(
          Url(server, layout_.remote_folder + file.name), GetPersistentPath(file.name),
          file.name == layout_.manifest ? IsReadableManifest : HasDigest(file.md5), file.size);
      co_await Until([task] { return task->IsDone(); });
      if (!TakeOutcome(file, *task)) {
        downloadFailList.push_back(file);
        failure = std::max(failure, task->failure);
      }
    }
    downloadList = std::move(downloadFailList);
  }
  EventHelper::Do(updateCompleteCallback_);
}

bool HotUpdateManagerBase::TakeOutcome(const ListedFile& file, const DownloadTask& task) {
  const bool succeeded = task.state == DownloadState::Succeed;
  downloadedCount_ += succeeded;
  if (file.name == layout_.manifest) {
    LogInfo("#UpdateLog# not in _serverABFileList, fileName =={0},task.state == {1}", file.name,
            succeeded ? "Succeed" : "Fail");
    // The manifest is neither recorded nor fetched again in this pass, which goes on whether or
    // not it arrived.
    return true;
  }
  if (task.rejected) LogError("Download File MD5 not match,fileName =={0}", file.name);
  if (succeeded) {
    downloadedSize_ += file.size;
    record_[file.name] = file;
    SaveUpdateInnerXml();
  }
  return succeeded;
}

void HotUpdateManagerBase::SaveUpdateInnerXml() const {
  std::vector<ListedFile> files;
  for (const auto& [name, file] : record_) files.push_back(file);
  CFileSytem::WriteStringToFile(layout_.UpdateToLocalFileListPath,
                                WriteDownloadRecord(files, RecordSizes::Written));
}
