/*
 * Drives the list widgets with simulated taps, drags and flings, then judges them by where nodes
 * are drawn, how they are named and which callbacks ran. The fixtures build a 600 by 600 view in
 * the middle of the canvas, so its edges lie at 300 and -300 on both axes. Cells and item views
 * are named after the index or number they show, which lets a test tell which data a reused node
 * carries. Movement goes on after a release, so most checks first let a number of frames pass.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/controls/button.h"
#include "engine/controls/scrollbar.h"
#include "engine/layout/layout_group.h"
#include "tests/engine/input_support.h"
#include "ui/widgets/lists/custom_nested_scroll_rect.h"
#include "ui/widgets/lists/page_view.h"
#include "ui/widgets/lists/scroll_list.h"
#include "ui/widgets/lists/scroll_view_center_on_child.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "ui/widgets/lists/ui_expandable_list.h"

namespace {

using testing::ElementsAre;
using testing::FloatEq;

class ListWidgets : public PlayedTest {
 protected:
  // A view of 600 by 600 in the middle, whose content starts at its top left corner.
  static Ref<Node> Frame(Ref<Node> parent = nullptr, Vec2 content_size = {kAuto, kAuto}) {
    const Ref<Node> frame = Pane(parent, "Frame", {600, 600});
    const Ref<Node> content = MakeBox(frame, content_size);
    content->SetName("Content");
    // With anchor and pivot both at the top left, the content's position is its scroll offset: x
    // falls to -600 after one page to the right, and y grows as the view moves down.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetAutoSize(content_size.x == kAuto, content_size.y == kAuto);
    return frame;
  }
};

// Three columns of cells that are named after their index.
class RecyclingList : public ListWidgets {
 protected:
  // One row: a cell height of 100 and a spacing of 10.
  static constexpr float kPitch = 110;

  RecyclingList() {
    Attach<Grid>(content, {{"columns", "3"}, {"cell", "190 100"}, {"spacing", "10"}});
    Pane(content, "Cell", {190, 100})->Add<Button>();
    Pane(frame, "VerticalBar", {10, 600}, {295, 0})->Add<Scrollbar>();
    list = Build<ScrollViewLoop>(frame);
  }

  void Show(int count, ScrollViewLoop::Place place = ScrollViewLoop::Place::kStart) {
    const auto fill = [this](int index, Button& cell) {
      cell.GetNode().SetName(std::to_string(index));
      // A cell is filled again whenever it takes over another index. Without the clearing, one tap
      // would note each index that the cell has had.
      cell.on_click.Clear();
      cell.on_click.Add(this, [this, index] { Note(std::to_string(index)); });
    };
    list->SetItems<Button>(count, {this, fill}, place);
    Frames();
  }

  // How far the data is scrolled, judged by where a cell is drawn.
  float Scrolled() const {
    // The first cell's distance above the view's top edge, plus the rows before it. If it is named
    // "6" and its top is at 340, the result is 40 + 110 * 2 = 260. When a row moves to the end of
    // the pool the name adds 110 and the place takes 110 away, so recycling leaves the result
    // unchanged.
    const Ref<Node> cell = content->ChildAt(0);
    return cell->CanvasRect().max.y - 300 +
           kPitch * static_cast<float>(std::stoi(cell->Name()) / 3);
  }

  // content is looked up in frame, so frame has to be declared first.
  Ref<Node> frame = Frame();
  Ref<Node> content = frame->Child("Content");
  Ref<ScrollViewLoop> list;
};

TEST_F(RecyclingList, FlingsThroughThousandsWithoutAJumpAClickOrANewNode) {
  Show(6000);
  const int nodes = Service<Scene>().NodeCount();
  EXPECT_EQ(content->ChildCount(), 24);

  for (const float way : {1.0F, 1.0F, 1.0F, -1.0F}) {
    const float start = Scrolled();
    Drag({0, -250 * way}, {0, 250 * way}, 4);
    EXPECT_NEAR(Scrolled() - start, 500 * way, 0.1F);
    Point(PointerInput::kUp, {0, 250 * way});
    // The drag covers 500 in 4 frames, or 125 a frame. After the release each step may be at most
    // as long as the one before and may not turn back, so a jump by a recycled row of 110 would
    // show. The cells must also cover the view from 300 to -300 throughout.
    for (float step = 125; list->Velocity() != Vec2();) {
      const float before = Scrolled();
      Frames();
      const float next = (Scrolled() - before) * way;
      ASSERT_THAT(next, testing::AllOf(testing::Ge(-0.01F), testing::Le(step + 0.01F)));
      ASSERT_GE(content->CanvasRect().max.y, 300);
      ASSERT_LE(content->CanvasRect().min.y, -300);
      step = next;
    }
  }
  EXPECT_GT(list->UpIndex(), 50);
  EXPECT_EQ(TakeNotes(), "");
  EXPECT_EQ(Service<Scene>().NodeCount(), nodes);

  // Child 7 of the pool shows the item 7 places after the first one of the top row, so a tap must
  // report the current index and not an earlier one.
  Tap(*content->ChildAt(7));
  EXPECT_EQ(TakeNotes(), std::to_string(list->UpIndex() * 3 + 7));
}

TEST_F(RecyclingList, ItsBarSpansTheDataAndItEndsOnTheLastItem) {
  Show(100);
  EXPECT_EQ(list->NewScrollbar->Value(), 1);
  list->NewScrollbar->SetValue(0);
  Fling({0, -200}, {0, 200});
  Frames(120);
  EXPECT_NEAR(content->Child("99")->CanvasRect().min.y, -300, 0.1F);
  // 100 items make 34 rows, and the 24 cells hold the last 8 of them, from item 78 on. Item 99 is
  // child 21, so child 22 has nothing to show.
  EXPECT_FALSE(content->ChildAt(22)->IsActive());

  list->InitScrollView(30, true, false);
  list->ChangePosition(40);
  Show(99, ScrollViewLoop::Place::kKeep);
  // Item 30 begins row 10, and 40 more was scrolled by hand; new data with kKeep leaves both.
  EXPECT_NEAR(Scrolled(), 10 * kPitch + 40, 0.1F);

  // Two items fill less than the view, so the kept place no longer exists and the list returns to
  // its start.
  Show(2, ScrollViewLoop::Place::kKeep);
  Frames(60);
  EXPECT_NEAR(Scrolled(), 0, 0.1F);
  EXPECT_FALSE(content->ChildAt(2)->IsActive());
  Show(0);
  EXPECT_FALSE(content->ChildAt(0)->IsActive());
}

// Cells often make in their create hook what they fill, and hidden lists are filled too.
TEST_F(RecyclingList, AHiddenListsCellsAreCreatedBeforeTheyAreFilled) {
  struct Counted : Component {
    void OnCreate() override { ++creates; }
    int creates = 0;
  };
  content->ChildAt(0)->Add<Counted>();
  frame->SetActive(false);
  std::vector<int> creates_when_filled;
  const auto fill = [&](int, Counted& cell) { creates_when_filled.push_back(cell.creates); };
  list->SetItems<Counted>(9, {this, fill});
  // Each(1) also holds for an empty vector, so a fill that did not run has to be ruled out first.
  ASSERT_FALSE(creates_when_filled.empty());
  EXPECT_THAT(creates_when_filled, testing::Each(1));
}

TEST_F(ListWidgets, APagerTurnsOnePageForAFlick) {
  const Ref<Node> frame = Frame(nullptr, {2400, 600});
  const Ref<ScrollView> view = Build<ScrollView>(frame, {{"scroll", "horizontal"}});
  const Ref<PageView> pager = frame->Add<PageView>();
  pager->SetPageViewNum(4);
  int reported = 0;
  pager->OnPageChanged.Add(this, [&](int page) { reported = page; });

  // Each row starts on the page where the one before ended, so their order matters. A fast flick
  // turns one page whether it covers 80 or 550, while 80 in 40 frames springs back. A slow drag
  // turns the page at 300, half its width. Pages 0 and 3 are the ends.
  const struct {
    float distance;
    int frames;
    int page;
  } drags[] = {{200, 3, 0},  {-550, 2, 1}, {-80, 3, 2}, {-80, 40, 2},
               {-550, 2, 3}, {-550, 2, 3}, {300, 40, 2}};
  for (const auto& [distance, frames, page] : drags) {
    Fling({-distance / 2, 0}, {distance / 2, 0}, frames);
    Frames(70);
    EXPECT_EQ(reported, page) << distance;
    EXPECT_NEAR(view->Content()->Position().x, -600.0F * page, 0.1F) << distance;
  }

  // Jumps without a frame passing and without a report, so reported keeps the 2 of the last drag.
  pager->SetIndexByOpen(0);
  EXPECT_EQ(view->Content()->Position().x, 0);
  EXPECT_EQ(reported, 2);
}

TEST_F(ListWidgets, ACarouselCentresTheNearestCard) {
  const Ref<Node> frame = Pane(nullptr, "Frame", {900, 300});
  const Ref<Node> content = MakeBox(frame, {kAuto, kAuto});
  content->SetName("Content");
  Attach<Row>(content, {{"spacing", "10"}});
  for (const char* name : {"a", "b", "c", "d"}) Pane(content, name, {200, 200});
  Build<ScrollView>(frame, {{"scroll", "horizontal"}});
  const auto carousel = Build<ScrollViewCenterOnChild>(frame, {{"card-width", "200"}});
  carousel->OnCenter.Add(this, [this](Ref<Node> card) { Note(card->Name()); });
  EXPECT_THAT(carousel->PageArray,
              ElementsAre(FloatEq(255), FloatEq(90), FloatEq(-105), FloatEq(-300)));

  Fling({0, 0}, {120, 0});
  Frames(120);
  EXPECT_EQ(TakeNotes(), "b");
  // Rests on the second value of PageArray, the content position that centres "b".
  EXPECT_NEAR(content->Position().x, 90, 0.1F);
  EXPECT_NEAR(content->Child("c")->Scale().x, 0.85F, 0.01F);
}

TEST_F(ListWidgets, ADragAcrossANestedViewScrollsTheOuterOne) {
  const Ref<Node> outer = Frame(nullptr, {2000, 600});
  const auto sideways = Build<CustomNestedScrollRect>(outer, {{"scroll", "horizontal"}});
  const Ref<Node> inner = Frame(sideways->Content(), {600, 2000});
  // The outer content is 2000 wide and starts at -300, so its middle is at 700, outside the view.
  // The inner view is moved to where the drags begin.
  inner->SetCanvasPosition({0, 0});
  const auto upright = Build<CustomNestedScrollRect>(inner);

  Fling({0, 0}, {-200, 60});
  EXPECT_LT(sideways->Content()->Position().x, -199);
  EXPECT_EQ(upright->Content()->Position().y, 0);
  sideways->StopMoving();
  sideways->RestPosition();
  // As far up as sideways: a tie goes to the inner view, and the outer one stays still.
  Drag({0, 0}, {-100, 100});
  EXPECT_EQ(sideways->Content()->Position().x, 0);
  EXPECT_NEAR(upright->Content()->Position().y, 100, 0.1F);
}

TEST_F(ListWidgets, AnExpandableListOpensAsFarAsItsItemsNeed) {
  const Ref<Node> frame = Frame();
  const Ref<Node> content = frame->Child("Content");
  Attach<Grid>(content, {{"columns", "3"}, {"spacing", "10"}});
  for (int i = 0; i < 7; ++i) Pane(content, "Item", {100, 100});
  Build<ScrollView>(frame);
  const auto list = Build<UIExpandableList>(frame, {{"opens", "up"}, {"open-size", "adaptive"}});
  EXPECT_EQ(list->GetCurSize(), 0);

  list->Expand(0.2F, {this, [this] { Note("open"); }});
  Frames(5);
  EXPECT_TRUE(list->IsExpanding());
  Frames(20);
  EXPECT_TRUE(list->IsExpanded());
  // Seven items in 3 columns need 3 rows, so 3 * 100 + 2 * 10 = 320, measured upwards from 0.
  EXPECT_EQ(frame->CanvasRect(), (Rect{{-300, 0}, {300, 320}}));
  EXPECT_EQ(TakeNotes(), "open");
}

class NumberView final : public ScrollListItem {
  void OnData() override { ViewRoot()->SetName(std::to_string(DataAs<int>())); }
};

TEST_F(ListWidgets, AScrollListKeepsItsSelectionWhileItPagesAndReusesViews) {
  const Ref<Node> frame = Frame(nullptr, {600, 600});
  const auto view = Build<CustomScrollRect>(frame, {{"paged", "true"}});
  const auto list = Build<ScrollList>(frame, {{"item-size", "300 200"}, {"columns", "2"}});
  list->ItemRenderer = Pane(nullptr, "Item", {300, 200});
  MakeBox(list->ItemRenderer, {300, 200})->SetName("Skin");
  list->ItemRenderer->Child("Skin")->Add<Button>();
  list->ItemRenderer->SetActive(false);
  std::vector<int> numbers(41);
  std::iota(numbers.begin(), numbers.end(), 0);
  list->SetDataProvider<NumberView>(numbers);
  // Looked up anew at each call because views are reused. The index must be in view, since get()
  // gives null for others.
  const auto skin = [&](int index) { return list->get(index)->ViewRoot()->Child<Button>("Skin"); };

  // Cells are 300 by 200 in 2 columns, so the middle row holds items 2 and 3, with 3 on the right.
  Tap({150, 0});
  EXPECT_THAT(list->SelectedIndices(), ElementsAre(3));
  EXPECT_TRUE(skin(3)->IsSelected());
  Tap({-150, 0});
  EXPECT_TRUE(skin(2)->IsSelected());
  EXPECT_FALSE(skin(3)->IsSelected());
  Tap({150, 0});
  Fling({0, 0}, {0, 120}, 2);
  Frames(40);
  EXPECT_EQ(view->CurrentPage(), 1);
  // Page 1 starts at item 6. Item 3 has lost its view but is still selected until the next tap
  // replaces it.
  EXPECT_FALSE(list->get(3));
  Tap({-150, 200});
  EXPECT_THAT(list->SelectedIndices(), ElementsAre(6));
  view->SetCurrentPageFixed(99);
  Frames();
  // Page 99 is cut to the last one. Item 40 is alone in row 21, the bottom row of the seventh
  // page, hence the left column at -200.
  EXPECT_EQ(frame->Child("40")->CanvasPosition(), Vec2(-150, -200));

  list->MyTopOrDown = ScrollList::TopOrDown::Down;
  list->SetDataProvider<NumberView>(numbers);
  Frames(2);
  EXPECT_EQ(list->SelectedIndex(), -1);
  EXPECT_TRUE(list->get(40));
  // Four rows of 2 views serve all 41 numbers: three rows fill the view and one is spare.
  EXPECT_EQ(view->Content()->ChildCount(), 8);
}

}  // namespace
