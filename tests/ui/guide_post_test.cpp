#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/toggle.h"
#include "engine/layout/layout_group.h"
#include "engine/text/label.h"
#include "tests/engine/input_support.h"
#include "ui/framework/guide_post_event.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/widgets/buttons/button_scale.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/buttons/polygon_button.h"
#include "ui/widgets/buttons/spotlight_button.h"
#include "ui/widgets/buttons/ui_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

// Notes what reaches its node, as "name down", "name up" or "name drag".
class Witness final : public Component, public PressHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override { Notes() += Word("down"); }
  void OnPointerUp(const PointerEvent& event) override { Notes() += Word("up"); }
  void OnBeginDrag(const PointerEvent& event) override { Notes() += Word("drag"); }

  static std::string& Notes() {
    static std::string notes;
    return notes;
  }

 private:
  std::string Word(std::string_view what) const {
    return GetNode().Name() + " " + std::string(what) + ";";
  }
};

// Under a catcher that covers the screen: two stacked buttons, a toggle over a third button, a
// window's dark backdrop over a fourth, a map object and a recycling list.
class GuidePost : public PlayedTest {
 protected:
  static constexpr Vec2 kButtons{-200, -250};
  static constexpr Vec2 kToggle{0, -250};
  static constexpr Vec2 kBackdrop{200, -250};
  static constexpr Vec2 kMapObject{-200, -400};

  GuidePost() {
    Witness::Notes().clear();
    MakeButton("Back", kButtons);
    const Ref<GameButton> button = MakeButton("Front", kButtons);
    button->IsPlayAnim = false;
    front = button->GetNode();
    front->Add<ButtonScale1>();

    // Its face is a child of its node.
    const Ref<Node> under_toggle = MakeBox(nullptr, {150, 100}, kToggle);
    under_toggle->SetName("UnderToggle");
    Pane(under_toggle, "Face", {150, 100});
    under_toggle->Add<GameButton>()->on_click.Add(this, [this] { Note("UnderToggle"); });
    toggle = Pane(nullptr, "Toggle", {150, 100}, kToggle)->Add<Toggle>();
    toggle->on_changed.Add(this, [this](bool on) { Note(on ? "on" : "off"); });

    MakeButton("Hidden", kBackdrop);
    Pane(nullptr, "GameButton_BlackBg", {150, 100}, kBackdrop);

    Pane(nullptr, "Ground", {150, 100}, kMapObject)->Add<Witness>();
    building = Pane(nullptr, "Building", {150, 100}, kMapObject);
    building->Add<Witness>();
    GuidePostEvent::SetMapObjectTest([](const Node& node) { return node.Name() == "Building"; });

    const Ref<Node> frame = Pane(nullptr, "List", {600, 300}, {0, 200});
    const Ref<Node> viewport = MakeBox(frame, {600, 300});
    viewport->SetName("Viewport");
    content = MakeBox(viewport, {kAuto, kAuto});
    content->SetName("Content");
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetAutoSize(true, true);
    Attach<Grid>(content, {{"columns", "3"}, {"cell", "190 100"}, {"spacing", "10"}});
    Pane(content, "Cell", {190, 100})->Add<Button>();
    list = Build<ScrollViewLoop>(frame);
    list->SetItems<Button>(
        60, {this, [](int index, Button& cell) { cell.GetNode().SetName(std::to_string(index)); }});

    catcher = Pane(nullptr, "Catcher", {2000, 3000});
    catcher->Add<GuidePostEvent>();
    Frames();
  }

  ~GuidePost() override { GuidePostEvent::SetMapObjectTest(nullptr); }

  Ref<GameButton> MakeButton(std::string name, Vec2 position) {
    const Ref<GameButton> button = Pane(nullptr, name, {150, 100}, position)->Add<GameButton>();
    button->on_click.Add(this, [this, name] { Note(name); });
    return button;
  }

  // The catcher shown again, as its owner does.
  void TapThrough(Vec2 point) {
    catcher->SetActive(true);
    Frames();
    Tap(point);
  }

  Ref<Node> catcher;
  Ref<Node> front;
  Ref<Node> building;
  Ref<Toggle> toggle;
  Ref<Node> content;
  Ref<ScrollViewLoop> list;
};

TEST_F(GuidePost, ATapThroughClicksTheFrontButtonOnceAndThenLetsTheNextTapThrough) {
  Point(PointerInput::kDown, kButtons);
  Frames(10);
  EXPECT_LT(front->Scale().x, 1);
  EXPECT_EQ(TakeNotes(), "");
  Point(PointerInput::kUp, kButtons);
  Frames(10);
  EXPECT_EQ(front->Scale().x, 1);
  EXPECT_EQ(TakeNotes(), "Front");
  EXPECT_FALSE(catcher->IsActive());

  Tap(kButtons);  // Straight to the button now.
  EXPECT_EQ(TakeNotes(), "Front");

  // A click that closes the button's window ends the pass there.
  front->Require<GameButton>()->on_click.Add(this, [this] { front->Destroy(); });
  TapThrough(kButtons);
  EXPECT_EQ(TakeNotes(), "Front");
  EXPECT_FALSE(front);
}

TEST_F(GuidePost, ATapThroughSwitchesAToggleOnNeverOffAndGoesOnBehindIt) {
  TapThrough(kToggle);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(TakeNotes(), "on UnderToggle");
  TapThrough(kToggle);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(TakeNotes(), "UnderToggle");
}

// Each kind of control under the catcher: a tap through clicks it once, as a direct tap does, and
// goes no further, and a tap on nothing only closes the catcher. A toggle differs: a tap through
// switches it on, never off, and goes on to the button beneath it.
TEST_F(GuidePost, ATapThroughClicksEachKindOfControlOnce) {
  const auto at = [](int column, int row) {
    return Vec2(-300 + column * 200.F, -700 - row * 150.F);
  };
  const auto pane = [&at](std::string name, int column, int row) {
    return Pane(nullptr, std::move(name), {150, 100}, at(column, row));
  };
  MakeButton("GameButton", at(0, 0));
  const Ref<GameButton> locked = MakeButton("LockedGameButton", at(1, 0));
  locked->SetButtonEnable(false);
  locked->onUnEnableClick().Add(this, [this] { Note("locked"); });
  const Ref<PolygonButton> region = pane("Region", 2, 0)->Add<PolygonButton>();
  region->points = {{-75, -50}, {75, -50}, {75, 50}, {-75, 50}};
  region->onClick = {this, [this](Ref<Node>) { Note("region"); }};
  pane("Repeat", 3, 0)->Add<UIButton>()->on_click.Add(this, [this] { Note("repeat"); });
  pane("Spotlight", 0, 1)->Add<SpotlightButton>()->OnButtonPointerClick = {
      this, [this](const PointerEvent&) { Note("spotlight"); }};
  MakeButton("UnderButton", at(1, 1));
  pane("Button", 1, 1)->Add<Button>()->on_click.Add(this, [this] { Note("button"); });
  UIEventListener::Get(pane("Listener", 2, 1))->onClick = {this,
                                                           [this](Ref<Node>) { Note("listener"); }};
  const Ref<Node> server = pane("Server", 3, 1);
  Pane(server, "Caption", {0, 0})->Add<Label>();
  MakeLabel(Pane(Pane(server, "Options", {300, 200}, {0, -150}), "Option", {300, 80}), {300, 80},
            "");
  const Ref<Dropdown> dropdown = Build<Dropdown>(server, {{"options", "north, south"}});
  catcher->MoveToFront();

  const struct {
    Vec2 point;
    std::string through;
    std::string direct;
    bool toggle_on = false;
  } taps[] = {{at(0, 0), "GameButton", "GameButton"},
              {at(1, 0), "locked", "locked"},
              {kToggle, "on UnderToggle", "on"},
              {kToggle, "UnderToggle", "off", true},
              {at(2, 0), "region", "region"},
              {at(3, 0), "repeat", "repeat"},
              {at(0, 1), "spotlight", "spotlight"},
              {at(1, 1), "button", "button"},
              {at(2, 1), "listener", "listener"},
              {at(3, 1), "open", "open"},
              {{450, -400}, "", ""}};
  for (const auto& [point, through_heard, direct_heard, toggle_on] : taps) {
    for (const bool through : {true, false}) {
      toggle->SetOnSilently(toggle_on);
      Frames(30);  // A repeat button takes no press hard on the last.
      if (through) {
        TapThrough(point);
      } else {
        Tap(point);
      }
      std::string notes = TakeNotes();
      if (dropdown->IsOpen()) notes += "open";
      EXPECT_EQ(notes, through ? through_heard : direct_heard)
          << (through ? "through " : "direct ") << direct_heard;
      EXPECT_FALSE(catcher->IsActive());
      dropdown->Close();
    }
  }
}

// Two tabs whose faces take the tap and pick the tab, as a window that keeps its page beside them
// does: a tap through reaches the face as a direct tap would, and one tab looks chosen after it.
TEST_F(GuidePost, ATapThroughATabsFaceChoosesItAsADirectTapWould) {
  Ref<Toggle> tabs[2];
  const auto pick = [&tabs](int chosen) {
    for (int i = 0; i < 2; ++i) tabs[i]->SetOnSilently(i == chosen);
  };
  for (int i = 0; i < 2; ++i) {
    const Ref<Node> tab = Pane(nullptr, "Tab" + std::to_string(i), {150, 100}, {i * 200.F, -550});
    tabs[i] = tab->Add<Toggle>();
    const Ref<Node> face = MakeBox(tab, {150, 100});
    face->Add<HitArea>();
    UIEventListener::Get(face)->onClick = {this, [this, pick, i](Ref<Node>) {
                                             Note("picked " + std::to_string(i));
                                             pick(i);
                                           }};
  }
  pick(0);
  catcher->MoveToFront();
  Frames();

  TapThrough({200, -550});
  EXPECT_EQ(TakeNotes(), "picked 1");
  EXPECT_FALSE(tabs[0]->IsOn());
  EXPECT_TRUE(tabs[1]->IsOn());

  // A locked tab ignores a tap through as it would a direct one.
  const Ref<Toggle> locked = Pane(nullptr, "Locked", {150, 100}, {400, -550})->Add<Toggle>();
  locked->SetInteractable(false);
  catcher->MoveToFront();
  TapThrough({400, -550});
  EXPECT_FALSE(locked->IsOn());
}

TEST_F(GuidePost, AWindowBackdropEndsThePassAndAMapObjectGetsOnlyTheRelease) {
  TapThrough(kBackdrop);
  EXPECT_EQ(TakeNotes(), "");
  EXPECT_FALSE(catcher->IsActive());

  TapThrough(kMapObject);
  EXPECT_EQ(Witness::Notes(), "Ground down;Building up;Ground up;");
}

// A notice's catcher reaches the map: the object of which a part is hit takes the press and the
// release of a tap through, its tap; at the start of a drag it learns of the drag before the
// release, which then makes no tap.
TEST_F(GuidePost, ACatcherThatReachesTheMapGivesAMapObjectTheWholeTap) {
  catcher->Get<GuidePostEvent>()->Destroy();
  Attach<GuidePostEvent>(catcher, {{"reaches-map", "true"}});
  Pane(building, "Roof", {150, 50});
  catcher->MoveToFront();
  TapThrough(kMapObject);
  EXPECT_EQ(Witness::Notes(), "Building down;Ground down;Building up;Ground up;");

  Witness::Notes().clear();
  catcher->SetActive(true);
  Frames();
  Drag(kMapObject, kMapObject + Vec2(0, 40), 4);
  const std::string notes = Witness::Notes();
  EXPECT_NE(notes.find("Building down;"), std::string::npos) << notes;
  EXPECT_LT(notes.find("Building drag;"), notes.find("Building up;")) << notes;
}

// Two regions of a map whose pictures overlap over a field: a tap through clicks the region whose
// polygon holds the point once, as a direct tap would, and a tap between the polygons reaches the
// field alone.
TEST_F(GuidePost, ATapThroughClicksTheMapRegionThatHoldsThePointOnce) {
  Pane(nullptr, "Field", {500, 250}, {-200, 650})->Add<Witness>();
  const auto region = [this](std::string name, float x, std::vector<Vec2> points) {
    const Ref<PolygonButton> button =
        Pane(nullptr, "Region", {300, 200}, {x, 650})->Add<PolygonButton>();
    button->points = std::move(points);
    button->onClick = {this, [this, name](Ref<Node>) { Note(name); }};
  };
  // The left half of the lower one and the right third of the upper one.
  region("Lower", -250, {{-150, -100}, {0, -100}, {0, 100}, {-150, 100}});
  region("Upper", -150, {{50, -100}, {150, -100}, {150, 100}, {50, 100}});
  catcher->MoveToFront();

  TapThrough({-275, 650});  // Under the upper picture, in the lower polygon.
  EXPECT_EQ(TakeNotes(), "Lower");
  TapThrough({-50, 650});
  EXPECT_EQ(TakeNotes(), "Upper");
  Witness::Notes().clear();
  TapThrough({-200, 650});
  EXPECT_EQ(TakeNotes(), "");
  EXPECT_EQ(Witness::Notes(), "Field down;Field up;");
}

TEST_F(GuidePost, ADragThroughScrollsTheListBeneath) {
  Drag({0, 100}, {0, 300}, 4);
  // One row has gone round to the end of the pool.
  EXPECT_EQ(list->UpIndex(), 1);
  EXPECT_NEAR(list->position(), 200 - 110, 0.1F);
  EXPECT_FALSE(catcher->IsActive());
  Point(PointerInput::kUp, {0, 300});
  EXPECT_FALSE(list->IsDragging());
  EXPECT_EQ(TakeNotes(), "");
}

}  // namespace
