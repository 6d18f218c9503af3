/*
 * Plays presses, drags, hovers and back keys at a small scene and checks which nodes hear of them
 * and in what order. The watcher components turn each callback into a word, Watch sends those
 * words to the fixture's notes, and a test compares TakeNotes with the sequence it expects. One
 * event may give several words, so a sequence also fixes the order in which a single event is
 * handed out. The last tests leave the notes aside and ask Raycast or Input directly.
 */
#include <gmock/gmock.h>

#include "engine/controls/button.h"
#include "engine/graphics/raycast.h"
#include "engine/input/event_router.h"
#include "tests/engine/input_support.h"
#include "tests/support/log_check.h"

namespace {

struct Reporter : Component {
  Callback<void(std::string)> report;
};

struct Presses final : Reporter, PressHandler {
  void OnPointerDown(const PointerEvent&) override { report("down"); }
  void OnPointerUp(const PointerEvent&) override { report("up"); }
  void OnPointerClick(const PointerEvent&) override { report("click"); }
};

struct Drags final : Reporter, DragHandler {
  void OnBeginDrag(const PointerEvent&) override { report("begin"); }
  void OnDrag(const PointerEvent&) override { report("drag"); }
  void OnEndDrag(const PointerEvent&) override { report("end"); }
};

struct Hovers final : Reporter, HoverHandler {
  void OnPointerEnter(const PointerEvent&) override { report("enter"); }
  void OnPointerExit(const PointerEvent&) override { report("exit"); }
};

class InputTest : public PlayedTest {
 protected:
  template <class T>
  Ref<T> Watch(Ref<Node> node, std::string prefix = "") {
    // The callback outlives this call, so it holds its own copy of the prefix; it is bound to the
    // fixture as its owner.
    const Ref<T> watcher = node->Add<T>();
    watcher->report = {this, [this, prefix](std::string what) { Note(prefix + what); }};
    return watcher;
  }

  // The panes are nested and share the canvas centre, reaching 400, 100 and 25 units from it to
  // each side. So {0, 0} hits all three, {90, 0} the inner and outer ones, and {300, 0} the outer
  // one alone. Each is the parent of the next, so they must be declared in this order.
  Ref<Node> outer_ = Pane(nullptr, "Outer", {800, 800});
  Ref<Node> inner_ = Pane(outer_, "Inner", {200, 200});
  Ref<Node> icon_ = Pane(inner_, "Icon", {50, 50});
};

TEST_F(InputTest, GoesToEveryHandlerOfTheNearestHandlingAncestor) {
  Watch<Presses>(outer_, "outer:");
  // A disabled handler does not count, so the tap on the icon climbs to the inner pane. Both
  // handlers there hear it in the order they were added, and the search stops before the outer
  // pane.
  Watch<Presses>(icon_, "icon:")->SetEnabled(false);
  Watch<Presses>(inner_, "a:");
  Watch<Presses>(inner_, "b:");
  Tap(*icon_);
  EXPECT_EQ(TakeNotes(), "a:down b:down a:up b:up a:click b:click");
}

TEST_F(InputTest, ClicksOnlyWhenReleasedOverThePressedNode) {
  Watch<Presses>(inner_);
  // 90 is still inside the inner pane, whose edge is at 100, while 300 is outside it.
  Fling({0, 0}, {90, 0});
  EXPECT_EQ(TakeNotes(), "down up click");
  Fling({0, 0}, {300, 0});
  EXPECT_EQ(TakeNotes(), "down up");
  Point(PointerInput::kDown, {0, 0});
  // A cancelled press still gets its "up", so a handler can rely on the pair, but no click even
  // over the pressed node.
  Point(PointerInput::kCancel, {0, 0});
  EXPECT_EQ(TakeNotes(), "down up");
}

// A pane that opens over the pressed node between the press and the release, as a window that pops
// up in the middle of a quick tap, does not swallow the tap; one let go beside the node does.
TEST_F(InputTest, APaneOpenedOverAPressInProgressLeavesItsClick) {
  Watch<Presses>(inner_, "inner:");
  Point(PointerInput::kDown, {0, 0});
  const Ref<Node> cover = Pane(nullptr, "Cover", {800, 800});
  Watch<Presses>(cover, "cover:");
  Point(PointerInput::kUp, {0, 0});
  EXPECT_EQ(TakeNotes(), "inner:down inner:up inner:click");
  cover->Destroy();
  Frames();

  Point(PointerInput::kDown, {0, 0});
  const Ref<Node> again = Pane(nullptr, "Cover", {800, 800});
  Watch<Presses>(again, "cover:");
  // The release is beside the pressed pane, so the click is lost, and the new cover hears nothing
  // of a press that began before it.
  Point(PointerInput::kUp, {300, 0});
  EXPECT_EQ(TakeNotes(), "inner:down inner:up");
  Tap({0, 0});
  EXPECT_EQ(TakeNotes(), "cover:down cover:up cover:click") << "once it is there, the pane's";
}

// A press that a guard refuses presses, drags and clicks nothing, to its release; the next press
// is asked again, and a guard whose owner is gone is asked no more.
TEST_F(InputTest, APressThatAGuardRefusesReachesNothing) {
  Watch<Presses>(inner_, "inner:");
  Watch<Drags>(outer_, "outer:");
  // Owns the guard registered below; resetting it is how the test takes the guard away.
  auto guard = std::make_unique<Object>();
  bool refusing = true;
  // `refusing` is captured by reference, so the test can change the guard's answer between a press
  // and its release.
  Service<EventRouter>().AddPressGuard({guard.get(), [&](const PointerEvent& press) {
                                          return refusing && press.hit &&
                                                 press.hit->IsWithin(*inner_);
                                        }});
  Tap({0, 0});
  Fling({0, 0}, {300, 0});
  EXPECT_EQ(TakeNotes(), "");
  Point(PointerInput::kDown, {0, 0});
  refusing = false;
  Point(PointerInput::kUp, {0, 0});
  EXPECT_EQ(TakeNotes(), "") << "a refused press stays refused to its release";
  Tap({0, 0});
  EXPECT_EQ(TakeNotes(), "inner:down inner:up inner:click");
  refusing = true;
  guard.reset();
  Tap({0, 0});
  EXPECT_EQ(TakeNotes(), "inner:down inner:up inner:click");
}

// A refused press that a pass lets through goes on to what lies beneath the node it hit, where the
// guard is asked again: through a cover over the inner pane, it presses, drags and clicks that
// pane; refused there too, it reaches nothing.
TEST_F(InputTest, APressPassedOnGoesToWhatLiesBeneath) {
  Watch<Presses>(inner_, "inner:");
  Watch<Drags>(outer_, "outer:");
  const Ref<Node> cover = Pane(nullptr, "Cover", {800, 800});
  Watch<Presses>(cover, "cover:");
  auto guard = std::make_unique<Object>();
  bool inner_too = false;
  const auto covered = [&](const PointerEvent& press) {
    return press.hit &&
           (press.hit->IsWithin(*cover) || (inner_too && press.hit->IsWithin(*inner_)));
  };
  // The same test serves as guard and as pass: whatever it refuses, it also lets through to the
  // node beneath.
  Service<EventRouter>().AddPressGuard({guard.get(), covered});
  Service<EventRouter>().AddPressPass({guard.get(), covered});
  Tap({0, 0});
  EXPECT_EQ(TakeNotes(), "inner:down inner:up inner:click");
  Fling({0, 0}, {300, 0});
  // Only the start and the end are compared, which leaves open how many drags the ten moves give.
  EXPECT_THAT(TakeNotes(), testing::AllOf(testing::StartsWith("inner:down outer:begin inner:up"),
                                          testing::EndsWith("outer:drag outer:end")));
  inner_too = true;
  Tap({0, 0});
  EXPECT_EQ(TakeNotes(), "");
}

TEST_F(InputTest, DraggingAnAncestorCancelsTheClickButDraggingTheSameNodeDoesNot) {
  Watch<Presses>(inner_);
  Watch<Drags>(outer_);
  // A move of 9 units in all is too short to begin a drag, so the click stands. The flings below
  // go 20 units a frame, which begins one on the first move.
  Fling({0, 0}, {9, 0});
  EXPECT_EQ(TakeNotes(), "down up click");
  Fling({0, 0}, {40, 0}, 2);
  // Once the outer pane begins to drag, the inner one gets its "up" at once and loses the click;
  // the drags and the end follow.
  EXPECT_EQ(TakeNotes(), "down begin up drag drag end");
  Watch<Drags>(inner_);
  Fling({0, 0}, {40, 0}, 2);
  // The inner pane is now the nearest drag handler as well as the pressed node, so its "up" waits
  // for the real release and the click still comes, before the drag's end.
  EXPECT_EQ(TakeNotes(), "down begin drag drag up click end");
}

TEST_F(InputTest, AClickHandlerMayDestroyItsNodeOrThrow) {
  const Ref<Button> button = inner_->Add<Button>();
  // The first handler's exception must not keep the second from running. The second destroys the
  // outer pane and the inner one with it, so the watcher, added after the button, hears no click,
  // and the later fling finds nothing to press.
  button->on_click.Add(this, [] { throw std::runtime_error("broken handler"); });
  button->on_click.Add(this, [this] { outer_->Destroy(); });
  Watch<Presses>(inner_);
  Watch<Hovers>(inner_);
  ExpectError("broken handler");
  Tap(*icon_);
  Fling({0, 0}, {50, 0});
  EXPECT_FALSE(inner_);
  EXPECT_EQ(TakeNotes(), "enter down up");
}

TEST_F(InputTest, HoverReachesAncestorsAndEndsWhenAFingerLifts) {
  Watch<Hovers>(outer_, "outer:");
  Watch<Hovers>(inner_, "inner:");
  Point(PointerInput::kDown, {0, 0}, 0);
  // The finger has left the inner pane but is still over the outer one, which is exited only when
  // the finger lifts.
  Point(PointerInput::kMove, {300, 0}, 0);
  Point(PointerInput::kUp, {300, 0}, 0);
  EXPECT_EQ(TakeNotes(), "inner:enter outer:enter inner:exit outer:exit");
}

TEST_F(InputTest, AnEventCanBePassedToWhatLiesBeneath) {
  Watch<Presses>(outer_);
  const std::vector<Ref<Node>> hits = RaycastAll(CanvasToScreen({0, 0}));
  ASSERT_EQ(hits.size(), 3U);
  // Hits run from front to back: icon, inner, outer. Deliver tries just the node it is given and
  // does not climb, so the inner pane, without a handler, gives false though its parent has one.
  EXPECT_FALSE(Deliver(hits[1], PointerEvent::kClick, {}));
  EXPECT_TRUE(Deliver(hits[2], PointerEvent::kClick, {}));
  EXPECT_EQ(TakeNotes(), "click");
}

TEST_F(InputTest, ABatchOfHitTestsSeesTheSceneAsItWasAtItsFirst) {
  const Vec2 point = CanvasToScreen({0, 0});
  {
    const HitTestBatch batch;
    EXPECT_EQ(Raycast(point), icon_);
    icon_->SetActive(false);
    EXPECT_EQ(Raycast(point), icon_);
    {
      // Ending a nested batch does not end the outer one: the hidden icon is still hit until the
      // outer batch closes.
      const HitTestBatch inner;
      EXPECT_EQ(RaycastAll(point).size(), 3U);
    }
    EXPECT_EQ(Raycast(point), icon_);
  }
  EXPECT_EQ(Raycast(point), inner_);
}

TEST_F(InputTest, PollingSeesEachHalfOfAQuickTapAndEveryBackKey) {
  Input& input = Service<Input>();
  input.Feed(KeyInput{Key::kBack});
  input.Feed(PointerInput{PointerInput::kDown, {5, 5}});
  input.Feed(PointerInput{PointerInput::kUp, {5, 5}});
  input.Feed(KeyInput{Key::kBack});
  // Runs one frame, then reads whether the pointer went down, went up, and whether Back was
  // pressed in it.
  const auto next = [&] {
    Frames();
    return std::tuple(input.PointerWentDown(), input.PointerWentUp(), input.BackPressed());
  };
  // What comes after a Back waits for the frame after it, whose updates have acted on it.
  EXPECT_EQ(next(), std::tuple(false, false, true));
  // The four events queued at once spread over three frames: the first Back, then the press, then
  // the release together with the second Back.
  EXPECT_EQ(next(), std::tuple(true, false, false));
  EXPECT_EQ(next(), std::tuple(false, true, true));
  EXPECT_EQ(next(), std::tuple(false, false, false));
}

TEST_F(InputTest, TracksTwoFingers) {
  const Input& input = Service<Input>();
  Point(PointerInput::kDown, {-100, 0}, 0);
  Point(PointerInput::kDown, {100, 0}, 1);
  EXPECT_EQ(input.Pinch(), 0);
  Point(PointerInput::kMove, {130, 0}, 1);
  // The fingers were 200 apart when the second came down and are now 230 apart.
  EXPECT_EQ(input.Pinch(), 30);
  EXPECT_EQ(input.PointerPosition(), CanvasToScreen({-100, 0}));

  Point(PointerInput::kUp, {-100, 0}, 0);
  ASSERT_EQ(input.TouchCount(), 2);
  // A lifted finger stays in the list for the frame in which it ended and is dropped in the next.
  EXPECT_EQ(input.Touches()[0].phase, Touch::kEnded);
  EXPECT_EQ(input.Touches()[1].phase, Touch::kStill);
  Frames();
  EXPECT_EQ(input.TouchCount(), 1);
}

}  // namespace
