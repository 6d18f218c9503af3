/*
 * Drives the download queue, the stall watchdog, the single fetch and the picture cache against a
 * local HTTP server. Replies scripted for a path are used up first and the fixture's routes answer
 * after them, so a test can make early tries fail and let a later one through. A test starts a
 * transfer, has PlayUntil wait for its result, and then compares the stored bytes, the task state
 * or the number of calls.
 */
#include "assets/download/download.h"

#include "assets/download/data_folder.h"
#include "assets/download/down_loader.h"
#include "assets/download/download_cache_file_manager.h"
#include "assets/download/download_manager.h"
#include "config/tables/conf_constants.h"
#include "engine/backend/picture_file.h"
#include "engine/base/clock.h"
#include "engine/graphics/texture.h"
#include "tests/assets/update_fixture.h"
#include "tests/support/sample_tables.h"

namespace {

using sandbox::HttpCall;
using sandbox::HttpFault;
using sandbox::HttpReply;

class Downloads : public UpdateFixture {
 protected:
  Downloads() {
    server.AddRoute("/file", [](const HttpCall&) { return HttpReply{200, "content"}; });
    // "/picture/7/icon.png" is seven pixels wide.
    server.AddRoute("/picture/", [](const HttpCall& call) {
      // The width is the one digit at index 9, just after "/picture/": '7' - '0' is 7. A two-digit
      // width would be cut to its first digit.
      return HttpReply{200, EncodePng(Bitmap(call.path.at(9) - '0', 1))};
    });
    Launch();
  }

  std::string Picture(int width) const {
    return server.Origin() + "/picture/" + std::to_string(width) + "/icon.png";
  }
  // The widths of the pictures, 0 for one that has no asset.
  std::vector<int> Ready(const std::vector<std::string>& urls) {
    auto& cache = DownloadCacheFileManager::Instance();
    bool ready = false;
    // The types run parallel to the urls, so both vectors need the same length. The callback
    // writes to a local, which is why the wait below must outlast it.
    cache.ReadyAssets(urls, std::vector(urls.size(), CacheAssetType::Texture2D),
                      {owner, [&] { ready = true; }});
    PlayUntil([&] { return ready; });
    std::vector<int> widths;
    for (const std::string& url : urls) {
      const auto texture = cache.GetCacheAsset<Texture>(url);
      widths.push_back(texture ? texture->Width() : 0);
    }
    return widths;
  }

  // These initializers run before the constructor body, so they rely on the base class having set
  // up the server's origin and the package folder already.
  const std::string url = server.Origin() + "/file";
  const std::string saved = package / "saved/file";
  Scope owner;
};

TEST_F(Downloads, TheQueueTriesAsOftenAsConfiguredAndAFailureKeepsTheOldFile) {
  SetRows<ConfConstants>("sn,value\nSingle_Download_Overtime,5\nSingle_Download_retrytime,2");
  WriteFileAtomically(saved, "old");
  // Two tries are configured and the first task spends both on these replies. The second task then
  // reaches the route, which makes 2 + 1 = 3 calls.
  server.Script("/file", HttpReply{404, "error page"});
  server.Script("/file", HttpFault::Cut);
  const auto failing = DownloadManager::Instance().Download(url, saved);
  const auto next = DownloadManager::Instance().Download(url, saved);
  PlayUntil([&] { return failing->IsDone(); });
  EXPECT_EQ(failing->state, DownloadState::Fail);
  EXPECT_EQ(ReadFile(saved), "old");

  PlayUntil([&] { return next->IsDone(); });
  EXPECT_EQ(ReadFile(saved), "content");
  EXPECT_EQ(server.Calls().size(), 3U);
}

TEST_F(Downloads, AFileThatCannotBeWrittenFails) {
  // The parent of the target is a plain file, so no folder can be made there for "below".
  WriteFileAtomically(saved, "not a folder");
  ExpectError("savetofile");
  const auto task = DownloadManager::Instance().Download(url, saved + "/below");
  PlayUntil([&] { return task->IsDone(); });
  EXPECT_EQ(task->state, DownloadState::Fail);
}

TEST_F(Downloads, TheWatchdogRestartsAStalledTransfer) {
  // This body and "content" are both 7 bytes long, so the probed length also fits what the
  // restarted transfer receives.
  server.Script("/file", HttpReply{200, "7 bytes"});  // The length probe.
  server.Script("/file", HttpFault::Stall);
  const auto task = std::make_shared<DownloadTask>(url, saved);
  DownLoader loader;
  loader.Load(task);
  // The partial file shows that the transfer itself has begun; moving the clock earlier would not
  // test a stall in mid-transfer.
  PlayUntil([&] { return FileExists(saved + ".part"); });
  ExpectError("download  TimeOut");
  Clock::Advance(6);
  loader.OnUpdate();
  EXPECT_EQ(task->state, DownloadState::Retry);

  // The update before this one only marked the task for a retry; this one starts it again, and
  // with the scripts used up the route answers.
  loader.OnUpdate();
  PlayUntil([&] { return task->IsDone(); });
  EXPECT_EQ(ReadFile(saved), "content");
}

TEST_F(Downloads, DownFileReadsFilesAndGivesNoBytesForAnUnreachableHost) {
  const auto fetch = [&](const std::string& address) {
    // The optional tells a callback with empty bytes, the result for an unreachable host, from no
    // callback yet.
    std::optional<std::string> bytes;
    Download::Instance().DownFile(address, {owner, [&](const std::string& got) { bytes = got; }});
    PlayUntil([&] { return bytes.has_value(); });
    return *bytes;
  };
  WriteFileAtomically(saved, "local");
  EXPECT_EQ(fetch("file://" + saved), "local");
  EXPECT_EQ(fetch(url), "content");
  server.Suspend();
  EXPECT_EQ(fetch(url), "");
}

TEST_F(Downloads, TheCacheKeepsEqualFileNamesApartAcrossARestart) {
  EXPECT_TRUE(Ready({}).empty());
  EXPECT_EQ(Ready({Picture(2), Picture(3)}), (std::vector{2, 3}));
  // The list has to be on disk before the relaunch, or the new run could not find the pictures
  // stored by this one.
  PlayUntil([] {
    return AppPersistentDataPathFileHelper::ExistsFile("DownloadFileFromServer/CacheFileList.txt");
  });

  Launch();
  server.Script("/picture", HttpFault::Stall, 2);  // Only the stored files can answer.
  EXPECT_EQ(Ready({Picture(2), Picture(3)}), (std::vector{2, 3}));
  EXPECT_EQ(server.Calls().size(), 2U);
}

TEST_F(Downloads, TheCacheGivesUpAfterThreeTriesAndStaysInItsFolder) {
  server.Script("/picture", HttpReply{500}, 3);
  // The first ask uses up the three failures. The second must not reach the server, where the
  // route would now give it width 2 and raise the count to 4.
  for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(Ready({Picture(2)}), std::vector{0});
  EXPECT_EQ(server.Calls().size(), 3U);

  // Taken as plain file names, the first would lead out of the cache folder and the second would
  // be the cache's own list.
  EXPECT_EQ(Ready({Picture(4) + "/..", Picture(5) + "/CacheFileList.txt"}), (std::vector{4, 5}));
  EXPECT_FALSE(
      AppPersistentDataPathFileHelper::ExistsFile("DownloadFileFromServer/CacheFileList.txt"));
}

}  // namespace
