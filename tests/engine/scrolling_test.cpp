/*
 * Plays pointer and wheel input to scroll views, a scrollbar and virtual lists, runs frames, and
 * compares where the content ends up. The fixtures build a box on the canvas with its centre at
 * the origin, so a view 1,000 high reaches from 500 down to -500. Virtual list tests set provide_,
 * call Make, and then read rows through TopOf or RowAt. Where a test calls for several lists, it
 * destroys the box and makes a new one before the next Make.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/controls/button.h"
#include "engine/controls/scrollbar.h"
#include "engine/controls/virtual_list.h"
#include "tests/engine/input_support.h"
#include "tests/support/log_check.h"

namespace {

constexpr int kLongEnough = 240;  // Frames, for any fling to end.

// 2,000 units of content in a view of 1,000.
class ScrollViewTest : public PlayedTest {
 protected:
  ScrollViewTest() {
    // Hung from the view's top edge and stretched to its width, so the content's y is 0 at the
    // start and 2000 - 1000 = 1000 at the end.
    content_->SetPlacement({{0, 1}, {1, 1}, {0.5F, 1}, {}, {0, 2000}});
    view_ = Build<ScrollView>(node_);
  }
  float Scrolled() const { return content_->Position().y; }

  Ref<Node> node_ = MakeBox(nullptr, {600, 1000});
  // Declared after node_, which has to exist when this is initialised.
  Ref<Node> content_ = Node::Create("Content", node_);
  Ref<ScrollView> view_;
};

TEST_F(ScrollViewTest, FollowsTheFingerThenCoastsAndStopsWhenGrabbed) {
  node_->SetScale(0.5F);
  // At half scale the finger's 50 on the canvas are 100 of the content's units. The coast adds
  // about 90 in the ten frames that follow, and the sideways 40 is ignored.
  Fling({0, 0}, {40, 50});
  EXPECT_EQ(content_->Position().x, 0);
  EXPECT_NEAR(view_->Velocity().y, 600, 60);
  Frames(10);
  EXPECT_NEAR(Scrolled(), 190, 15);
  Point(PointerInput::kDown, {0, 0});
  const float grabbed = Scrolled();
  Frames(10);
  EXPECT_EQ(Scrolled(), grabbed);
}

TEST_F(ScrollViewTest, StretchesAndSpringsBackOrStopsAtItsEdges) {
  // Drag leaves the finger down, so the moves below continue it. Past the edge the content gives
  // way less than the finger travels: 400 pulls it by about 180.
  Drag({0, 0}, {0, -400});
  EXPECT_NEAR(Scrolled(), -180, 1);
  Point(PointerInput::kMove, {0, 100});
  // The place follows from the whole travel since the press, not from the sum of damped steps, so
  // a finger now at 100 means 100 exactly, whatever the stretch was before.
  EXPECT_NEAR(Scrolled(), 100, 0.1);
  Point(PointerInput::kUp, {0, 100});
  Frames(kLongEnough);
  EXPECT_EQ(Scrolled(), 1000);
  // The fraction counts down: 1 at the start of the content, 0 at its end.
  EXPECT_EQ(view_->Fraction(kVertical), 0);

  view_->SetEdges(ScrollView::Edges::kClamped);
  Drag({0, 0}, {0, 300});
  EXPECT_EQ(Scrolled(), 1000);
}

TEST_F(ScrollViewTest, KeepsAShiftInMidDragAndDoesNotFlingByIt) {
  Drag({0, 0}, {0, 400});
  // The content goes from 400 to 100 under the finger. The next 10 of travel must add to the new
  // place, giving 110 and not 410, and the jump of -300 must not count as speed, or the velocity
  // would be negative.
  content_->SetPosition({0, 100});
  Point(PointerInput::kMove, {0, 410});
  EXPECT_FLOAT_EQ(Scrolled(), 110);
  EXPECT_GT(view_->Velocity().y, 0);
}

TEST_F(ScrollViewTest, LetsGoOfAPassedOnDragThatIsNeverEnded) {
  // The view is 600 wide and ends at x = 300, so this press misses it. It learns of the drag from
  // the event delivered by hand, and has to notice by itself that the pointer went up.
  Point(PointerInput::kDown, {500, 0});
  Deliver(node_, PointerEvent::kBeginDrag, {});
  Frames();
  EXPECT_TRUE(view_->IsDragging());
  Point(PointerInput::kUp, {500, 0});
  EXPECT_FALSE(view_->IsDragging());
}

TEST_F(ScrollViewTest, DrivesAndObeysItsBarAndTheWheel) {
  const Ref<Node> track = Pane(nullptr, "Bar", {40, 1000}, {400, 0});
  Pane(track, "Handle", {40, 0});
  const Ref<Scrollbar> bar = Build<Scrollbar>(track, {{"direction", "up"}});
  view_->SetBar(kVertical, bar);
  Frames();
  // The bar points up, so its value is 1 at the start of the content. The handle shows the part in
  // view: 1000 / 2000 = 0.5.
  EXPECT_EQ(std::pair(bar->Value(), bar->HandleSize()), std::pair(1.0F, 0.5F));
  // The handle is 500 long on a track of 1000, which leaves it 500 to travel. Moving it by 125 is
  // a quarter of that, hence 250 of the content's 1000.
  Fling({400, 400}, {400, 275});
  EXPECT_FLOAT_EQ(Scrolled(), 250);
  Play(WheelInput{CanvasToScreen({0, 0}), {0, -50}});
  EXPECT_EQ(Scrolled(), 1000);
  EXPECT_EQ(bar->Value(), 0);
}

// A view of 1,000 with rows of 100, of the kinds "Item" and "Header".
class VirtualListTest : public PlayedTest {
 protected:
  void Make(int count, Properties properties = {}) {
    // These are the templates that NewRow copies by name.
    Pane(node_, "Item", {100, 100})->Add<Button>();
    Pane(node_, "Header", {100, 100});
    list_ = Build<VirtualList>(node_, properties);
    // The call goes through provide_, so a test may swap the provider later. list_ has to be
    // assigned before Init, since providers use it.
    list_->Init(count, {this, [this](int index) { return provide_(index); }});
    Frames();
  }
  // From the top of the view to the top of the row, as drawn.
  float TopOf(int index) const { return 500 - list_->RowAt(index)->CanvasRect().max.y; }

  Ref<Node> node_ = MakeBox(nullptr, {1000, 1000});
  Ref<VirtualList> list_;
  std::function<Ref<Node>(int)> provide_ = [this](int) { return list_->NewRow("Item"); };
};

TEST_F(VirtualListTest, TenMillionRowsStayExactAndNeedAFewNodes) {
  Make(10'000'000, {{"spacing", "0.25"}});
  // This row starts about 902 million units down, where neighbouring floats are 64 apart. An
  // offset of exactly 30 can't come from a float position counted from the top of the list.
  list_->JumpTo(9'000'000, 30);
  EXPECT_EQ(TopOf(9'000'000), 30);
  EXPECT_NEAR(list_->Fraction(kVertical), 0.1, 1e-4);

  list_->SetVelocity({0, 100'000});
  Frames(kLongEnough);
  const int index = list_->Nearest();
  EXPECT_GT(index, 9'000'400);
  EXPECT_NEAR(TopOf(index + 1) - TopOf(index), 100.25, 0.01);
  EXPECT_LT(list_->Content()->ChildCount(), 20);

  // An index past the end means the last row, which rests at the view's end: 1000 - 100 = 900.
  list_->JumpTo(INT32_MAX);
  EXPECT_NEAR(TopOf(9'999'999), 900, 0.01);
  EXPECT_NEAR(list_->Fraction(kVertical), 0, 1e-4);
}

TEST_F(VirtualListTest, LaysOutInEachDirection) {
  // The second row's centre is 20 of padding, a row of 100, a gap of 10 and half a row from the
  // edge where the list starts: 180, and 500 - 180 = 320.
  const struct {
    const char* scroll;
    const char* reversed;
    Vec2 second_row;
  } cases[] = {{"vertical", "false", {0, 320}},
               {"vertical", "true", {0, -320}},
               {"horizontal", "false", {-320, 0}},
               {"horizontal", "true", {320, 0}}};
  for (const auto& [scroll, reversed, second_row] : cases) {
    Make(50,
         {{"scroll", scroll}, {"reversed", reversed}, {"spacing", "10"}, {"padding-start", "20"}});
    // Pulls the list away from its starting edge, so the row is checked after the list has sprung
    // back.
    Fling({0, 0}, -second_row);
    Frames(kLongEnough);
    EXPECT_EQ(list_->RowAt(1)->CanvasPosition(), second_row) << scroll << reversed;
    node_->Destroy();
    node_ = MakeBox(nullptr, {1000, 1000});
  }
}

TEST_F(VirtualListTest, MixesKindsAndFollowsSizesWithoutMovingWhatIsInView) {
  provide_ = [this](int index) {
    const Ref<Node> row = list_->NewRow(index % 4 == 0 ? "Header" : "Item");
    row->SetHeight(index % 4 == 0 ? 40 : 200);
    return row;
  };
  Make(100);
  list_->JumpTo(40, -10);
  EXPECT_EQ(list_->RowAt(44)->Name(), "Header");
  // -10 + 40 for the header + 3 * 200 for the items = 630.
  EXPECT_EQ(TopOf(44), 630);
  // Row 39 lies above the view, so its growth must go upwards and leave row 40 in place. Row 41
  // grows by 100 and pushes row 44 from 630 to 730.
  list_->RowAt(39)->SetHeight(250);
  list_->RowAt(41)->SetHeight(300);
  Frames();
  EXPECT_EQ(TopOf(40), -10);
  EXPECT_EQ(TopOf(44), 730);
}

// Showing a row whole moves the list the least that does it: not at all for a row in view, to
// the view's end for a later row, made or not, and to its start for an earlier one.
TEST_F(VirtualListTest, ShowsARowWholeMovingTheLeast) {
  // `row` is the row whose top is measured, which may differ from the one shown. A top of 900 puts
  // a row of 100 against the view's end.
  const struct {
    int count;
    int from;
    float from_offset;
    int shown;
    int row;
    float top;
  } cases[] = {
      {100, 0, 0, 9, 0, 0},       // In view already.
      {100, 0, 0, 11, 11, 900},   // Made, past the view's end.
      {100, 0, 0, 50, 50, 900},   // Not made yet.
      {100, 0, 0, 99, 99, 900},   // The last.
      {100, 40, -50, 40, 40, 0},  // Cut at the view's start.
      {100, 40, 0, 20, 20, 0},    // Long before the view.
      {100, 40, 0, 45, 40, 0},    // In view.
      {5, 0, 0, 4, 0, 0},         // A list shorter than its view.
  };
  for (const auto& c : cases) {
    Make(c.count);
    list_->JumpTo(c.from, c.from_offset);
    list_->ShowWhole(c.shown);
    Frames();
    EXPECT_EQ(TopOf(c.row), c.top) << c.from << " to " << c.shown;
    node_->Destroy();
    node_ = MakeBox(nullptr, {1000, 1000});
  }

  // A list that snaps to its rows' tops rests on the first row shown whole, not on the nearer one
  // that the view's start cuts.
  provide_ = [this](int) {
    const Ref<Node> row = list_->NewRow("Item");
    row->SetHeight(350);
    return row;
  };
  Make(10, {{"snap", "true"}, {"view-snap-point", "0"}, {"row-snap-point", "0"}});
  // Row 3 ends at 1400, so showing it whole scrolls by 400 and puts row 1 at -50 and row 2 at 300.
  // Snapping back to row 1 would be nearer but would cut row 3 again, so row 2 goes to the top.
  list_->ShowWhole(3);
  Frames(kLongEnough);
  EXPECT_EQ(TopOf(2), 0);
  EXPECT_EQ(TopOf(3), 350);
}

TEST_F(VirtualListTest, RowsOfAutomaticSizeSpanTheListAndAreMeasuredAtOnce) {
  MakeLabel(node_, {kAuto, kAuto}, "")->GetNode().SetName("Line");
  provide_ = [this](int index) {
    const Ref<Label> line = list_->NewRow<Label>("Line");
    line->SetText(index == 0 ? "one\ntwo\nthree" : "one");
    return Ref<Node>(line->GetNode());
  };
  Make(0);
  // No frame runs between this and the checks, so the rows have to be measured within the call.
  // Row 0 has three lines and should be three times as high as row 1.
  list_->SetCount(3);
  EXPECT_EQ(list_->RowAt(0)->Size().x, 1000);
  EXPECT_NEAR(TopOf(1), 3 * (TopOf(2) - TopOf(1)), 3);
}

TEST_F(VirtualListTest, RefreshKeepsNodesPlaceAndAPressWhileADragCancelsIt) {
  Make(100);
  list_->JumpTo(20, -50);
  const Ref<Node> row = list_->RowAt(25);
  row->Get<Button>()->on_click.Add(this, [this] { Note("click"); });
  // Row 25 lies from 450 to 550 below the view's top, right under this point. The click arrives
  // only if the refresh keeps the very node that was pressed.
  Point(PointerInput::kDown, {0, 0});
  list_->SetCount(101, false);
  Point(PointerInput::kUp, {0, 0});
  EXPECT_EQ(list_->RowAt(25), row);
  // This press turns into a drag, so it must not add a second click.
  Fling({0, 0}, {0, 30});
  EXPECT_EQ(TakeNotes(), "click");

  list_->SetCount(15, false);
  // Fifteen rows end at 1500, so the old place no longer exists and the last row moves to the
  // view's end.
  EXPECT_EQ(TopOf(14), 900);
  list_->SetCount(3, false);
  EXPECT_EQ(TopOf(0), 0);
  list_->SetCount(0);
  EXPECT_FALSE(row->IsActive());
}

TEST_F(VirtualListTest, NoRowIsAGapOrTheEndOfAnUnboundedList) {
  int known = 0;
  provide_ = [&](int index) {
    // Row 20 is refused even when 30 are known. In an unbounded list that is the end, so row 19
    // comes to rest at 900.
    return index < known && index != 20 ? list_->NewRow("Item") : nullptr;
  };
  Make(VirtualList::kUnbounded);
  EXPECT_TRUE(list_->Rows().empty());
  known = 30;
  Frames();
  Fling({0, -400}, {0, 400});
  Frames(kLongEnough);
  EXPECT_NEAR(TopOf(19), 900, 0.01);

  // With a fixed count the refused row takes no room: row 19 ends at 1000 and row 21 starts there.
  list_->SetCount(1'000'000, false);
  EXPECT_NEAR(TopOf(21), 1000, 0.01);
}

TEST_F(VirtualListTest, FillsAtOnceWhenHiddenOrDisabled) {
  node_->SetActive(false);
  Make(VirtualList::kUnbounded, {{"short-alignment", "0.5"}});
  list_->SetEnabled(false);
  list_->SetCount(2);
  // Two rows fill 200 of 1000, and half of the remaining 800 goes before them.
  EXPECT_EQ(TopOf(0), 400);
}

// Rows often make in their create hook what they fill, and hidden lists are filled too.
TEST_F(VirtualListTest, AHiddenListsRowsAreCreatedBeforeTheyAreFilledAndOnce) {
  struct Counted : Component {
    void OnCreate() override { ++creates; }
    int creates = 0;
  };
  // Hidden before the template is made, so adding Counted to it does not run its create hook.
  node_->SetActive(false);
  const Ref<Counted> model = Pane(node_, "Counted", {100, 100})->Add<Counted>();
  std::vector<int> creates_when_filled;
  provide_ = [&](int index) {
    const Ref<Node> row = list_->NewRow(index == 0 ? "Counted" : "Item");
    // Row 0 brings its Counted from the template, row 1 gets one added here. Either way the hook
    // has to have run before the provider goes on.
    creates_when_filled.push_back(row->GetOrAdd<Counted>()->creates);
    return row;
  };
  Make(2);
  list_->SetCount(2);
  EXPECT_THAT(creates_when_filled, testing::ElementsAre(1, 1));
  EXPECT_EQ(model->creates, 0);

  node_->SetActive(true);
  Frames();
  EXPECT_EQ(list_->RowAt(0)->Get<Counted>()->creates, 1);
  EXPECT_EQ(list_->RowAt(1)->Get<Counted>()->creates, 1);
}

TEST_F(VirtualListTest, SnapsByItselfToATargetOrAtOnce) {
  Make(10'000'000, {{"scroll", "horizontal"}, {"snap", "true"}});
  const auto centre_of = [this](int index) { return list_->RowAt(index)->CanvasPosition().x; };
  list_->SnapTo(5'000'000);
  list_->FinishSnap();
  EXPECT_EQ(list_->Nearest(), 5'000'000);
  EXPECT_NEAR(centre_of(5'000'000), 0, 0.01);

  list_->on_nearest_changed.Add(this, [this](int index) { Note(Format("{0}", index % 10)); });
  list_->on_snap_finished.Add(this, [this](int index) { Note(Format("at-{0}", index % 10)); });
  list_->SetSettings({.snap_speed = 99999});
  // The finger moves 1.7 rows, so row 5'000'001 and then 5'000'002 become the nearest, noted by
  // their last digits.
  Fling({0, 0}, {-170, 0});
  Frames(kLongEnough);
  EXPECT_NEAR(centre_of(5'000'002), 0, 0.01);
  list_->SnapTo(5'000'003);
  Frames(kLongEnough);
  EXPECT_EQ(TakeNotes(), "1 2 at-2 3 at-3");

  list_->SnapTo(0);  // Which cannot reach the middle.
  Frames(kLongEnough);
  // Row 0 stops at the view's left edge: -500 + 50 = -450. The snap still counts as finished.
  EXPECT_NEAR(centre_of(0), -450, 0.01);
  EXPECT_TRUE(TakeNotes().ends_with("at-0"));
}

TEST_F(VirtualListTest, SurvivesProvidersThatThrowCallBackOrDestroyIt) {
  provide_ = [this](int index) { return list_->NewRow(index < 3 ? "Item" : "Typo"); };
  ExpectError("no row template 'Typo'");
  Make(10);
  EXPECT_EQ(list_->Rows().size(), 3U);

  provide_ = [this](int) {
    // Changes the count in the middle of a fill. The condition keeps the provider from doing it
    // again once the count is 5.
    if (list_->Count() > 5) list_->SetCount(5);
    return list_->NewRow("Item");
  };
  list_->Refresh();
  Frames();
  EXPECT_EQ(list_->Rows().size(), 5U);

  provide_ = [this](int index) {
    const Ref<Node> row = list_->NewRow("Item");
    if (index == 2) node_->Destroy();
    return row;
  };
  // The lost row makes the list ask for rows again, and at index 2 the provider destroys the box
  // with the list in it. The handle must then read as empty.
  list_->RowAt(0)->Destroy();
  Frames(2);
  EXPECT_FALSE(list_);
}

TEST_F(VirtualListTest, CoversItsViewWithoutGapsWhateverIsDoneToIt) {
  // A fixed seed makes a failing round repeatable.
  Random::Seed(7);
  provide_ = [this](int index) {
    const Ref<Node> row = list_->NewRow(index % 3 == 0 ? "Header" : "Item");
    // Heights run from 20 to 519; row 4 gets 20 + 548 % 500 = 68. Even the first 20 rows add up to
    // 4930, so the shortest list can still cover the view.
    row->SetHeight(static_cast<float>(20 + index * 137 % 500));
    return row;
  };
  // Clamped, because a list stretched past its edge would show a gap there.
  Make(300, {{"edges", "clamped"}});
  for (int round = 0; round < 300; ++round) {
    switch (Random::Range(0, 6)) {
      case 0: Fling({0, 0}, {0, Random::Range(-900, 900)}, 2); break;
      // The indices reach past both ends of the list on purpose, and so do those for SnapTo.
      case 1: list_->JumpTo(Random::Range(-5, 320), Random::Range(-2000.F, 2000.F)); break;
      case 2: list_->SetCount(Random::Range(20, 300), false); break;
      case 3: list_->SnapTo(Random::Range(-5, 320)); break;
      case 4: list_->SetFraction(kVertical, Random::Value()); break;
      default: list_->FinishSnap();
    }
    Frames(Random::Range(1, 5));
    const auto& rows = list_->Rows();
    ASSERT_LE(TopOf(rows.front().index), 0.01) << round;
    ASSERT_GE(TopOf(rows.back().index) + rows.back().length, 999.99) << round;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      // Looks up index - 1 and not the index of the entry before, so a skipped row shows up as
      // well as a gap.
      ASSERT_NEAR(TopOf(rows[i].index), TopOf(rows[i].index - 1) + rows[i - 1].length, 0.01);
    }
  }
}

}  // namespace
