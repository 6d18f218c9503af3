/*
 * Builds node trees from small XML templates and compares the values, rectangles and error lines
 * with worked ones. The fixture registers the components first; Parse then turns text into a
 * template, with an atlas made in memory behind its sprite names, and Build goes on to one
 * instance. Cell gives the templates plain values and references to fill. The atlas tests need no
 * fixture and call Atlas::Read directly.
 */
#include "engine/template/template.h"

#include <gmock/gmock.h>

#include "engine/backend/picture_file.h"
#include "engine/components.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/template/atlas.h"
#include "engine/text/label.h"
#include "tests/support/log_check.h"

namespace {

class Cell final : public Component {
 public:
  enum class Mood { kCalm, kWild };

  void Describe(Fields& fields) override {
    fields("speeds", speeds);
    fields("mood", mood, {"calm", "wild"});
    fields("Caption", caption);
    fields.Optional("Stars", stars);
    fields.Optional("Owner", owner);
  }

  std::vector<int> speeds;
  Mood mood = Mood::kCalm;
  Ref<Label> caption;
  std::vector<Ref<Image>> stars;
  Ref<Node> owner;
  std::string caption_at_creation;

 private:
  // Reads through the reference without a check, so references must be bound before this hook
  // runs; the kept text lets a test prove that order.
  void OnCreate() override { caption_at_creation = caption->Text(); }
};

// Serves the index and one blank page of 64 by 64; any other entry, such as a page 1, reads as
// missing.
std::shared_ptr<Atlas> ReadAtlas(std::string index) {
  return Atlas::Read([&](std::string_view entry) -> std::optional<std::string> {
    if (entry == Atlas::kIndexEntry) return index;
    return entry == Atlas::PageEntry(0) ? std::optional(EncodePng(Bitmap(64, 64))) : std::nullopt;
  });
}

class Templates : public testing::Test {
 protected:
  Templates() {
    RegisterDrawingComponents();
    RegisterComponent<Cell>("Cell");
  }

  static std::shared_ptr<Template> Parse(std::string_view xml) {
    return Template::Parse(xml, "test.xml", [](std::string_view atlas) {
      // A sprite written "Item/Potion" asks for the atlas "item", but its own name keeps its case.
      // The sprite is 30 by 20 pixels on page 0, and the closing 2 doubles that to the 60 by 40
      // expected below.
      return atlas == "item" ? ReadAtlas("Potion 0 2 2 30 20 0 0 0 0 2") : nullptr;
    });
  }
  static Ref<Node> Build(std::string_view xml) {
    const std::shared_ptr<Template> parsed = Parse(xml);
    return parsed ? parsed->Instantiate() : nullptr;
  }
};

// Caption binds to the label nearer the root, although "deeper" comes first in the text. Stars has
// no attribute, so the children of the node with that name fill it, inactive B included. The
// unnamed Image sits on the root's own node and takes the colour written there.
TEST_F(Templates, EachCopyHasItsOwnValuesAndReferencesBeforeItsHooksRun) {
  const auto parsed = Parse(R"(
    <Cell name="Root" speeds="1, 2" mood="wild" color="#f00">
      <Image/>
      <Node name="Deep"><Label name="Caption" text="deeper"/></Node>
      <Label name="Caption" text="nearer"/>
      <Node name="Stars"><Image name="A"/><Image name="B" active="false"/></Node>
    </Cell>)");
  ASSERT_TRUE(parsed);
  for (const Ref<Node>& root : {parsed->Instantiate(), parsed->Instantiate()}) {
    const Ref<Cell> cell = root->Require<Cell>();
    EXPECT_THAT(cell->speeds, testing::ElementsAre(1, 2));
    EXPECT_EQ(cell->mood, Cell::Mood::kWild);
    EXPECT_EQ(root->Require<Image>()->Tint(), kRed);
    EXPECT_EQ(cell->caption_at_creation, "nearer");
    EXPECT_EQ(cell->stars, (std::vector{root->Child<Image>("A"), root->Child<Image>("B")}));
    EXPECT_FALSE(root->Child("B")->IsActive());
    EXPECT_FALSE(cell->owner);
  }
}

// The search goes beyond the Cell's own children: Side is its sibling, and A and B lie inside
// Side. The list keeps its written order, and ".." is the parent.
TEST_F(Templates, ANamedTargetMayLieAnywhereInTheTree) {
  const Ref<Node> root = Build(R"(
    <Node name="Root">
      <Node name="Side"><Label name="Text"/><Image name="A"/><Image name="B"/></Node>
      <Cell name="Cell" Caption="Side/Text" Stars="B, A" Owner=".."/>
    </Node>)");
  const Ref<Cell> cell = root->Child<Cell>("Cell");
  EXPECT_EQ(cell->caption, root->Child<Label>("Text"));
  EXPECT_EQ(cell->stars, (std::vector{root->Child<Image>("B"), root->Child<Image>("A")}));
  EXPECT_EQ(cell->owner, root);
}

TEST_F(Templates, AttributesPlaceANode) {
  // The parent spans -100 to 100 both ways, y upwards. Four margins run left, top, right, bottom,
  // so the left edge is -100 + 1 and the top 100 - 2. Anchor "0 0.5" is the point (-100, 0), where
  // pivot "1 0" puts the lower right corner; width 50 overrides size 10. An auto height takes the
  // sprite's 40, whatever the width.
  const std::pair<std::string, Rect> cases[] = {
      {R"(size="40 20" position="10 5")", {{-10, -5}, {30, 15}}},
      {R"(anchor="fill" margin="1 2 3 4")", {{-99, -96}, {97, 98}}},
      {R"(anchor="top right" size="20" margin="5")", {{75, 75}, {95, 95}}},
      {R"(anchor="bottom wide" height="30" margin="10 0" y="7")", {{-90, -93}, {90, -63}}},
      {R"(anchor="0 0.5" pivot="1 0" size="10" width="50")", {{-150, 0}, {-100, 10}}},
      {R"(sprite="Item/Potion")", {{-30, -20}, {30, 20}}},
      {R"(sprite="Item/Potion" size="10" height="auto")", {{-5, -20}, {5, 20}}}};
  for (const auto& [attributes, expected] : cases) {
    const auto root = Build(R"(<Node size="200"><Image name="A" )" + attributes + "/></Node>");
    EXPECT_EQ(root->Child("A")->CanvasRect(), expected) << attributes;
  }
}

TEST_F(Templates, ALayoutSizesOpenSidesAndSkipsAnchoredChildren) {
  const Ref<Node> root = Build(R"(
    <Column width="300">
      <Row name="Line" height="50"><Node name="Fixed" size="80"/><Node name="Rest" flex="1"/></Row>
      <Image name="Picture" sprite="Item/Potion"/>
      <Node name="Close" size="70" anchor="top right"/>
    </Column>)");
  FlushLayout();
  // The row's 50 and the picture's 40 make the open height 90; anchored Close adds nothing. Rest
  // gets what Fixed leaves, 300 - 80 = 220.
  EXPECT_EQ(root->Size(), Vec2(300, 90));
  EXPECT_EQ(root->Child("Picture")->Size(), Vec2(60, 40));
  EXPECT_EQ(root->Child("Rest")->Size().x, 220);
  EXPECT_EQ(root->Child("Close")->CanvasRect().max, root->CanvasRect().max);
}

TEST_F(Templates, ABrokenOneIsAnErrorLineAndLeavesNothingBehind) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<Node name="A">)", "test.xml:3: Start-end tags mismatch"},
      {R"(<Wheel name="A"/>)", "test.xml:2: unknown tag <Wheel>"},
      {R"(<Image name="A" colour="red"/>)", "test.xml:2: <Image> has no property \"colour\""},
      {R"(<Cell name="A" mood="sad"/>)", "expected calm, wild"},
      {R"(<Node name="A" size="1 2 3"/>)", "bad value size"},
      {R"(<Node name="A" anchor="middle"/>)", "unknown anchor \"middle\""},
      {R"(<Image name="A" sprite="Item/potion"/>)", "unknown sprite \"Item/potion\""},
      {R"(<Image name="A" sprite="panel"/>)", "unknown sprite \"panel\""},
      {R"(<Cell name="A"/><Label name="Caption"/>)", "finds no node \"Caption\""},
      {R"(<Cell name="A"><Node name="Caption"/></Cell>)", "\"Caption\" lacks the component"},
      {R"(<Row><Node name="A"/></Row>)", "<Row> needs a name"},
      {R"(<Label/><Label/>)", "<Label> needs a name"}};
  // A tree abandoned halfway under the scene's root would raise this count.
  const int roots_before = Service<Scene>().Root().ChildCount();
  for (const auto& [body, error] : cases) {
    ExpectError(error);
    EXPECT_FALSE(Build("<Node>\n" + body + "\n</Node>")) << body;
  }
  EXPECT_EQ(Service<Scene>().Root().ChildCount(), roots_before);
}

TEST(Atlases, ASpriteOutsideItsPageMakesTheAtlasDamaged) {
  ExpectError("damaged");
  // In turn: 60 + 8 passes the width of 64, a corner lies at -1, page 1 is missing, the line is
  // too short, and a size is no number.
  for (const char* line : {"a 0 60 0 8 8 0 0 0 0 1", "a 0 -1 0 8 8 0 0 0 0 1",
                           "a 1 0 0 8 8 0 0 0 0 1", "a 0 0 0 8", "a 0 0 0 8 nan 0 0 0 0 1"}) {
    EXPECT_FALSE(ReadAtlas(line)) << line;
  }
}

// Able to read its pages again, an atlas reads a PNG page only as far as its size, and checks its
// sprites against that, until the page is decoded.
TEST(Atlases, ThatCanReadTheirPagesAgainReadOnlyTheirSizeAtFirst) {
  const std::string page = EncodePng(Bitmap(64, 48, Pixel{1, 2, 3, 4}));
  std::vector<size_t> asked;
  const auto read_start = [&](std::string_view entry, size_t most) -> std::optional<std::string> {
    if (entry != Atlas::PageEntry(0)) return std::nullopt;
    asked.push_back(most);
    return page.substr(0, most);
  };
  const auto read_entry = [&](std::string_view entry) -> std::optional<std::string> {
    return entry == Atlas::kIndexEntry ? std::optional<std::string>("a 0 0 40 8 8 0 0 0 0 1")
                                       : read_start(entry, SIZE_MAX);
  };
  // The readers are used again after Read returns, so the locals they refer to must outlive the
  // atlas and its texture.
  const std::shared_ptr<Atlas> atlas = Atlas::Read(read_entry, read_start);
  ASSERT_TRUE(atlas);
  EXPECT_EQ(asked, std::vector<size_t>{kPngSizeBytes});
  const std::shared_ptr<Texture> texture = atlas->Find("a")->texture;
  EXPECT_EQ(texture->Height(), 48);
  EXPECT_EQ(texture->Pixels().At(63, 47), (Pixel{1, 2, 3, 4}));
  EXPECT_EQ(asked.back(), SIZE_MAX);
  ExpectError("damaged");
  EXPECT_FALSE(Atlas::Read(
      [&](std::string_view entry) -> std::optional<std::string> {
        // 41 + 8 = 49 is one row more than the page's 48; 40 + 8 just fitted.
        return entry == Atlas::kIndexEntry ? std::optional<std::string>("a 0 0 41 8 8 0 0 0 0 1")
                                           : read_start(entry, SIZE_MAX);
      },
      read_start));
}

}  // namespace
