/*
 * Converts the cache's records to and from a JSON array of objects; both directions must use the
 * same keys.
 */
#include "assets/download/cache_file_list.h"

#include <filesystem>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// "a/pic.png?v=1/2" gives "pic", ".png" and "pic.png". The query is cut off first, because a slash
// in it would shift the last segment.
CacheFileInfo CacheFileInfo::ForUrl(const std::string& url) {
  const std::string path = url.substr(0, url.find_first_of("?#"));
  const std::filesystem::path segment = path.substr(path.rfind('/') + 1);
  return {segment.stem(), segment.extension(), segment, url};
}

// All or nothing: one record with a missing key or a wrong type empties the whole list.
std::vector<CacheFileInfo> ReadCacheFileList(std::string_view json) try {
  std::vector<CacheFileInfo> records;
  for (const Json& record : Json::parse(json)) {
    records.push_back({record.at("FileName"), record.at("ExtensionName"), record.at("FilePath"),
                       record.at("DownloadHttp"), record.at("Size"), record.at("IsDamage")});
  }
  return records;
} catch (const Json::exception&) {
  return {};
}

std::string WriteCacheFileList(const std::vector<CacheFileInfo>& records) {
  Json list = Json::array();
  for (const CacheFileInfo& record : records) {
    list.push_back({{"FileName", record.FileName},
                    {"ExtensionName", record.ExtensionName},
                    {"FilePath", record.FilePath},
                    {"DownloadHttp", record.DownloadHttp},
                    {"Size", record.Size},
                    {"IsDamage", record.IsDamage}});
  }
  // Replaces bytes that are not valid UTF-8, where the default handling would throw.
  return list.dump(-1, ' ', false, Json::error_handler_t::replace);
}
