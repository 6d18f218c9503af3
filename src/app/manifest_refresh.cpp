/*
 * Downloads a manifest to a temporary file and swaps it in only after it has been checked, so a
 * failed fetch leaves the present one in use.
 */
#include "app/manifest_refresh.h"

#include "assets/download/content_server.h"
#include "assets/loading/resources_manager.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "engine/storage/files.h"

namespace {

constexpr double kTimeOutSeconds = 10;

void Store(const HttpResponse& response, const std::filesystem::path& file) {
  if (!response.Ok()) return LogError("Download Error:　　{}", response.Problem());
  if (response.body.empty()) return;
  AtomicFile fresh(file);
  fresh.Write(response.body);
  if (!IsReadableManifest(fresh.TemporaryPath())) return;
  // The order matters: the check reads the temporary file, and the reload must find the new
  // content under its final name.
  fresh.Commit();
  ResourcesManager::Instance().ReloadManifest();
}

}  // namespace

void DownLoadAssetBundle(Owner owner, const std::string& url, std::filesystem::path file) {
  LogInfo("Downloadpath    {}", url);
  Service<HttpClient>().Send(
      {.url = url, .timeout = kTimeOutSeconds},
      {std::move(owner), [file](const HttpResponse& response) { Store(response, file); }});
}
