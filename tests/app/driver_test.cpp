// The driver and the gallery must fail when the game is wrong, or no other test means anything.

#include <sstream>

#include "assets/asset_resource_manager.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/controls/button.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "tests/support/played_game.h"
#include "tools/driver/drive_script.h"
#include "tools/gallery/exhibit.h"
#include "tools/gallery/gallery.h"
#include "ui/framework/layer_manager.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Nodes made here are siblings in the top layer, where a later one lies over an earlier one; the
// tests on covering depend on the order of the calls.
Ref<Node> AddOnTop(std::string name) {
  return Node::Create(std::move(name), LayerManager::GetLayerContainer(LayerType::TopLayer));
}

// Launches the game before each test, without logging in, and keeps the last button clicked.
class Driving : public UnstartedGame {
 protected:
  void SetUp() override { player.Launch(); }

  Ref<Node> AddButton(const std::string& name, Vec2 position) {
    const Ref<Node> node = AddOnTop(name);
    node->SetPosition(position);
    node->Add<Image>();
    // Keeps the node rather than its name, as two buttons of one test are both called Cover.
    node->Add<Button>()->on_click.Add(Owner::Forever(), [this, node] { clicked = node; });
    return node;
  }

  Ref<Node> clicked;
};

TEST_F(Driving, ClicksOnlyWhatAPlayerCouldReach) {
  AddButton("Covered", {0, 0});
  AddButton("Cover", {0, 0});
  AddButton("Away", {5000, 0});
  const Ref<Node> half_covered = AddButton("Half", {300, 0});
  // Shifted by 40 from a button of the same size, it leaves a strip of Half free, which must be
  // enough for a click.
  AddButton("Cover", {340, 0});

  player.Click("Half");
  EXPECT_EQ(clicked, half_covered);
  EXPECT_THAT([&] { player.Click("Covered"); },
              ThrowsMessage<DriverError>(AllOf(HasSubstr("/Cover\n"), HasSubstr("windows: "))));
  EXPECT_THAT([&] { player.Click("Away"); },
              ThrowsMessage<DriverError>(HasSubstr("off the screen")));
  EXPECT_FALSE(player.Sees("Away"));
}

TEST_F(Driving, PathsSkipLevelsAndPickByIndexOrText) {
  const Ref<Node> list = AddOnTop("List");
  for (const char* text : {"hidden", "first", "3/4"}) {
    const Ref<Node> row = Node::Create("Row", Node::Create("Holder", list));
    Node::Create("Name", row)->Add<Label>()->SetText(text);
    // The list has one child when the first row is made, so only that row is inactive; the paths
    // below must neither count it nor give it an index.
    row->SetActive(list->ChildCount() > 1);
  }
  EXPECT_EQ(player.Count("List/Row"), 2);
  EXPECT_EQ(player.TextOf("List/Row"), "first");
  EXPECT_EQ(player.TextOf("List/Row[1]/Name"), "3/4");
  // The slash belongs to the text and must not split the path.
  EXPECT_TRUE(player.Sees("Row/text=3/4"));
  EXPECT_FALSE(player.Sees("List/Row[2]"));
}

TEST_F(Driving, ScrollsAListUntilItsTargetCanBeClicked) {
  InstantiateUI("Theme/Screen", LayerManager::GetLayerContainer(LayerType::TopLayer));
  player.Settle();
  player.Find("Screen/Page")->SetHeight(1000);
  player.Settle();
  // Proves that scrolling is needed; otherwise the target could have been in reach from the start.
  ASSERT_FALSE(player.CanClick("Row6/Button_Visit"));
  player.ScrollTo("List", "Row6/Button_Visit");
  EXPECT_FALSE(player.Sees("Row1"));
}

using DriveScript = UnstartedGame;

TEST_F(DriveScript, StopsAtTheLineThatFails) {
  std::ostringstream out;
  const auto play = [&](const char* script) {
    return [&, script] { PlayScript(player, script, "script", out); };
  };
  // The word is no number of seconds. After the failure no game is running, although the first
  // line is a launch.
  EXPECT_THAT(play("launch\nwait soon"), ThrowsMessage<DriverError>(HasSubstr("script:2: soon")));
  EXPECT_FALSE(player.IsRunning());

  // Comments and blank lines count towards the line number: launch is 1, the tagline 3, the tree 4
  // and the failing expectation 5.
  EXPECT_THAT(play("launch # first\n\nexpect Tagline \"your banner\"\ntree\nexpect Nothing\nback"),
              ThrowsMessage<DriverError>(HasSubstr("script:5: ")));
  EXPECT_THAT(out.str(), HasSubstr("\"BANNERHOLD\""));
}

TEST(Gallery, FindsMissingTextsAndSpritesAndLeaks) {
  Gallery gallery;
  // The faults are a key without a text, an image with neither sprite nor tint, and a listener
  // that is owned forever. The two nodes left behind make up the leak's count of 2.
  const GalleryEntry& faulty = gallery.Other("faulty", [](Driver&) {
    AddOnTop("Words")->Add<Label>()->SetText(Tr("no_such_key"));
    AddOnTop("Picture")->Add<Image>();
    Listen("Forgotten", {Owner::Forever(), [] {}});
  });
  EXPECT_THAT(Exhibit(faulty, {}),
              AllOf(Contains(HasSubstr("missing text")), Contains(HasSubstr("missing sprite")),
                    Contains(HasSubstr("leaks 2 node(s) and 1 listener(s)"))));
}

// The text goes on the top layer itself, so a panel meant as its background has to be added first.
Ref<Label> AddText(const std::string& name, Vec2 position, Vec2 size, std::string text) {
  const Ref<Node> node = AddOnTop(name);
  node->SetPosition(position);
  node->SetSize(size);
  const Ref<Label> label = node->Add<Label>();
  label->SetText(text);
  return label;
}

Ref<Node> AddPlainButton(const std::string& name, Ref<Node> parent, Vec2 position, Vec2 size) {
  const Ref<Node> node = Node::Create(name, parent);
  node->SetPosition(position);
  node->SetSize(size);
  // The tint stands in for a sprite; an image with neither is reported as missing one.
  node->Add<Image>()->SetTint(kBlack);
  node->Add<Button>();
  return node;
}

// A title on the ribbon that titles lie on, which is the name that counts, whatever its picture.
void AddRibbon(const std::string& name, Vec2 position, Vec2 size, std::string text) {
  const Ref<Node> ribbon = AddOnTop(name);
  ribbon->SetPosition(position);
  ribbon->SetSize(size);
  auto sprite = Sprite::FromTexture(Texture::Create(Bitmap(32, 32, Pixel{200, 40, 40, 255})));
  sprite->name = "title_bar";
  ribbon->Add<Image>()->SetSprite(std::move(sprite));
  const Ref<Node> title = Node::Create("Title", ribbon);
  title->SetSize(size);
  const Ref<Label> label = title->Add<Label>();
  label->SetText(std::move(text));
  // Lets a long title run past its box at full size instead of shrinking to fit, so that it can
  // leave the ribbon's face.
  label->SetOverflow(TextOverflow::kVisible);
}

// On a dark panel in the middle of the screen, clear of the home screen's bars.
Ref<Node> AddPanel() {
  const Ref<Node> panel = AddOnTop("Panel");
  panel->SetSize({800, 900});
  panel->Add<Image>()->SetTint(Color::FromRgb(0x102040));
  return panel;
}

TEST(Gallery, FindsWhatAPlayerWouldSeeAsWrong) {
  Gallery gallery;
  const GalleryEntry& faulty = gallery.Other("faulty", [](Driver&) {
    const Ref<Node> panel = AddPanel();
    AddText("Spilling", {0, 300}, {100, 40}, "Far too long for its box")
        ->SetOverflow(TextOverflow::kVisible);
    AddText("Tagged", {0, 200}, {600, 60}, "<Area 1 Rich Mine>");
    AddText("Key", {0, 100}, {600, 60}, "hero_name_1001");
    // Each colour channel is only 12 above the panel's 0x102040, so the words hardly stand out.
    AddText("Faint", {0, 0}, {600, 60}, "Faint words")->SetTint(Color::FromRgb(0x1c2c4c));
    // Without wrapping, the one line has to shrink to fit. The message expected below breaks off
    // after a 1, so it accepts any size that starts with that digit.
    AddText("Shrunk", {0, -100}, {100, 40}, "Much too long")->SetWrap(false);
    AddRibbon("Ribbon", {0, -180}, {400, 100}, "A title as wide as the ribbon");
    // Centred at 540 and 200 wide, it ends at 640, which is 100 past the screen's edge at 540.
    AddPlainButton("Edge", LayerManager::GetLayerContainer(LayerType::TopLayer), {540, -200},
                   {200, 100});
    AddPlainButton("Under", panel, {0, -300}, {200, 100});
    // Under spans -100 to 100 and Over -40 to 160, so 140 of Under's 200 units are covered, its
    // middle at 0 among them.
    AddPlainButton("Over", panel, {60, -300}, {200, 100});
  });
  EXPECT_THAT(
      Exhibit(faulty, {}, "de"),
      AllOf(Contains(HasSubstr("text spills out of its 100x40 box")),
            Contains(HasSubstr("mark-up shown as it is in Tagged")),
            Contains(HasSubstr("text key shown as it is")),
            Contains(HasSubstr("text stands out too little in Faint")),
            Contains(AllOf(HasSubstr("text shrunk from 36 to 1"),
                           HasSubstr("its 100x40 box in Shrunk"))),
            Contains(HasSubstr("past the face of its ribbon in Ribbon/Title")),
            Contains(HasSubstr("button Edge lies 100 off the screen's right edge")),
            Contains(AllOf(HasSubstr("button Panel/Under is "),
                           HasSubstr("covered by the hit area of Panel/Over, its middle")))));

  // Holds near misses of the faults above, each of which a check that is too strict would report.
  const GalleryEntry& sound =
      gallery
          .Other("sound",
                 [](Driver&) {
                   const Ref<Node> panel = AddPanel();
                   AddText("Title", {0, 300}, {600, 60}, "Clear words");
                   // A player's name shows its tags as they were typed, and is meant to.
                   AddText("Written", {0, 200}, {600, 60},
                           "<color=#FFFFFF>" + EscapeMarkup("<b>Bold</b>") + "</color>");
                   // Made small, not shrunk; and on the face of its ribbon.
                   AddText("Small", {0, -100}, {600, 40}, "Small words")->SetFontSize(16);
                   AddRibbon("Ribbon", {0, -180}, {500, 100}, "Title");
                   // A smaller button on a larger one, such as an item's icon, is meant.
                   const Ref<Node> item = AddPlainButton("Item", panel, {0, -300}, {300, 200});
                   // It hides the item's middle, but only 10,000 of its 60,000 square units, a
                   // sixth.
                   AddPlainButton("Icon", item, {0, 0}, {100, 100});
                   // What a panel hides entirely is not seen.
                   AddPlainButton("Hidden", panel, {0, 0}, {100, 100});
                   AddPlainButton("Cover", panel, {0, 0}, {300, 300})->Get<Image>()->SetTint(kGrey);
                   // So is what a picture veils in a window that a pop-up partly hides.
                   AddPlainButton("Veiled", panel, {320, 0}, {100, 100});
                   // The veil spans 250 to 390 and so holds the whole button, 270 to 370. The
                   // pop-up ends at 325: it hides 55 of the button's 100 units and leaves the rest
                   // under the veil.
                   const Ref<Node> veil = Node::Create("Veil", panel);
                   veil->SetPosition({320, 0});
                   veil->SetSize({140, 140});
                   veil->Add<Image>()->SetTint(kGrey);
                   const Ref<Node> pop_up = AddOnTop("PopUp");
                   pop_up->SetPosition({270, 0});
                   pop_up->SetSize({110, 100});
                   pop_up->Add<Image>()->SetTint(kBlack);
                 })
          .Once();
  // Unlike the faulty entry, where further problems may stand beside the expected ones, a single
  // report fails this one.
  EXPECT_THAT(Exhibit(sound, {}, "de"), testing::IsEmpty());
}

}  // namespace
