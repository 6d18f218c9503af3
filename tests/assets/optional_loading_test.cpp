/*
 * Loads an icon atlas that is not packaged but listed as optional, so that first use has to
 * download it from a local server. The fixture writes the list to disk, has the remote manager
 * read it and starts the download routine; the tests then reach the atlas through the icons, the
 * synchronous loader and the asynchronous loader. RunUntil drives downloads, frames and HTTP
 * together until a result is in.
 */
#include <gmock/gmock.h>

#include "assets/download/download_manager.h"
#include "assets/download/file_system.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/loading/resources_manager.h"
#include "assets/update/remote_resources_manager.h"
#include "engine/base/format.h"
#include "engine/graphics/image.h"
#include "engine/http/http_client.h"
#include "engine/storage/md5.h"
#include "sandbox/server/http/http_server.h"
#include "tests/assets/bundle_fixture.h"
#include "tests/support/log_check.h"

namespace {

constexpr char kBundle[] = "assets/gameassets_add/atlas/heroiconadd.bundle";
// Written in mixed case, while the list names the same path in lower case.
constexpr char kDictionary[] = "Assets/GameAssets/IconObjectDictionary/HeroIconAdd";

class OptionalLoading : public BundleFixture {
 protected:
  OptionalLoading() {
    PackageAtlas("heroicon", {"HeroIcon_common"});
    const std::string bytes = AtlasBundle({"mage"});
    // The route gives the atlas for any path. It holds its own copy of the bytes, since the local
    // is gone by the time a request comes.
    server_.AddRoute(
        "/", [bytes](const sandbox::HttpCall&) { return sandbox::HttpReply{.body = bytes}; });
    // The digest is taken from the very bytes that the server sends, so an undamaged download
    // matches it. The asset is asked for by relativeFile, but lies in the bundle under remoteFile.
    CFileSytem::WriteAStringFile("filelist_add.xml", Format(R"(
        <FileList>
          <ADD><g0>
            <asset relativeFile="assets/gameassets/iconobjectdictionary/heroiconadd.xml"
                   remoteFile="assets/gameassets_add/atlas/heroiconadd.xml"><a ab="{0}"/></asset>
          </g0></ADD>
          <fileToMd5><f file="{0}" md5="{1}"/></fileToMd5>
        </FileList>)",
                                                            kBundle, Md5Hex(bytes)));
    RemoteResourcesManager::Instance().ReadLocalFileList(server_.Origin() + "/");
    StartRoutine(this, RemoteResourcesManager::Instance().DownLoadWork());
  }

  static bool RunUntil(FunctionRef<bool()> done) {
    // The frame limit turns a download that never ends into a failed test: 2000 frames with a wait
    // of at most 5 milliseconds are about 10 seconds of waiting.
    for (int frame = 0; frame < 2000 && !done(); ++frame) {
      DownloadManager::Instance().Update();
      Step();
      Service<HttpClient>().Wait(std::chrono::milliseconds(5));
      Service<HttpClient>().Poll();
    }
    // Asked once more, so that a result from the last frame still counts.
    return done();
  }

  sandbox::HttpServer server_;
};

TEST_F(OptionalLoading, AnIconArrivesOnFirstUse) {
  const Ref<Image> portrait = Node::Create("Portrait")->Add<Image>();
  SetIcon(portrait, IconType::HeroIcon, "mage");
  // The packaged atlas lacks "mage", so the synchronous call shows the common icon for now.
  EXPECT_EQ(portrait->GetSprite()->name, "HeroIcon_common");

  Icons().GetIconSpriteAsync(portrait, IconType::HeroIcon, "mage");
  ASSERT_TRUE(RunUntil([&] { return portrait->GetSprite()->name == "mage"; }));
  Settle();
  EXPECT_EQ(server_.Calls(kBundle).size(), 1);
  // One reference remains for the icon on show; those taken on the way have been given back.
  EXPECT_EQ(Bundles().GetFromCache(kBundle)->RefCount, 1);
}

TEST_F(OptionalLoading, ASynchronousCallerIsToldByTheEvent) {
  ResourcesManager& resources = ResourcesManager::Instance();
  std::string announced;
  resources.AddEventListener(
      AssetLoadedEvents::e_HDHeroInfo,
      {this, [&](const std::string&, const std::string& remote, const Asset& asset, bool success) {
         // A failure also sets the text, so the wait ends and the comparison below shows it.
         announced = success && asset ? remote : "failed";
       }});
  // The synchronous call cannot wait for the download. It returns nothing and leaves the news to
  // the event.
  EXPECT_FALSE(resources.LoadResource<Atlas>(kDictionary, ".xml", AssetLoadedEvents::e_HDHeroInfo));

  ASSERT_TRUE(RunUntil([&] { return !announced.empty(); }));
  EXPECT_EQ(announced, "assets/gameassets_add/atlas/heroiconadd");
  // Announcing the asset does not keep its bundle open; the next call loads it from the stored
  // file.
  EXPECT_EQ(OpenBundles(), 0);
  EXPECT_TRUE(resources.LoadResource<Atlas>(kDictionary, ".xml"));
}

TEST_F(OptionalLoading, AFailedDownloadFailsTheLoad) {
  AllowErrors();
  // Every reply is corrupt, so no number of retries can bring the bundle in.
  server_.Script(kBundle, sandbox::HttpFault::Corrupt, sandbox::HttpServer::kAlways);
  const PendingAsset pending = ResourcesManager::Instance().AsyncLoadResource(
      kDictionary, ".xml", AssetClass::Atlas, LoadPriority::eNormal);
  // The load is already waiting for the download here, so the failure below has to travel from the
  // download to the load.
  EXPECT_EQ(pending->m_state, LoadState::e_downLoading);
  ASSERT_TRUE(RunUntil([&] { return pending->isDone(); }));
  EXPECT_EQ(pending->m_state, LoadState::e_invalid);
}

}  // namespace
