/*
 * Prepares requests and addresses for content downloads and supplies the checks that a downloaded
 * file has to pass.
 */
#include "assets/download/content_server.h"

#include "config/global_constants.h"
#include "engine/base/guard.h"
#include "engine/storage/bundle.h"
#include "engine/storage/bundle_manifest.h"
#include "engine/storage/md5.h"

HttpRequest MakeServiceRequest(std::string url) {
  return {.url = std::move(url),
          .timeout = GlobalConstants::GetHttpTimeOut(),
          .connect_timeout = GlobalConstants::GetHttpConnectionTimeOut()};
}

// With primary "P/" and backup "P/b/", "P/x" becomes "P/b/x" and "P/b/x" stays. If the primary
// lies below the backup instead, its addresses start with both, and the size test lets them move.
std::string OnBackupServer(const std::string& url) {
  const std::string primary = GlobalConstants::GetAssetUrl();
  const std::string backup = GlobalConstants::GetAssetBackupUrl();
  // The backup may lie below the primary, and must not be moved there twice.
  const bool on_backup = backup.size() > primary.size() && url.starts_with(backup);
  if (primary.empty() || on_backup || !url.starts_with(primary)) return url;
  return backup + url.substr(primary.size());
}

std::string ContentUrl(const std::string& folder_url, const std::string& name) {
  return folder_url + UrlEncode(name, "/");
}

DownloadCheck HasDigest(std::string md5) {
  return [md5 = std::move(md5)](const std::filesystem::path& file) {
    // Compares text exactly, so the expected digest must use the same letter case as Md5HexOfFile.
    return Md5HexOfFile(file) == md5;
  };
}

bool IsReadableManifest(const std::filesystem::path& file) {
  // The manifest read here is dropped; only whether reading it succeeds counts.
  return Guarded("downloaded manifest", [&] { BundleManifest::Read(*Bundle::Open(file)); });
}
