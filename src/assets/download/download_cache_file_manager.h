// Turns web addresses into assets: from memory, from a stored file whose length the server still
// announces, or by downloading.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/download/cache_file_list.h"
#include "core/dic_list.h"
#include "core/singleton.h"
#include "engine/base/callback.h"

struct HttpResponse;

// Any other value gives a plain Object as a placeholder.
enum class CacheAssetType { Texture2D = 0 };

class DownloadCacheFileManager final : public SimpleSingleton<DownloadCacheFileManager> {
 public:
  DownloadCacheFileManager();

  // Calls back once, perhaps at once, when every URL has its asset or has finally failed.
  void ReadyAssets(const std::vector<std::string>& urls, const std::vector<CacheAssetType>& kinds,
                   Action onReadyAssetsFinished);

  template <class T>
  std::shared_ptr<T> GetCacheAsset(const std::string& url) const {
    const auto asset = assets_.find(url);
    if (asset == assets_.end()) return nullptr;
    const auto* typed = std::any_cast<std::shared_ptr<T>>(&asset->second);
    return typed ? *typed : nullptr;
  }
  // Also true, without an asset, for a URL that has failed.
  bool IsCacheAssetInMemory(const std::string& url) const { return assets_.contains(url); }

  void ClearCacheAssets() { assets_.clear(); }
  void ClearCacheFile();

 private:
  struct ReadyAssetContent;
  using Job = std::shared_ptr<ReadyAssetContent>;

  void Request(const Job& job);
  void OnResponse(const Job& job, const HttpResponse& response);
  void OnEnded(const Job& job, const HttpResponse& response);
  void Store(const std::string& url, const std::string& body);
  void fillAsset(const Job& job, const std::optional<std::string>& bytes);
  void addCacheFileInfo(CacheFileInfo record);
  bool IsFileNameFree(const CacheFileInfo& record) const;
  void SaveList();

  DicList<std::string, CacheFileInfo> cacheFileInfoDictionary_;
  std::map<std::string, std::any> assets_;
  bool save_pending_ = false;
};
