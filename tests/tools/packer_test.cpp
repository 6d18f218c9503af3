/*
 * Packs a small project from one temporary folder into another and reads the result back through
 * the engine's own readers, so that what the packer writes is checked against what the loaders
 * find. The fixture writes the sources; a test changes some of them, calls Pack and looks at the
 * faults, the file lists or the bundles. Within a test the output folder stays the same, so a
 * second Pack works on top of the first result. The last two tests stand apart: one builds an
 * atlas in memory, the other checks the templates of the app's own content.
 */
#include "tools/packer/packer.h"

#include <gmock/gmock.h>

#include "app/features.h"
#include "assets/update/file_lists.h"
#include "config/conf_fact.h"
#include "config/config_util.h"
#include "config/tables/conf_key.h"
#include "engine/audio/audio_clip.h"
#include "engine/backend/picture_file.h"
#include "engine/base/service.h"
#include "engine/storage/bundle.h"
#include "engine/storage/bundle_manifest.h"
#include "engine/storage/files.h"
#include "engine/storage/md5.h"
#include "engine/system/app_folders.h"
#include "engine/template/atlas.h"
#include "tests/support/temp_dir.h"
#include "tools/inspect/packed_content.h"
#include "tools/inspect/template_check.h"
#include "tools/packer/atlas_builder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keys are paths relative to the folder, so two output folders give equal maps only when they hold
// the same files with the same bytes. A stale file left in one shows up as an extra key.
std::map<std::string, std::string> Digests(const fs::path& folder) {
  std::map<std::string, std::string> digests;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    digests[entry.path().lexically_relative(folder)] = Md5HexOfFile(entry.path());
  }
  return digests;
}

class Packer : public testing::Test {
 protected:
  Packer() {
    Write("release.xml",
          R"(<Release version="1.2"><Optional group="3" path="UI/Late"/></Release>)");
    Write("sprites/a.xml", R"(<Sprites><Atlas name="Item" pixels="8">
        <Rect name="box" border="2" fill="#f00"/></Atlas></Sprites>)");
    Write("sounds/a.xml", R"(<Sounds><Sound name="tap"><Voice notes="C4"/></Sound></Sounds>)");
    // The row for 'no' stops before the German column, so it has no translation.
    Write("text/a.csv", "sn,English,German\nyes,Yes,Ja\nno,No\n");
    Write("tables/a/Audio.csv", "sn,fileName\n1,tap\n");
    // Shop needs both the atlas and the text above, and Late reaches the atlas only through Shop.
    // The dependency checks rest on this chain.
    Write("templates/Shop.xml", R"(<Image sprite="Item/box" key="yes"/>)");
    Write("templates/Late.xml", R"(<Include template="Shop"/>)");
    Write("../sandbox/hot/main.lua", "return 1");
  }

  void Write(const std::string& file, std::string_view text) {
    WriteFileAtomically(project_ / "content" / file, text);
  }
  PackResult Pack() { return PackContent(project_.Path(), out_.Path()); }

  TempDir project_;
  TempDir out_;
  // Must stay below out_: members are initialised in the order of their declaration, and this path
  // is built from it.
  const fs::path bundles_ = out_ / "gameassets/android/assetbundles";
};

TEST_F(Packer, TheListsAndTheManifestDescribeWhatWasPacked) {
  ASSERT_THAT(Pack().faults, IsEmpty());
  const std::string atlas = "assets/gameassets/atlas/item.bundle";
  const std::string shop = "assets/gameassets/ui/shop.bundle";
  std::vector<std::string> listed;
  for (const ListedFile& file : ReadServerList(ReadFile(bundles_ / "assets/filelist_inner.xml"))) {
    EXPECT_EQ(file.md5, Md5HexOfFile(bundles_ / file.name));
    EXPECT_EQ(file.size, std::ssize(ReadFile(bundles_ / file.name)));
    listed.push_back(file.name);
  }
  // ElementsAre also fixes the order, and the optional Late bundle must be absent from this list.
  EXPECT_THAT(listed, ElementsAre(atlas, "assets/gameassets/hot/scripts.bundle",
                                  "assets/gameassets/sound/tap.bundle", shop));
  EXPECT_THAT(
      BundleManifest::Read(*Bundle::Open(bundles_ / "assetbundles")).DirectDependencies(shop),
      ElementsAre(atlas));
  EXPECT_EQ(ReadServerList(ReadFile(out_ / "filelist_config.xml")).size(), 2U);

  const auto optional = OptionalBundleList::Read(ReadFile(bundles_ / "assets/filelist_add.xml"));
  const auto& late = optional.assets.at(0);
  EXPECT_EQ(late.relativeFile, "assets/gameassets/ui/late.xml");
  // Late's own bundle comes first, then the atlas that it needs through the included Shop. Shop's
  // bundle is not listed, so loading Late does not depend on it.
  EXPECT_THAT(late.bundles, ElementsAre("assets/gameassets_add/add/3/ui/late.bundle", atlas));
  EXPECT_TRUE(Bundle::Open(bundles_ / late.bundles[0])->Contains(late.remoteFile));
  EXPECT_EQ(optional.digests.at(0).md5, Md5HexOfFile(bundles_ / late.bundles[0]));
}

// Paths fold only their ASCII letters, as the client's loaders fold them.
TEST_F(Packer, AnOptionalPathWithAnAccentedLetterMeetsItsAssets) {
  Write("release.xml", R"(<Release version="1.2"><Optional group="3" path="UI/Äpfel"/></Release>)");
  Write("templates/Äpfel.xml", R"(<Include template="Shop"/>)");
  Write("templates/Late.xml", "<Node/>");
  ASSERT_THAT(Pack().faults, IsEmpty());
  const auto optional = OptionalBundleList::Read(ReadFile(bundles_ / "assets/filelist_add.xml"));
  ASSERT_EQ(optional.assets.size(), 1U);
  // UI becomes ui while Ä keeps its capital; folding it to ä on one side only would leave the
  // optional entry without its template.
  EXPECT_EQ(optional.assets[0].relativeFile, "assets/gameassets/ui/Äpfel.xml");
}

TEST_F(Packer, RepackingMakesOnlyWhatChangedAndEqualsPackingAfresh) {
  Pack();
  EXPECT_EQ(Pack().files_made, 0);
  Write("tables/a/Audio.csv", "sn,fileName\n2,tap\n");
  EXPECT_EQ(Pack().files_made, 2) << "the table and its list";

  // A failed pack must not spoil the next one. After the fault the template is mended, a source is
  // deleted and so is an output; the pack that follows has to drop the sound's bundle and make the
  // table again, or the digests differ from those of the fresh folder.
  Write("templates/Shop.xml", "<Broken");
  EXPECT_THAT(Pack().faults, testing::Not(IsEmpty()));
  Write("templates/Shop.xml", "<Node/>");
  fs::remove(project_ / "content/sounds/a.xml");
  fs::remove(out_ / "exceldata/Key.bytes");
  EXPECT_THAT(Pack().faults, IsEmpty());

  const TempDir fresh;
  PackContent(project_.Path(), fresh.Path());
  EXPECT_EQ(Digests(out_.Path()), Digests(fresh.Path()));
}

TEST_F(Packer, AMissingTranslationIsEnglishAndAnExactRepeatIsHarmless) {
  // The key 'no' comes a second time with the same English, which is accepted, while a different
  // English for a known key is a fault. The swapped header shows that columns are found by name.
  Write("text/b.csv", "English,sn\nNo,no\n");
  ASSERT_THAT(Pack().faults, IsEmpty());
  ConfigUtil::SetSource(TablesInFolder(out_.Path()));
  ConfFact::Load("Key");
  EXPECT_EQ(ConfKey::Get("yes")->German, "Ja");
  // No source has a Korean column, so the English stands in for it.
  EXPECT_EQ(ConfKey::Get("yes")->Korean, "Yes");
  EXPECT_EQ(ConfKey::Get("no")->German, "No");
}

TEST_F(Packer, ReadyMadeArtTakesTheSizeAndBorderOfTheRecipeItReplaces) {
  constexpr Pixel kPaint{0, 200, 0, 255};
  // Four times the 8 pixels of the recipe, and green where the recipe is red, so the colour check
  // proves that the art was used.
  Write("art/Item/box.png", EncodePng(Bitmap(32, 32, kPaint)));
  ASSERT_THAT(Pack().faults, IsEmpty());
  const auto box = PackedContent(out_.Path()).FindAtlas("Item")->Find("box");
  EXPECT_EQ(box->texture->Pixels().At(box->region.x, box->region.y), kPaint);
  EXPECT_EQ(box->NativeSize(), Vec2(8, 8));
  // The border is kept in texture pixels: if the art is packed at its full 32 pixels, the scale is
  // 8 / 32 = 0.25 and a border of 8 again shows as 2.
  EXPECT_EQ(box->border.left * box->scale, 2);
}

TEST_F(Packer, ASoundPlaysForAsLongAsItsNotesOrItsLoop) {
  // The steps start at 0, 0.2 and 0.4 s: a note, a rest and a chord. The chord sounds for 0.3 s,
  // so the sound ends at 0.7. The music's note would last 2 s, but the loop cuts it at 0.5.
  Write("sounds/a.xml", R"(<Sounds>
      <Sound name="a"><Voice notes="C4 - E4+G4" step="0.2" length="0.3"/></Sound>
      <Music name="a" loop="0.5"><Voice notes="C4" length="2"/></Music></Sounds>)");
  ASSERT_THAT(Pack().faults, IsEmpty());
  for (const auto& [folder, seconds] : {std::pair("sound", 0.7), std::pair("music", 0.5)}) {
    const std::string stem = std::string("assets/gameassets/") + folder + "/a";
    const AudioClip clip(stem, Bundle::Open(bundles_ / (stem + ".bundle"))->Read(stem + ".ogg"));
    EXPECT_NEAR(clip.Length(), seconds, 0.02);
  }
}

TEST_F(Packer, FaultsNameTheirFileAndLine) {
  const auto sprite = [](std::string layer) {
    return "<Sprites><Atlas name='Item' pixels='8'>\n" + layer + "</Atlas></Sprites>";
  };
  const std::array<std::string, 3> cases[] = {
      {"templates/X.xml", "<Node>\n<Node name='A' style='nice'/></Node>", "2: unknown style"},
      {"templates/X.xml", "<Node>\n<Node name='A' key='maybe'/></Node>", "2: unknown text key"},
      {"templates/X.xml", "<Node>\n<Node name='$who'/></Node>", "2: unknown variable"},
      {"templates/X.xml", "<Node>\n<Include template='Y'/></Node>", "2: unknown template"},
      {"templates/X.xml", "<Node>\n<Include template='X'/></Node>", "2: include cycle: X -> X"},
      {"templates/X.xml", "<Node>\n<Set path='A' x='1'/></Node>", "2: \"X\" has no child"},
      {"styles/x.xml", "<S><Style name='a'/>\n<Style name='a'/></S>",
       "2: \"a\" is already defined"},
      {"sprites/x.xml", sprite("<Rect name='BOX'/>"), "2: \"BOX\" is already defined"},
      {"sprites/x.xml", sprite("<Blob name='a'/>"), "2: unknown layer"},
      {"sprites/x.xml", sprite("<Rect name='a' fil='#f00'/>"), "2: <Rect> has no property"},
      {"sprites/x.xml", sprite("<Rect name='a' pixels='9000'/>"), "2: a side must be"},
      {"sprites/x.xml", sprite("<Path name='a' d='M 0 0 Q 1 1'/>"), "2: d="},
      {"sprites/x.xml", sprite("<Emoji name='a' glyph='ab'/>"), "2: glyph="},
      {"sprites/x.xml", sprite("<Text name='a' text='1\u202f000'/>"), "2: text="},
      {"sprites/x.xml", sprite("<Text name='a' text='10,000'/>"), "2: text="},
      {"sprites/x.xml", sprite("<Text name='a' text='10K'/>"), "2: text="},
      {"sounds/x.xml", "<S><Sound name='a'>\n<Voice notes='H4'/></Sound></S>", "2: notes="},
      {"text/x.csv", "sn,English\nyes,Aye\n", "2: sn: 'yes' is already at content/text/a.csv:2"},
      {"tables/x/Audio.csv", "#\nsn,pitch\n", "2: unknown column"},
      {"tables/x/Audio.csv", "sn,fileName\n2,a\n2,b\n", "3: sn: '2' is already at"},
      {"tables/x/Nothing.csv", "sn\n1\n", "1: no table is named 'Nothing'"},
      {"tables/x/RechargePackage.csv", "sn,priceId,showPrice\n1,5,99.99\n2,4,49.99\n3,5,49.99\n",
       "4: showPrice: tier 5 is shown as 99.99 at content/tables/x/RechargePackage.csv:2"}};
  for (const auto& [file, text, fault] : cases) {
    Write(file, text);
    // Exactly one fault is allowed, so the file is removed afterwards, or it would add its fault
    // to the next case.
    EXPECT_THAT(Pack().faults, ElementsAre(HasSubstr("content/" + file + ":" + fault)));
    fs::remove(project_ / "content" / file);
  }
}

TEST_F(Packer, AnOfferShowsOnlyWhatItsDropPays) {
  Write("tables/x/Item.csv",
        "sn,name,icon,star\n601,potion,icon_item_601,1\n605,elixir,icon_item_605,4\n");
  Write("tables/x/Hero.csv", "sn,star\n1101,1\n");
  Write("tables/x/Drops.csv",
        "sn,gemMin,gemMax,sureItem,itemNum,sureHero,sureHeroNum,item1DropID\n"
        "1,500,500,601,2\n2,100,500\n3,500,500,601,2,1101,1\n4,500,500,,,,,7\n5,1200,1200\n");
  Write("text/x.csv",
        "sn,English\npotion,Healing Draught\nelixir,Phoenix Elixir\nleader,A hero to lead them\n"
        "gems,1000 Gems\npotions,Healing Draught x3\nfine,500 Gems and a Healing Draught x2\n"
        "any,{0} Gems\nthousands,\"1,200 Gems\"\n");
  const std::string header = "sn,type,dropId,itemImage,itemDesc,itemDesc4,bgHumanId\n";
  // Read the first case as offer 10 of type 1 for drop 1: its second picture is item 605, while
  // that drop pays item 601. In the first-pay offer, type 5, the lists run side by side, so '2|1'
  // gives the counts and '1|5' the stars of its two pictures.
  const std::array<std::string, 2> cases[] = {
      {"10,1,1,icon_recharge_3|icon_item_605",
       "itemImage: 'icon_item_605' shows item 605, which drop 1 does not pay"},
      {"10,1,1,icon_chest", "itemImage: 'icon_chest' pictures nothing that a drop pays"},
      {"10,2,1,,leader",
       "itemDesc: 'leader' reads \"A hero to lead them\", and drop 1 pays no hero"},
      {"10,2,1,,gems", "itemDesc: 'gems' reads \"1000 Gems\", and drop 1 pays 500 gems"},
      {"10,2,1,,potions", "itemDesc: 'potions' reads \"Healing Draught x3\", and drop 1 pays 2 of"},
      {"10,1,2,,any", "drop 2 pays 100 to 500 gems, and its offer shows 500"},
      {"10,1,4", "drop 4 pays by item1DropID, which its offer cannot show"},
      // A starter offer's poster pictures all that it pays.
      {"10,1,1,icon_recharge_3", "drop 1 pays 2 of item 601, which no picture of its offer shows"},
      {"10,1,3,icon_recharge_3|icon_item_601", "drop 3 pays a hero, which no picture"},
      // The first-pay offer: a count and stars beside each picture, and its hero among them.
      {"10,5,3,Token/icon_resource_gem|Item/icon_item_601,500|3",
       "itemDesc: shows 3 of item 601, and drop 3 pays 2"},
      {"10,5,3,Item/icon_item_601|Shop/icon_shop_hero_bag,2|1,1|5",
       "itemDesc4: shows 5 stars, and hero 1101 has 1"},
      {"10,5,1,Item/icon_item_601,2,1,1101",
       "bgHumanId: shows hero 1101, which drop 1 does not pay"},
      // Any offer's stage figure: a hero that the drop pays.
      {"10,303,1,,,,1101", "bgHumanId: shows hero 1101, which drop 1 does not pay"}};
  for (const auto& [row, fault] : cases) {
    Write("tables/x/Sell.csv", header + row + "\n");
    EXPECT_THAT(Pack().faults, ElementsAre(HasSubstr("content/tables/x/Sell.csv:2: " + fault)))
        << row;
  }
  // Here the rules are met: the text 'fine' agrees with drop 1 in gems and count, a bgHumanId of 0
  // shows no hero, and '1,200 Gems' reads as 1200, the pay of drop 5.
  Write("tables/x/Sell.csv",
        header +
            "10,1,1,icon_recharge_3|icon_item_601,fine|any\n"
            "11,5,3,Token/icon_resource_gem|Shop/icon_shop_hero_bag,500|1,0|1,1101\n"
            "12,303,3,,,,1101\n13,303,1,,,,0\n14,2,5,,thousands\n");
  EXPECT_THAT(Pack().faults, IsEmpty());
}

TEST(AtlasBuilder, PicturesThatOverflowAPageKeepTheirOwnPixels) {
  std::vector<AtlasPicture> pictures;
  // Each picture is filled with its own number as red, so a pixel tells whose it is.
  for (const uint8_t i : {1, 2, 3, 4}) {
    pictures.push_back(
        {{std::to_string(i)}, Bitmap(i == 3 ? 600 : 9 * i, i < 3 ? 2040 : 9, {i, 0, 0, 255})});
  }
  const BundleEntries entries = BuildAtlas(pictures);
  const auto atlas =
      Atlas::Read([&](std::string_view name) { return entries.at(std::string(name)); });
  ASSERT_TRUE(entries.contains(Atlas::PageEntry(1)));
  for (const uint8_t i : {1, 2, 3, 4}) {
    const auto sprite = atlas->Find(std::to_string(i));
    const auto [x, y, width, height] = sprite->region;
    // The pixels just outside two opposite corners must still carry the picture's colour: its edge
    // is repeated around the region, so that filtering at the border does not mix in a neighbour.
    EXPECT_EQ(sprite->texture->Pixels().At(x - 1, y - 1).r, i);
    EXPECT_EQ(sprite->texture->Pixels().At(x + width, y + height).r, i);
  }
}

// The build checks only the templates that changed; this catches a component or sprite that did.
TEST(SampleContent, EveryTemplateFitsTheRegisteredComponents) {
  // The components must be registered first, since the templates are checked against them. The
  // content is the app's own, already packed, and not a temporary project.
  RegisterFeatures();
  PackedContent content(Service<AppFolders>().Content());
  std::set<std::string> passed;
  EXPECT_TRUE(CheckTemplates(content, passed));
  EXPECT_THAT(passed, testing::Not(IsEmpty()));
}

}  // namespace
