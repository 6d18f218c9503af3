// The stored list of the URL file cache.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CacheFileInfo {
  // The three names come from the last segment of the URL's path.
  static CacheFileInfo ForUrl(const std::string& url);

  std::string FileName;
  std::string ExtensionName;
  std::string FilePath;  // Inside the cache's folder.
  std::string DownloadHttp;
  int64_t Size = 0;
  bool IsDamage = false;
};

// Empty for a text that is not such a list.
std::vector<CacheFileInfo> ReadCacheFileList(std::string_view json);
std::string WriteCacheFileList(const std::vector<CacheFileInfo>& records);
