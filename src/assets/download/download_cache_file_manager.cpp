#include "assets/download/download_cache_file_manager.h"

#include "assets/download/data_folder.h"
#include "assets/download/file_system.h"
#include "core/cool_time_manager.h"
#include "core/event_helper.h"
#include "engine/graphics/texture.h"
#include "engine/http/http_client.h"
#include "engine/storage/files.h"
#include "engine/storage/md5.h"

namespace {

using DataFolder = AppPersistentDataPathFileHelper;

constexpr char kRootDirName[] = "DownloadFileFromServer/";
constexpr char kListFileName[] = "CacheFileList.txt";
constexpr float kWaitSaveTime = 5;
constexpr int kDownloadErrorTryTimes = 3;
constexpr double kRequestTimeout = 10;

std::string StoredPath(const std::string& name) {
  return DataFolder::FullPath(kRootDirName + name);
}

}  // namespace

struct DownloadCacheFileManager::ReadyAssetContent {
  std::string httpPath;
  CacheAssetType assetType;
  std::function<void()> onReadAssetFinished;
  int attempts = 0;
  HttpRequestId request = 0;
};

DownloadCacheFileManager::DownloadCacheFileManager() {
  for (CacheFileInfo& record :
       ReadCacheFileList(CFileSytem::ReadAStringFile(StoredPath(kListFileName)))) {
    record.IsDamage |= !IsFileNameFree(record);
    cacheFileInfoDictionary_.Add(record.DownloadHttp, record);
  }
}

void DownloadCacheFileManager::ReadyAssets(const std::vector<std::string>& urls,
                                           const std::vector<CacheAssetType>& kinds,
                                           Action onReadyAssetsFinished) {
  // One more than there are jobs, so that an empty list finishes too.
  const auto count_down = [left = std::make_shared<size_t>(urls.size() + 1),
                           onReadyAssetsFinished] {
    if (--*left == 0) EventHelper::Do(onReadyAssetsFinished);
  };
  for (size_t i = 0; i < urls.size(); ++i) {
    if (IsCacheAssetInMemory(urls[i])) {
      count_down();
    } else {
      Request(std::make_shared<ReadyAssetContent>(urls[i], kinds.at(i), count_down));
    }
  }
  count_down();
}

void DownloadCacheFileManager::ClearCacheFile() {
  cacheFileInfoDictionary_.Clear();
  assets_.clear();
  DataFolder::DeleteDir(kRootDirName, /*recursive=*/true);
}

void DownloadCacheFileManager::Request(const Job& job) {
  ++job->attempts;
  job->request = Service<HttpClient>().Stream(
      {.url = job->httpPath, .connect_timeout = kRequestTimeout, .stall_timeout = kRequestTimeout},
      {.on_headers = {this, [this, job](const HttpResponse& reply) { OnResponse(job, reply); }},
       .on_done = {this, [this, job](const HttpResponse& reply) { OnEnded(job, reply); }}});
}

void DownloadCacheFileManager::OnResponse(const Job& job, const HttpResponse& response) {
  CacheFileInfo record;
  if (!cacheFileInfoDictionary_.TryGetValue(job->httpPath, record) || record.IsDamage) return;
  if (response.status != kHttpOk || response.content_length != record.Size) return;
  const auto stored = CFileSytem::ReadBinaryFile(StoredPath(record.FilePath));
  if (!stored || std::ssize(*stored) != record.Size) return;
  Service<HttpClient>().Abort(job->request);
  fillAsset(job, stored);
}

void DownloadCacheFileManager::OnEnded(const Job& job, const HttpResponse& response) {
  if (response.Ok()) {
    Store(job->httpPath, response.body);
    fillAsset(job, response.body);
  } else if (job->attempts < kDownloadErrorTryTimes) {
    Request(job);
  } else {
    CacheFileInfo record = CacheFileInfo::ForUrl(job->httpPath);
    record.IsDamage = true;
    addCacheFileInfo(std::move(record));
    fillAsset(job, std::nullopt);
  }
}

void DownloadCacheFileManager::Store(const std::string& url, const std::string& body) {
  CacheFileInfo record = CacheFileInfo::ForUrl(url);
  if (!IsFileNameFree(record)) record.FilePath = Md5Hex(url);
  try {
    DataFolder::CreateLocalFile(kRootDirName + record.FilePath, body);
    record.Size = std::ssize(body);
  } catch (const StorageError& error) {
    EventHelper::DoException(error);
    record.IsDamage = true;
  }
  addCacheFileInfo(std::move(record));
}

void DownloadCacheFileManager::fillAsset(const Job& job, const std::optional<std::string>& bytes) {
  std::any& asset = assets_[job->httpPath];
  if (!bytes) {
    asset.reset();
  } else if (job->assetType == CacheAssetType::Texture2D) {
    asset = Texture::Decode(*bytes, cacheFileInfoDictionary_[job->httpPath].FileName);
  } else {
    asset = std::make_shared<Object>();
  }
  job->onReadAssetFinished();
}

void DownloadCacheFileManager::addCacheFileInfo(CacheFileInfo record) {
  const std::string url = record.DownloadHttp;
  cacheFileInfoDictionary_.Remove(url);
  cacheFileInfoDictionary_.Add(url, std::move(record));
  if (std::exchange(save_pending_, true)) return;
  CoolTimeManager::Instance().AddCoolTimeEvent(kWaitSaveTime,
                                               {this, &DownloadCacheFileManager::SaveList});
}

// Whether the name is safe, and holds neither the list nor the file of another URL.
bool DownloadCacheFileManager::IsFileNameFree(const CacheFileInfo& record) const {
  if (!IsSafeRelativePath(record.FilePath) || record.FilePath == kListFileName) return false;
  return std::ranges::none_of(cacheFileInfoDictionary_.Values(), [&](const CacheFileInfo& other) {
    return !other.IsDamage && other.FilePath == record.FilePath &&
           other.DownloadHttp != record.DownloadHttp;
  });
}

void DownloadCacheFileManager::SaveList() {
  save_pending_ = false;
  CFileSytem::WriteStringToFile(StoredPath(kListFileName),
                                WriteCacheFileList(cacheFileInfoDictionary_.ToArray()));
}
