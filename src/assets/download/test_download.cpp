/*
 * Asks the download manager for one file when the node starts, keeps the shared task, and polls it
 * on later frames until it is done, then logs once and lets the task go.
 */
#include "assets/download/test_download.h"

#include "assets/download/data_folder.h"
#include "assets/download/download_manager.h"
#include "assets/download/path_manager.h"
#include "config/global_constants.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace {

constexpr int kFramesPerCheck = 30;

}  // namespace

void TestDownload::OnStart() {
  const CPathManager& paths = CPathManager::Instance();
  task_ = DownloadManager::Instance().Download(
      fmt::format("{0}{1}/{2}/{3}", GlobalConstants::GetAssetUrl(),
                  GlobalConstants::Instance().ClientVersion, paths.assetRootDir,
                  paths.assetbundlesManifest),
      AppPersistentDataPathFileHelper::FullPath("test_download"));
}

void TestDownload::OnUpdate() {
  // A task that is done on frame 61 is reported on frame 90.
  if (Clock::Frame() % kFramesPerCheck != 0 || !task_ || !task_->IsDone()) return;
  LogError("{0}", task_->state == DownloadState::Succeed ? "下载成功" : "下载失败");
  task_.reset();
}
