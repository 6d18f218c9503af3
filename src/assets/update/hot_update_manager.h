// Brings the downloaded bundles, or tables, in line with the content server's list. Each verified
// file is recorded at once, so an interrupted pass resumes where it stopped.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/update/file_lists.h"
#include "engine/base/callback.h"
#include "engine/base/service.h"
#include "engine/scene/routine.h"

struct DownloadTask;
struct HttpResponse;

class HotUpdateManagerBase {
 public:
  virtual ~HotUpdateManagerBase() = default;

  // Calls back once every listed file is present and verified. Ends a pass that is still running.
  void StartUpdate(Action updateCompleteCallback);

  // Of the current pass.
  int DownloadedCount() const { return downloadedCount_; }
  int DownloadSumCount() const { return downloadSumCount_; }
  float DownloadProgress() const;
  // In bytes, with what has arrived of the running download.
  int64_t DownloadedSize() const;
  int64_t DownloadSumSize() const { return downloadSumSize_; }
  float DownloadSizeProgress() const;

 protected:
  // Folders end with a slash; the addresses are relative to the content server.
  struct Layout {
    std::string RemoteFileListUrl;
    std::string remote_folder;
    std::string UpdateToLocalFileListPath;
    std::string download_folder;
    std::string packaged_folder;
    // Fetched first on every pass, whether listed or not. Empty when there is none.
    std::string manifest = {};
  };

 private:
  enum class Server { Primary, Backup };

  virtual Layout DescribeLayout() const = 0;

  std::string Url(Server server, const std::string& relative_url) const;
  std::string GetPersistentPath(const std::string& fileName) const;

  void ParseUpdateInnerFileList();
  void UpdateServerFileList(Server server);
  void UpdateCallBack(const HttpResponse& response);
  bool ParseServerFileList(const std::string& text);
  void XmlConnectTimePlus();
  void CheckRollbackRes();
  void UpdateFile();
  Routine DownLoadWork(std::vector<ListedFile> downloadList);
  // False when the file must be fetched again.
  bool TakeOutcome(const ListedFile& file, const DownloadTask& task);
  void SaveUpdateInnerXml() const;

  Scope pass_;
  Layout layout_;
  std::string downLoadServerAddr_;
  Action updateCompleteCallback_;
  std::vector<ListedFile> server_files_;
  std::map<std::string, ListedFile> record_;
  int xmlConnectErrorTimes_ = 0;
  int downloadedCount_ = 0;
  int downloadSumCount_ = 0;
  int64_t downloadedSize_ = 0;
  int64_t downloadSumSize_ = 0;
};

class ResourcesUpdateManager final : public HotUpdateManagerBase {
 public:
  static ResourcesUpdateManager& Instance() { return Service<ResourcesUpdateManager>(); }

 private:
  Layout DescribeLayout() const override;
};

class ExcelDataUpdateManager final : public HotUpdateManagerBase {
 public:
  static ExcelDataUpdateManager& Instance() { return Service<ExcelDataUpdateManager>(); }

 private:
  Layout DescribeLayout() const override;
};
