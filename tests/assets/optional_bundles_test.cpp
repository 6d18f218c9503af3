/*
 * Runs optional bundles from the published list to the loaded note, with a local server standing
 * in for the update service. The fixture publishes a list and starts the app, and the tests then
 * ask for notes directly, through the resource loader, by background download or from a loading
 * screen. Counting the server's calls shows which bundles were really fetched and which were
 * shared or already stored.
 */
#include <fmt/core.h>

#include "assets/loading/resources_manager.h"
#include "assets/loading/text_asset.h"
#include "assets/startup/progress_item_loaders.h"
#include "assets/update/remote_resources_manager.h"
#include "config/global_constants.h"
#include "engine/http/http_client.h"
#include "engine/storage/bundle.h"
#include "engine/storage/md5.h"
#include "tests/assets/update_fixture.h"

namespace {

// The optional notes "x" and "y" each have a bundle, and both need the bundle "shared".
class OptionalBundles : public UpdateFixture {
 protected:
  // The list has to be published before the start, because the update at launch is what fetches
  // it.
  OptionalBundles() {
    Publish("first");
    Start();
  }

  void Publish(const std::string& text) {
    const std::string folder = "assets/gameassets_add/";
    // The shared bundle does not depend on the text, so its digest stays the same from one publish
    // to the next, while those of x and y change.
    std::map<std::string, std::string> bundles = {{folder + "shared.bundle", PackBundle({})}};
    std::string list = "<r><ADD><g0>";
    for (const std::string note : {"x", "y"}) {
      bundles[folder + note + ".bundle"] = PackBundle({{folder + note + ".bytes", text}});
      // The third dependency is the bundle of note "a", which gets no digest below and is not
      // published here. A first use of x therefore fetches two bundles, not three.
      list += fmt::format(R"(<a relativeFile="{0}.bytes" remoteFile="{1}{2}.bytes">
                               <d ab="{1}{2}.bundle"/><d ab="{1}shared.bundle"/><d ab="{3}"/></a>)",
                          Path(note), folder, note, NoteBundleName("a"));
    }
    list += "</g0></ADD><fileToMd5>";
    for (const auto& [name, bytes] : bundles) {
      list += fmt::format(R"(<f file="{}" md5="{}"/>)", name, Md5Hex(bytes));
    }
    service->PublishOptional(list + "</fileToMd5></r>", bundles);
  }

  void Start() {
    LaunchAndUpdate();
    // Waits until no request is running, so that calls and faults scripted by a test do not mix
    // with those of the start.
    PlayUntil([] { return !Service<HttpClient>().Busy(); });
  }

  static std::string Path(const std::string& note) { return "assets/gameassets/exceldata/" + note; }
  static RemoteResourcesManager& Remote() { return RemoteResourcesManager::Instance(); }
  static RemoteResourcesManager::RequestPtr Ask(const std::string& note) {
    return Remote().DownLoadFile(Path(note), ".bytes", AssetClass::Text);
  }
  static std::string LoadAsync(const std::string& note) {
    Scope waiting;
    std::optional<std::string> text;
    ResourcesManager::Instance().AsyncLoadResource(
        Path(note), ".bytes", AssetClass::Text, LoadPriority::eNormal, note,
        {waiting, [&](const std::string&, const Asset& asset) {
           // A failed load gives a text as well, so the wait below ends either way.
           text = asset ? asset.As<TextAsset>()->bytes : "missing";
         }});
    PlayUntil([&] { return text.has_value(); });
    return *text;
  }
};

TEST_F(OptionalBundles, ABundleArrivesOnFirstUseAndStaysUntilItIsOutdated) {
  EXPECT_TRUE(server.Calls(".bundle").empty());
  EXPECT_EQ(LoadAsync("x"), "first");
  // These are x and the shared bundle; y has not been asked for.
  EXPECT_EQ(server.Calls(".bundle").size(), 2U);

  Start();
  EXPECT_EQ(Note("x"), "first");
  EXPECT_TRUE(server.Calls("/client/upd").empty());

  Publish("second");
  Start();
  EXPECT_EQ(LoadAsync("x"), "second");
  // The new list changes the digest of x but not that of the shared bundle, so one download is
  // enough.
  EXPECT_EQ(server.Calls(".bundle").size(), 1U);
}

TEST_F(OptionalBundles, RequestsShareTheirDownloads) {
  const auto x = Ask("x");
  const auto y = Ask("y");
  // Asking again while the download runs gives back the same request.
  EXPECT_EQ(Ask("x"), x);
  PlayUntil([&] { return x->isDone() && y->isDone(); });
  EXPECT_EQ(x->m_state, DownloadState::Succeed);
  // x, y and one shared bundle: the second request joins the transfer of the first instead of
  // adding a fourth.
  EXPECT_EQ(server.Calls(".bundle").size(), 3U);

  // Nothing is left to fetch, so this overload returns null, while the one that takes an event
  // returns a request that has already succeeded.
  EXPECT_EQ(Ask("x"), nullptr);
  EXPECT_EQ(
      Remote()
          .DownLoadFile(Path("x"), Path("x") + ".bytes", AssetClass::Text, AssetLoadedEvents::none)
          ->m_state,
      DownloadState::Succeed);
}

TEST_F(OptionalBundles, ADigestThatNeverMatchesFailsAfterFourDownloads) {
  server.Script("shared", sandbox::HttpFault::Corrupt, 4);
  ExpectError("over max retry times");
  const auto request = Ask("x");
  // The bundle of x itself arrives intact. The request fails all the same, because the shared
  // bundle it needs does not.
  PlayUntil([] { return Remote().SingleRemoteAbFileIsInLocal("assets/gameassets_add/x.bundle"); });
  EXPECT_EQ(request->m_state, DownloadState::Fail);
  EXPECT_EQ(server.Calls("shared").size(), 4U);
  // The four corrupt replies are used up, so a new load can fetch the shared bundle and succeed.
  EXPECT_EQ(LoadAsync("x"), "first");
}

TEST_F(OptionalBundles, AnUnreadableListLeavesTheStoredOneAndItsVersion) {
  Publish("second");
  // The reply breaks off in the middle, so it cannot be parsed.
  server.Script("filelist_add", sandbox::HttpReply{200, "<r><ADD>"});
  ExpectError("Unreadable list of optional bundles");
  Start();
  EXPECT_EQ(GlobalConstants::Instance().FileListVersion, 2);
  // That x is still listed for download shows that the stored list remains in use.
  EXPECT_TRUE(Remote().NeedDownLoad(Path("x") + ".bytes"));
}

TEST_F(OptionalBundles, TheBackgroundDownloadSurvivesAnotherVersionCheck) {
  server.Script("shared", sandbox::HttpFault::Stall);
  Remote().enableAutoDownLoad = true;
  PlayUntil([&] { return !server.Calls("shared").empty(); });
  // Clears the data while the shared bundle hangs in mid-transfer. The scripts are removed next so
  // that later tries can succeed.
  Remote().ClearData();
  server.ClearScripts();
  PlayUntil([] { return !Service<HttpClient>().Busy(); });
  Step();

  // Nothing sets enableAutoDownLoad again, so the bundles arrive only if the version check resumes
  // the background download.
  CheckVersion();
  PlayUntil([] { return !Remote().NeedDownLoad(Path("y") + ".bytes"); });
  EXPECT_FALSE(Remote().NeedDownLoad(Path("x") + ".bytes"));
  EXPECT_EQ(server.Calls(".bundle").size(), 3U);
}

TEST_F(OptionalBundles, ALoadingScreenCountsThoseItWaitsFor) {
  using Counts = std::vector<std::pair<int, int>>;
  Scope screen;
  Counts counts;
  const auto loader = std::make_shared<ProgressItem_LoadAssetsAsync>(
      std::vector<NeedLoadAssetsItem>{{AssetType::ExcelDataBytesFile, {"a", "X"}},
                                      {AssetType::ExcelDataBytesFile, {"X", "y"}}},
      DownloadProgressCallback{screen, [&](int done, int all) { counts.emplace_back(done, all); }});
  loader->Start(/*autoDispose=*/false);
  PlayUntil([&] { return loader->Status() == ProgressItemStatus::Finished; });
  // "X" appears in both groups but counts once, and it matches the note "x" in spite of its case.
  // "a" is not optional and is not waited for, which leaves x and y as the two.
  EXPECT_EQ(counts, (Counts{{0, 2}, {1, 2}, {2, 2}}));
  EXPECT_TRUE(loader->failedFileNames.empty());
}

}  // namespace
