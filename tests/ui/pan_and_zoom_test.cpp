/*
 * Feeds pointer and wheel input to a ScreenMoveCtl and compares the map node's position and scale
 * with worked figures. The fixture's constructor opens the view at scale 1.5, on which those
 * figures rest. The map moves on after the input ends, so tests run frames before they read where
 * it came to rest.
 */
#include "core/guide_facts.h"
#include "tests/engine/input_support.h"
#include "ui/framework/screen_move_ctl.h"
#include "ui/framework/ui_event_listener.h"

namespace {

// The home city's settings: at this zoom the map rests within 1107 of the middle.
class PanAndZoom : public PlayedTest {
 protected:
  static constexpr float kEdge = 1107;

  PanAndZoom() {
    UIEventListener::Get(map)->onDown = {this, [] { ScreenMoveCtl::isElementOperate() = true; }};
    view.SetScale(1.5F);
    view.OnOpen();
    Frames();
  }

  Vec2 Shown() const { return map->LocalPosition(); }
  void JumpTo(Vec2 point) {
    view.Point = point;
    view.UpdatePosition(false, false);
  }

  // Declared before view, whose constructor takes it: members are built in this order.
  Ref<Node> map = Pane(nullptr, "Map", {9000, 9000});
  ScreenMoveCtl view{map, {1.4F, 2.4F}, {-600, 600}, {-400, 350}, 2.5F};
};

TEST_F(PanAndZoom, ADragFollowsThePointerAndAFlickRunsOn) {
  const Ref<Node> hills = Node::Create("Hills", map);
  view.SetDepthOfField(nullptr, hills);
  Drag({0, 0}, {200, -100});
  // Frames pass with the finger still, so letting go adds no run of its own.
  Frames();
  Point(PointerInput::kUp, {200, -100});
  Frames(30);
  EXPECT_EQ(Shown(), Vec2(200, -100));
  EXPECT_NEAR(hills->LocalPosition().x, -200 * 0.22F * 1.5F, 0.01F);

  Fling({0, 0}, {-200, 0});
  Frames(120);
  EXPECT_NEAR(Shown().x, -300, 30);
  EXPECT_EQ(Shown().y, -100);
}

TEST_F(PanAndZoom, ItResistsBeyondItsEdgeAndSpringsBack) {
  JumpTo({kEdge + 1, 0});
  Drag({0, 0}, {400, 0});
  // Past the edge a drag counts for 0.3: 400 moves the map 120, from 1108 to 1228.
  EXPECT_NEAR(Shown().x, kEdge + 1 + 400 * 0.3F, 0.1F);
  Point(PointerInput::kUp, {400, 0});
  Frames(120);
  EXPECT_NEAR(Shown().x, kEdge, 0.1F);

  JumpTo({-700, 0});
  Fling({0, 0}, {-300, 0}, 3);
  Frames(180);
  EXPECT_NEAR(Shown().x, -kEdge, 0.1F);
}

TEST_F(PanAndZoom, APinchZoomsAndSpringsBackAndOneFingerCarriesOnWithoutAJump) {
  Point(PointerInput::kDown, {-100, 0}, 1);
  Point(PointerInput::kDown, {100, 0}, 2);
  Point(PointerInput::kMove, {300, 0}, 2);
  EXPECT_NEAR(map->Scale().x, 1.8F, 0.001F);
  Point(PointerInput::kMove, {-500, 0}, 1);
  // The fingers are now 1000 apart, but the scale stops at 2.5; once both lift it falls back to
  // 2.4.
  Point(PointerInput::kMove, {500, 0}, 2);
  EXPECT_NEAR(map->Scale().x, 2.5F, 0.001F);

  Point(PointerInput::kUp, {-500, 0}, 1);
  Point(PointerInput::kMove, {470, 0}, 2);
  // Only the 30 that finger 2 has moved since finger 1 lifted counts.
  EXPECT_EQ(Shown(), Vec2(-30, 0));
  Point(PointerInput::kUp, {470, 0}, 2);
  Frames(60);
  EXPECT_FLOAT_EQ(map->Scale().x, 2.4F);
}

TEST_F(PanAndZoom, OnlyAnUncoveredMapMovesAndNotDuringTheGuide) {
  const auto try_to_move = [] {
    Fling({0, 0}, {100, 0});
    Play(WheelInput{.position = CanvasToScreen({100, 0}), .notches = {0, 1}});
  };
  const Ref<Node> window = Pane(nullptr, "Window", {600, 600});
  try_to_move();
  // Gone before the guide begins, so that the guide alone holds back the second try.
  window->Destroy();
  Service<GuideFacts>().is_guide = [] { return true; };
  try_to_move();
  EXPECT_EQ(Shown(), Vec2());
  EXPECT_EQ(map->Scale().x, 1.5F);

  Service<GuideFacts>() = {};
  try_to_move();
  EXPECT_GT(Shown().x, 100);
  EXPECT_NEAR(map->Scale().x, 1.605F, 0.001F);
}

TEST_F(PanAndZoom, AGlideCallsBackOnceWhenItArrives) {
  view.SkipMoveTo({500, 200}, {this, [this] { Note("there"); }}, 10);
  Frames(3);
  EXPECT_EQ(TakeNotes(), "");
  Frames(60);
  EXPECT_EQ(Shown(), Vec2(500, 200));
  // Moves the map once more after it arrived: a callback still set could then leave a second note.
  Fling({0, 0}, {50, 0});
  EXPECT_EQ(TakeNotes(), "there");
}

}  // namespace
