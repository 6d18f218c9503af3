/*
 * Checks loading through ResourcesManager by counting the references that stay on each bundle
 * after loads, failures, cancellations and unloads. The fixture packages two templates that depend
 * on one atlas, so a reference leaked or dropped once too often shows up on the atlas as well.
 * Asynchronous loads move forward in Step and Settle and deliver to an owner, which may be gone by
 * then. Path naming, the priority queue and the loader of loose files are tested without that
 * fixture.
 */
#include "assets/loading/resources_manager.h"

#include <gmock/gmock.h>

#include "assets/asset_resource_manager.h"
#include "assets/loading/asset_bundle_load_utility.h"
#include "assets/loading/asset_data_base_loader.h"
#include "assets/loading/text_asset.h"
#include "config/game_config.h"
#include "engine/graphics/image.h"
#include "engine/storage/files.h"
#include "engine/template/atlas.h"
#include "engine/template/template.h"
#include "tests/assets/bundle_fixture.h"
#include "tests/support/log_check.h"

namespace {

using testing::ElementsAre;

ResourcesManager& Resources() { return ResourcesManager::Instance(); }

class Loading : public BundleFixture {
 protected:
  Loading() {
    PackageAtlas("item", {"Potion"});
    Package("ui/cell.xml", R"(<Image name="Cell" sprite="Item/Potion"/>)", {"item"});
    Package("ui/row.xml", R"(<Image name="Row" sprite="Item/Potion"/>)", {"item"});
  }

  static std::shared_ptr<Template> Load(std::string_view name) {
    return Resources().LoadSceneObject(ResourcePath::GetUITemplatePath(name));
  }

  // Appends each answer to answers_, a failed load adding an empty asset, and returns the id that
  // CancelAsyncLoadProcessor takes. Once the owner has ended, nothing is appended.
  int LoadLater(std::string_view name, Owner owner) {
    return Resources().AsyncLoadResource(
        ResourcePath::GetUITemplatePath(name), kTemplateExtension, AssetClass::Template,
        LoadPriority::eNormal, std::string(name),
        {owner, [this](const std::string&, const Asset& asset) { answers_.push_back(asset); }});
  }

  std::vector<Asset> answers_;
};

// Sends good and bad results to the same action, so that a test can react to whichever comes
// first.
class Waiter final : public IAsyncObject {
 public:
  Action on_result;

 private:
  void updateForItem(const PendingAsset&) override { on_result(); }
  void updateForBadResource(const PendingAsset&) override { on_result(); }
};

TEST(AssetNames, FollowThePath) {
  using Names = AssetBundleLoadUtility;
  // A path that begins with "assets/" is kept, any other is put under "assets/resources/". Spaces
  // survive in the asset name but become underscores in the bundle name.
  EXPECT_EQ(Names::RelativeFileToAssetName("assets/ui/a b", ".OGG"), "assets/ui/a b.ogg");
  EXPECT_EQ(Names::ResourcesRelativeFileToAssetBundleName("assets/ui/a b"), "assets/ui/a_b.bundle");
  EXPECT_EQ(Names::RelativeFileToAssetName("ui/a", ".xml"), "assets/resources/ui/a.xml");
  EXPECT_EQ(Names::ResourcesRelativeFileToAssetBundleName("ui/A"), "assets/resources/ui/a.bundle");
  EXPECT_EQ(Names::RelativeFileToAssetBundleName("UI/a b.png"), "ui/a_b.bundle");
  // A leading dot does not start an extension, so the whole name is kept and ".bundle" is added.
  EXPECT_EQ(Names::RelativeFileToAssetBundleName(".hidden"), ".hidden.bundle");
  // Only ASCII capitals are lowered in a path.
  EXPECT_EQ(Names::RelativeFileToAssetBundleName("UI/Äpfel"), "ui/Äpfel.bundle");
  EXPECT_EQ(SpritePath::Parse("ÄPFEL/Icon").atlas, "Äpfel");
}

TEST(LoadQueue, StartsByPriorityWithinTheLimit) {
  std::string started;
  std::string may_finish;
  AsyncLoaderUpdater<AsyncLoadResult> queue;
  queue.maxLoadingCnt = 2;
  queue.doLoad = {Owner::Forever(), [&](AsyncLoadResult& load) {
                    started += load.m_relativeFile;
                    return true;
                  }};
  queue.updateLoadRet = {Owner::Forever(), [&](AsyncLoadResult& load) {
                           return may_finish.find(load.m_relativeFile) != std::string::npos;
                         }};
  using enum LoadPriority;
  // Inserted as l, a, h, b, the loads must start as h, a, b: by priority first, and in order of
  // insertion where priorities are equal.
  for (const auto& [name, priority] :
       {std::pair("l", eLow), {"a", eNormal}, {"h", eHigh}, {"b", eNormal}}) {
    const auto load = std::make_shared<AsyncLoadResult>();
    load->m_relativeFile = name;
    load->m_loadPriority = priority;
    queue.insertWait(load);
  }

  may_finish = "h";
  // Fills both places with h and a, and h finishes within the same update. Its place goes to b in
  // the next one; a and b then occupy both, so l is still waiting after the third.
  queue.OnUpdate();
  EXPECT_EQ(started, "ha");
  EXPECT_FALSE(queue.GetLoadingLoadInfo("h"));
  queue.OnUpdate();
  queue.OnUpdate();
  EXPECT_EQ(started, "hab");
}

TEST_F(Loading, ABundleClosesWithItsLastHolderButWhatIsShownLivesOn) {
  const auto cell = Load("Cell");
  const auto row = Load("Row");
  // The path ignores case, so this joins the cell already loaded. The cell then has 2 references,
  // and the atlas 3: two through the cell and one through the row.
  LoadLater("CELL", this);
  Settle();
  ASSERT_THAT(answers_, ElementsAre(Asset(cell)));
  EXPECT_EQ(References("ui/cell"), 2);
  EXPECT_EQ(References("atlas/item"), 3);

  const Ref<Node> shown = cell->Instantiate();
  // One unload more than there are references. The extra one must not take away the hold that the
  // row has on the atlas.
  for (int i = 0; i < 3; ++i) Resources().UnLoadResource(cell);
  EXPECT_EQ(References("ui/cell"), 0);
  EXPECT_EQ(References("atlas/item"), 1);
  Resources().UnLoadResource(row);
  EXPECT_EQ(OpenBundles(), 0);
  // The node on screen keeps its sprite's pixels although no bundle is open any more.
  EXPECT_EQ(shown->Get<Image>()->GetSprite()->texture->Pixels().Width(), 2);
}

TEST_F(Loading, ALoadThatNobodyReceivesLeavesNothingOpen) {
  // Zero frames abandons the loads while they still wait, one frame after they have had a chance
  // to start.
  for (int frames = 0; frames < 2; ++frames) {
    Scope window;
    auto waiter = std::make_unique<Waiter>();
    waiter->WaitforResource(Resources().AsyncLoadSceneObject(
        ResourcePath::GetUITemplatePath("Cell"), LoadPriority::eHigh));
    const int id = LoadLater("Cell", this);
    LoadLater("Row", window);
    Step(frames);

    // Three ways to lose a receiver follow: cancelling by id, ending the owning scope and
    // destroying the waiter. Cancelling an id a second time does nothing.
    Resources().CancelAsyncLoadProcessor(id);
    Resources().CancelAsyncLoadProcessor(id);
    window.End();
    waiter.reset();
    Settle();
    EXPECT_TRUE(answers_.empty());
    EXPECT_EQ(OpenBundles(), 0) << "after " << frames << " frames";
  }
}

TEST_F(Loading, ACallbackMayCancelALoadThatFinishedWithIt) {
  int second = 0;
  Resources().AsyncLoadResource(ResourcePath::GetUITemplatePath("Row"), kTemplateExtension,
                                AssetClass::Template, {}, LoadPriority::eLow,
                                {this, [&] { Resources().CancelAsyncLoadProcessor(second); }});
  second = LoadLater("Cell", this);
  Settle();
  EXPECT_EQ(second, 2);
  EXPECT_TRUE(answers_.empty());
  EXPECT_EQ(References("ui/cell"), 0);
  EXPECT_EQ(References("ui/row"), 1);
}

TEST_F(Loading, AWaiterMayDestroyItselfOnItsFirstResult) {
  auto waiter = std::make_unique<Waiter>();
  // Destroys the waiter, and with it this very action, while the action is running. The other two
  // results then have no receiver and must be released.
  waiter->on_result = {this, [&] { waiter.reset(); }};
  for (const char* name : {"Cell", "Absent", "Row"}) {
    waiter->WaitforResource(Resources().AsyncLoadSceneObject(ResourcePath::GetUITemplatePath(name),
                                                             LoadPriority::eNormal));
  }
  Settle();
  EXPECT_FALSE(waiter);
  EXPECT_EQ(OpenBundles(), 0);
}

TEST_F(Loading, AFailedLoadAnswersOnceAndLeavesNothingOpen) {
  // Names the atlas as a dependency, so a template that fails to parse has to release the atlas
  // too.
  Package("ui/broken.xml", "<Image", {"item"});
  Download("ui/empty", PackBundle({{"other", ""}}));
  Download("ui/torn", "not a zip");
  AllowErrors();
  ExpectError("async load resources failed assets/gameassets/ui/absent");
  // Each name fails at a different point: no bundle, unreadable XML, a bundle without the asset, a
  // file that is no archive, and a path that climbs out of the template folder towards a cell that
  // exists.
  for (const char* name : {"Absent", "Broken", "Empty", "Torn", "../UI/Cell"}) {
    answers_.clear();
    EXPECT_FALSE(Load(name)) << name;
    LoadLater(name, this);
    Settle();
    EXPECT_THAT(answers_, ElementsAre(Asset())) << name;
    EXPECT_EQ(OpenBundles(), 0) << name;
  }
  // Without an atlas name the caller still gets a handle, already in the invalid state, instead of
  // a null pointer.
  ExpectError("async load sprite by null atlas");
  EXPECT_EQ(Resources().AsyncLoadSprite("a", ".png", "", LoadPriority::eLow)->m_state,
            LoadState::e_invalid);
}

TEST_F(Loading, ASynchronousLoadOvertakesAnAsynchronousOne) {
  LoadLater("Cell", this);
  Step();
  const auto cell = Load("Cell");
  ASSERT_TRUE(cell);
  // Gives back just the reference of the synchronous load. The asynchronous one still delivers the
  // same object and holds the remaining reference.
  Resources().UnLoadResource(cell);
  Settle();
  EXPECT_THAT(answers_, ElementsAre(Asset(cell)));
  EXPECT_EQ(References("ui/cell"), 1);
}

TEST_F(Loading, AnUpdateShowsEvenWhileTheOldAtlasIsInUse) {
  const auto old_row = Load("Row");
  Download("atlas/item", AtlasBundle({"Elixir"}));
  Download("ui/cell", PackBundle({{"assets/gameassets/ui/cell.xml",
                                   R"(<Image name="Cell" sprite="Item/Elixir"/>)"}}));
  Resources().ReloadManifest();

  // The old atlas is still open for old_row and has no Elixir, so the sprite can only come from
  // the downloaded one. After the old row is unloaded, the reference left is the new cell's.
  EXPECT_EQ(InstantiateUI("Cell")->Get<Image>()->GetSprite()->name, "Elixir");
  Resources().UnLoadResource(old_row);
  EXPECT_EQ(References("atlas/item"), 1);
}

TEST_F(Loading, TheSweepTakesATickAndSparesWhatIsHeld) {
  const auto held = Load("Cell");
  // Loaded twice with both results dropped: the count is 2, but nobody holds the template, so the
  // sweep takes it all the same.
  Load("Row");
  Load("Row");
  LoadLater("Cell", this);
  Resources().UnloadUnusedAssets();
  // The sweep uses up this step, so the answer to LoadLater does not come until the next one.
  Step();
  EXPECT_TRUE(answers_.empty());
  EXPECT_EQ(References("ui/row"), 0);
  Step();
  EXPECT_THAT(answers_, ElementsAre(Asset(held)));
}

TEST_F(Loading, SpritesAndMaterialsDecode) {
  Package("materials/glow.mat", "Particles/Additive\n_Rate = 1.5\n_Tint = #f00\n");
  const auto glow = Resources().LoadMaterial("Assets/GameAssets/Materials/Glow");
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->GetShader().name, kAdditiveShader);
  EXPECT_EQ(glow->GetFloat("_Rate"), 1.5F);
  EXPECT_EQ(glow->GetColor("_Tint"), kRed);

  // The sprite is looked up in the atlas by the last part of the path, "Potion".
  const auto potion = Resources().LoadSprite("Icons/Potion", ".png", "Item");
  ASSERT_TRUE(potion);
  EXPECT_EQ(potion->name, "Potion");
}

TEST_F(Loading, CallbacksForOneTemplateHoldOneReferenceEach) {
  struct Cell : Object {
    void OnLoaded() { ++answers; }
    int answers = 0;
  } twice, once;
  Scope closed;
  const std::string path = ResourcePath::GetUITemplatePath("Cell");
  AssetResourceManager::AsyncLoadTemplate(path, {closed, [] { FAIL(); }});
  // The same object and method registered twice are merged into one callback. That leaves two
  // receivers and therefore 2 references; the closed scope adds none.
  for (Cell* cell : {&twice, &twice, &once}) {
    AssetResourceManager::AsyncLoadTemplate(path, {cell, &Cell::OnLoaded});
  }
  closed.End();
  Settle();
  EXPECT_EQ(twice.answers, 1);
  EXPECT_EQ(once.answers, 1);
  EXPECT_EQ(References("ui/cell"), 2);
}

TEST(EditorLoader, ReadsLooseFilesAndPrefersTheirVariants) {
  Resources().Init(LoadAssetMode::Editor, "", "", 30);
  const auto read = [](const std::string& name) {
    const auto text = Resources().LoadResource<TextAsset>("Assets/GameAssets/" + name, ".txt");
    return text ? text->bytes : "nothing";
  };
  EXPECT_EQ(read("a"), "nothing");

  const TempDir source;
  // Each file contains its own path, so the text read tells which variant was chosen: "hd" before
  // "add", and either before the plain file.
  for (const char* file : {"gameassets/a", "gameassets/b", "gameassets/c", "gameassets_add/hd/c",
                           "gameassets_add/add/0/c", "gameassets_add/add/1/b"}) {
    WriteFileAtomically(source / "assets" / (std::string(file) + ".txt"), file);
  }
  // The cast to a reference throws if the mode did not produce this loader.
  dynamic_cast<AssetDataBaseLoader&>(Resources().Loader()).SetSourceFolder(source.Path());
  EXPECT_EQ(read("B"), "gameassets_add/add/1/b");
  EXPECT_EQ(read("c"), "gameassets_add/hd/c");

  const PendingAsset pending = Resources().AsyncLoadResource("Assets/GameAssets/a", ".txt",
                                                             AssetClass::Text, LoadPriority::eLow);
  // While an asynchronous load of the asset is pending, a synchronous one is refused with an
  // error. One update completes the pending load, and reading works again.
  ExpectError("assets/gameassets/a is async loading");
  EXPECT_EQ(read("a"), "nothing");
  Resources().OnUpdate();
  EXPECT_EQ(pending->m_state, LoadState::e_loaded);
  EXPECT_EQ(read("a"), "gameassets/a");
}

}  // namespace
