/*
 * These tests check how loaded assets and icons are shared, counted and given back. Assets are
 * packaged into small bundles on disk, loaded at once or asynchronously through the managers, and
 * then judged by the reference counts of their bundles. An asynchronous load answers only once
 * frames have been stepped, so those tests call Settle before they look. The download record and
 * the fetched JSON files are checked through the files in the data folder.
 */
#include <gmock/gmock.h>

#include "assets/asset_resource_manager.h"
#include "assets/download/data_folder.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/items/asset_item_managers.h"
#include "assets/items/asset_load_type_manager.h"
#include "assets/items/asset_manager.h"
#include "assets/items/json_files.h"
#include "assets/pools/pool_instantiater.h"
#include "assets/record_unload_assets_table.h"
#include "engine/graphics/image.h"
#include "tests/assets/bundle_fixture.h"
#include "tests/support/log_check.h"

namespace {

using testing::ElementsAre;

auto& Skeletons() { return AssetItemManager_Skeleton::Instance(); }

class AssetItems : public BundleFixture {
 protected:
  AssetItems() {
    Package("skeleton/knight.xml", R"(<Node name="Knight"/>)");
    Package("skeleton/mage.xml", R"(<Node name="Mage"/>)");
    Package("ui/cell.xml", R"(<Node name="Cell"/>)");
  }
};

// Stands in for a view that waits for assets. It notes the name of each answer, or "none" for a
// failed load, so the tests can check who was answered and in which order.
struct Card : Object {
  void OnLoaded(const LoadAssetItem& item) { answers.push_back(item.Obj ? item.FileName : "none"); }
  LoadAssetCallback Callback() { return {this, &Card::OnLoaded}; }

  std::vector<std::string> answers;
};

TEST_F(AssetItems, ShareOneEntryInAnyLetterCase) {
  const auto knight = Skeletons().GetAssetItem("Knight");
  Card card;
  // The entry is already loaded, so the callback runs within the call and -1 says that no load was
  // started. The caller still gets a reference of its own, making two.
  EXPECT_EQ(Skeletons().LoadOneAssetItemAsync("KNIGHT", card.Callback()), -1);
  EXPECT_THAT(card.answers, ElementsAre("KNIGHT"));

  // Gives back one of the two references, so the bundle stays. The next release is the last and
  // closes it.
  Skeletons().UnloadAsset("knight");
  EXPECT_EQ(References("skeleton/knight"), 1);
  Skeletons().UnloadAsset(knight);
  EXPECT_FALSE(Skeletons().HasAssetItem("Knight"));
  EXPECT_EQ(OpenBundles(), 0);
}

TEST_F(AssetItems, OverlappingLoadsAnswerThoseWhoStillWaitAndCountOnce) {
  Card first, withdrawn, cancelled, last;
  Skeletons().LoadOneAssetItemAsync("Knight", first.Callback());
  Skeletons().LoadOneAssetItemAsync("Knight", withdrawn.Callback());
  const int id = Skeletons().LoadOneAssetItemAsync("Knight", cancelled.Callback());
  Skeletons().LoadOneAssetItemAsync("Knight", last.Callback());
  // No Dragon was packaged, so this load fails. Its answer comes before Knight's, which is why
  // "none" stands first in last.answers.
  Skeletons().LoadOneAssetItemAsync("Dragon", last.Callback());
  // One request is withdrawn by its callback and one by its id, and neither may disturb the others
  // waiting for the same asset.
  Skeletons().CancelAsyncLoad("Knight", withdrawn.Callback());
  ResourcesManager::Instance().CancelAsyncLoadProcessor(id);
  ExpectError("async load resources failed");
  Settle();

  EXPECT_THAT(first.answers, ElementsAre("Knight"));
  EXPECT_THAT(last.answers, ElementsAre("none", "Knight"));
  EXPECT_TRUE(withdrawn.answers.empty());
  EXPECT_TRUE(cancelled.answers.empty());
  EXPECT_EQ(References("skeleton/knight"), 1);
}

TEST_F(AssetItems, TheStrategyReleaseKeepsWhatIsHeld) {
  AssetManager& assets = AssetManager::Instance();
  assets.LoadAssetItems(AssetType::Skeleton, {"Mage"});
  // Mage is already loaded and the second Knight repeats the first, so only one name is left to
  // load.
  EXPECT_THAT(assets.LoadAssetItemsAsync(AssetType::Skeleton, {"Knight", "Mage", "Knight"}, {}),
              ElementsAre("Knight"));
  Settle();
  ASSERT_TRUE(Skeletons().HasAssetItem("Knight"));

  assets.StrategyRelease(true);
  Step();
  EXPECT_FALSE(Skeletons().HasAssetItem("Knight"));
  EXPECT_EQ(References("skeleton/knight"), 0);
  EXPECT_EQ(References("skeleton/mage"), 1);
  // Mage is a skeleton, so asking for it as a texture must throw and not hand out a wrong pointer.
  EXPECT_THROW(assets.GetAssetItem<Texture>(AssetType::Skeleton, "Mage"), std::bad_cast);
}

TEST_F(AssetItems, ARecordGivesEverythingBackOnce) {
  // Made without a record, so UnloadAll can't give it back. It accounts for the one bundle and the
  // one reference left at the end.
  InstantiateUI("Cell");
  RecordUnloadAssetsTable record;
  for (int i = 0; i < 3; ++i) InstantiateUI("Cell", nullptr, &record);
  record.AddUnloadAssetItem(Skeletons().GetAssetItem("Knight"));
  const Ref<Node> body = PoolInstantiater::GetPoolSkeletonObject("Mage");
  record.AddUnloadPoolSceneObject(body);
  // The same body is recorded twice on purpose, as it must go back to the pool only once.
  record.AddUnloadPoolSceneObject(body);

  record.UnloadAll();
  record.UnloadAll();
  EXPECT_FALSE(body);
  EXPECT_EQ(OpenBundles(), 1);
  EXPECT_EQ(References("ui/cell"), 1);
}

TEST_F(AssetItems, TheDownloadRecordSurvivesARestart) {
  // The folder decides the type and the last part is the name. The two HeroPic paths differ only
  // in case, so a single "x" is stored.
  for (const char* path : {"a/exceldata/Hero.bytes", "a/HeroPic/x", "a/heropic/X"}) {
    AssetLoadTypeManager::Instance().AddAssetLoadTypeItem(path);
  }
  ExpectError("下载的资源路径错误====a/b");
  AssetLoadTypeManager::Instance().AddAssetLoadTypeItem("a/b");
  // Three parts are the right shape, but b is no known type, so this throws where the shorter path
  // only logs an error.
  EXPECT_THROW(AssetLoadTypeManager::Instance().AddAssetLoadTypeItem("a/b/c"),
               std::invalid_argument);

  EXPECT_EQ(AppPersistentDataPathFileHelper::GetLocalFile("AssetLoadTypeData.txt"),
            R"({"AssetLoadTypeItemList":[{"AssetType":1,"StringNames":["Hero.bytes"]},)"
            R"({"AssetType":3,"StringNames":["x"]}]})");
  // Drops the instance held in memory, so the next one can know the names only from the file.
  ResetService<AssetLoadTypeManager>();
  EXPECT_TRUE(
      AssetLoadTypeManager::Instance().GetIsBeAssetLoadTypeItemName(AssetType::HeroPic, "X"));
}

TEST_F(AssetItems, AFetchedRecordThatDoesNotParseIsAnError) {
  AppPersistentDataPathFileHelper::CreateLocalFile("good", "[1, 2]");
  AppPersistentDataPathFileHelper::CreateLocalFile("bad", "[1,");
  std::vector<int> numbers;
  int errors = 0;
  // "bad" breaks off inside its array and "absent" was never written. Both take the error path,
  // and the numbers from "good" stay.
  for (const char* name : {"good", "bad", "absent"}) {
    downObjectForJson<std::vector<int>>(
        "file://" + AppPersistentDataPathFileHelper::FullPath(name),
        {this, [&](const std::vector<int>& fetched) { numbers = fetched; }},
        {this, [&] { ++errors; }});
  }
  Settle();
  EXPECT_THAT(numbers, ElementsAre(1, 2));
  EXPECT_EQ(errors, 2);
}

class IconLookup : public BundleFixture {
 protected:
  IconLookup() {
    PackageAtlas("item", {"potion", "Item_common"});
    PackageAtlas("token", {"gem"});
    PackageAtlas("heroicon", {"knight", "HeroIcon_common"});
    PackageAtlas("heroiconadd", {"mage", "bard", "HeroIconAdd_common"});
    PackageAtlas("herophoto", {"HeroPhoto_common"});
  }

  static std::string Name(const std::shared_ptr<Sprite>& sprite) {
    return sprite ? sprite->name : "none";
  }
  static Ref<Image> NewImage() { return Node::Create("Icon")->Add<Image>(); }
};

TEST_F(IconLookup, FallsBackOnTheAdditionalDictionaryAndThePlaceholder) {
  using enum IconType;
  // Sprite names are case-sensitive, so "Potion" misses and gets the placeholder. A missing hero
  // icon gets the placeholder of the additional dictionary, not of the first. Token has no
  // placeholder here, so a miss gives none.
  const struct {
    IconType type;
    const char *name, *with_placeholder, *without;
  } cases[] = {
      {Item, "potion", "potion", "potion"},
      {Item, "Potion", "Item_common", "none"},
      {Token, "ore", "none", "none"},
      {Shop, "any", "none", "none"},
      {HeroIcon, "mage", "mage", "mage"},
      {HeroIcon, "ghost", "HeroIconAdd_common", "none"},
      {HeroPhoto, "ghost", "HeroPhoto_common", "none"},
      {static_cast<IconType>(303), "any", "none", "none"},
  };
  for (const auto& [type, name, with_placeholder, without] : cases) {
    EXPECT_EQ(Name(Icons().GetIconSprite(type, name)), with_placeholder) << name;
    EXPECT_EQ(Name(Icons().GetIconSprite1(type, name)), without) << name;
  }
  // Asking by dictionary name searches that dictionary alone: mage is in the additional one, so
  // the placeholder comes back. The case of the dictionary name doesn't matter.
  EXPECT_EQ(Name(Icons().GetIconSprite("HeroIcon", "mage")), "HeroIcon_common");
  EXPECT_EQ(Name(Icons().GetIconSprite("heroicon", "knight")), "knight");
}

TEST_F(IconLookup, ALateIconNeverLandsOnAReusedImage) {
  const Ref<Image> patient = NewImage(), reset = NewImage(), asked_again = NewImage(),
                   destroyed = NewImage();
  SetIcon(reset, IconType::HeroIcon, "knight");
  for (const Ref<Image>& image : {patient, reset, asked_again, destroyed}) {
    Icons().GetIconSpriteAsync(image, IconType::HeroIcon, "mage");
  }
  // Setting an icon directly must cancel the pending request, or the late mage would replace the
  // knight.
  SetIcon(reset, IconType::HeroIcon, "knight");
  // The later request wins over the earlier one for the same image.
  Icons().GetIconSpriteAsync(asked_again, "HeroIcon", "bard");
  destroyed->GetNode().Destroy();
  EXPECT_FALSE(patient->GetSprite());
  Settle();

  EXPECT_EQ(Name(patient->GetSprite()), "mage");
  EXPECT_EQ(Name(reset->GetSprite()), "knight");
  EXPECT_EQ(Name(asked_again->GetSprite()), "bard");
  Icons().GetIconSpriteAsync(IconType::HeroIcon, "ghost", {this, [] { FAIL(); }});
}

TEST_F(IconLookup, DictionariesOutliveAViewUnlessReleasedOnPurpose) {
  RecordUnloadAssetsTable record;
  Icons().GetIconSprite(IconType::Item, "potion", &record);
  record.UnloadAll();
  // The first lookup's reference on Item outlived UnloadAll. This one adds another even though the
  // name is absent, and the release below takes back just that, leaving 1. Token's two references
  // both go, leaving 0.
  Icons().GetIconSprite(IconType::Item, "absent", &record);
  for (int i = 0; i < 2; ++i) Icons().GetIconSprite("Token", "gem", &record);
  record.UnloadAllWithoutPool();
  EXPECT_EQ(References("atlas/token"), 0);
  EXPECT_EQ(Icons().Find("Item")->getReferenceCount(), 1);

  Icons().IsSpriteInDictionary(IconType::Item, "potion");
  // The forced release ignores how many references are left, so no bundle stays open.
  Icons().UnloadSpritesForce(IconType::Item);
  EXPECT_EQ(OpenBundles(), 0);
}

}  // namespace
