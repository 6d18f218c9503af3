/*
 * Builds small trees of boxes and labels, lets FlushLayout settle them and compares the sizes and
 * rectangles with sums worked out by hand. Columns, rows and grids are covered first, then what
 * happens to positions and sizes that code sets itself, how little is laid out again after a
 * change, and boxes that keep a ratio. Most changes take effect at the next FlushLayout, so it
 * stands between a change and its check; the ratio test needs none.
 */
#include "engine/layout/layout_group.h"
#include "tests/engine/drawing_support.h"

namespace {

constexpr std::string_view kLongText = "The quick brown fox jumps over the lazy dog and runs away";

// Takes the centre, not a corner: Around(-210, 0, 80, 80) runs from -250 to -170 across.
Rect Around(float x, float y, float width, float height) {
  return {{x - width / 2, y - height / 2}, {x + width / 2, y + height / 2}};
}

TEST(Layout, AColumnStretchesWrapsAndFitsItsContent) {
  const Ref<Node> column = MakeBox(nullptr, {400, kAuto});
  Attach<Column>(column, {{"padding", "20 10"}, {"spacing", "5"}});
  const Ref<Node> background = MakeBox(column, {0, 0});
  // A stretched child takes no place in the column: it adds neither height nor spacing below, and
  // follows the column's final size.
  background->SetPlacement(Placement::Stretched());
  const Ref<Node> icon = MakeBox(column, {50, 60});
  const Ref<Label> label = MakeLabel(column, {kAuto, kAuto}, kLongText, {{"font-size", "40"}});
  FlushLayout();

  ASSERT_GT(label->LineCount(), 2);
  EXPECT_EQ(label->Shown().scale, 1);
  // The column's 400 less a padding of 20 on either side.
  EXPECT_EQ(label->GetNode().Size().x, 360);
  EXPECT_NEAR(column->Size().y, 10 + 60 + 5 + 48 * label->LineCount() + 10, 0.01);
  EXPECT_NEAR(icon->CanvasRect().max.y, column->CanvasRect().max.y - 10, 0.01);
  EXPECT_EQ(background->Size(), column->Size());

  label->SetText("Short");
  icon->SetActive(false);
  FlushLayout();
  // The hidden icon gives up its spacing of 5 as well as its height, leaving one line of 48
  // between the paddings.
  EXPECT_NEAR(column->Size().y, 10 + 48 + 10, 0.01);
}

TEST(Layout, ARowSharesSpareRoomAndTakesMissingRoomFromTexts) {
  const Ref<Node> row = MakeBox(nullptr, {500, 100});
  Attach<Row>(row, {{"spacing", "10"}});
  const Ref<Node> icon = MakeBox(row, {80, 80});
  const Ref<Node> one = MakeBox(row, {1, 20});
  const Ref<Node> three = MakeBox(row, {1, 20});
  one->Add<LayoutElement>()->SetFlex(1);
  three->Add<LayoutElement>()->SetFlex(3);
  FlushLayout();
  // The row runs from -250 to 250. The icon's 80 and two gaps of 10 leave 400, shared 1 to 3 as
  // 100 and 300; the boxes' own width of 1 does not count.
  EXPECT_EQ(icon->CanvasRect(), Around(-210, 0, 80, 80));
  EXPECT_EQ(one->CanvasRect(), Around(-110, 0, 100, 20));
  EXPECT_EQ(three->CanvasRect(), Around(100, 0, 300, 20));

  one->Destroy();
  // An ignored child stays in the tree but takes no room, so the label and the icon have the row
  // to themselves.
  three->Get<LayoutElement>()->SetIgnored(true);
  const Ref<Label> label = MakeLabel(row, {kAuto, kAuto}, kLongText);
  FlushLayout();
  EXPECT_EQ(icon->Size().x, 80);
  EXPECT_NEAR(label->GetNode().CanvasRect().max.x, 250, 0.01);
  EXPECT_LE(label->GetNode().Size().y, 100);
}

TEST(Layout, ABubbleGrowsWithItsTextUpToALimitAndShrinksAgain) {
  const Ref<Node> bubble = MakeBox(nullptr, {kAuto, kAuto});
  Attach<Column>(bubble, {{"padding", "10"}});
  const Ref<Label> label = MakeLabel(bubble, {kAuto, kAuto}, kLongText);
  label->GetNode().Add<LayoutElement>()->SetMaxWidth(300);
  MakeBox(bubble, {kAuto, 2});  // A rule, as wide as the rest.
  FlushLayout();
  // The text stops at its limit of 300, and the padding adds 10 on each side.
  EXPECT_EQ(bubble->Size().x, 320);

  label->SetText("Hi there");
  FlushLayout();
  EXPECT_NEAR(bubble->Size().x, label->PreferredWidth() + 20, 0.01);
  EXPECT_EQ(label->LineCount(), 1);
}

TEST(Layout, GridsFillByRowOrByColumn) {
  // Five cells of 100 by 50 with gaps of 10 go into a width of 320. A column count of 0 means as
  // many as fit, here 3, so two rows make 50 + 10 + 50 = 110. Two columns need three rows, 170
  // high. With rows fixed, cells fill downwards, so the fourth is the second of the second column.
  const struct {
    std::string_view fixed, count;
    float height;
    Vec2 fourth_cell;
  } kCases[] = {
      {"columns", "0", 110, {-110, -30}},
      {"columns", "2", 170, {0, 0}},
      {"rows", "2", 110, {0, -30}},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(std::string(each.fixed) + each.count.data());
    const Ref<Node> grid = MakeBox(nullptr, {320, kAuto});
    Attach<Grid>(
        grid,
        {{"cell", "100 50"}, {"spacing", "10"}, {"align", "top-left"}, {each.fixed, each.count}});
    RebuildLayoutNow(*grid);
    // An empty grid has no height, not even a gap's.
    EXPECT_EQ(grid->Size().y, 0);
    for (int i = 0; i < 5; ++i) MakeBox(grid, {1, 1});
    FlushLayout();
    EXPECT_EQ(grid->Size().y, each.height);
    EXPECT_EQ(grid->ChildAt(3)->CanvasRect(),
              Around(each.fourth_cell.x, each.fourth_cell.y, 100, 50));
  }
}

TEST(Layout, WhatCodeSetsSurvives) {
  const Ref<Node> row = MakeBox(nullptr, {kAuto, kAuto});
  row->Add<Row>();
  const Ref<Node> first = MakeBox(row, {100, 100});
  const Ref<Node> moved = MakeBox(row, {100, 100});
  moved->SetLocalPosition({7, 300});
  FlushLayout();
  MakeBox(row, {100, 100});
  FlushLayout();
  EXPECT_EQ(moved->LocalPosition(), Vec2(7, 300));
  // The row is now 300 wide, and the moved cell still holds its slot, so the first one is centred
  // at -100.
  EXPECT_EQ(first->LocalPosition(), Vec2(-100, 0));

  // A clone is placed afresh, and so is a cell that is reset to zero.
  const Ref<Node> clone = moved->Clone(row);
  moved->SetLocalPosition({0, 0});
  FlushLayout();
  // Four cells make the row 400 wide, with centres at -150, -50, 50 and 150; the clone, added
  // last, takes the last.
  EXPECT_EQ(moved->LocalPosition(), Vec2(-50, 0));
  EXPECT_EQ(clone->LocalPosition(), Vec2(150, 0));

  row->SetWidth(900);
  first->SetHeight(140);
  FlushLayout();
  // The width set by code replaces the automatic one, while the height still follows the tallest
  // cell.
  EXPECT_EQ(row->Size(), Vec2(900, 140));
}

TEST(Layout, OnlyWhatChangedIsLaidOut) {
  std::vector<Ref<Label>> labels;
  for (int i = 0; i < 50; ++i) {
    const Ref<Node> row = MakeBox(nullptr, {600, 100});
    row->Add<Row>();
    labels.push_back(MakeLabel(row, {kAuto, kAuto}, "Gold"));
  }
  FlushLayout();
  const int settled = LayoutCount();
  labels[3]->SetText("Gold");
  FlushLayout();
  // Setting the text a label already has must not cause any layout.
  EXPECT_EQ(LayoutCount(), settled);

  labels[3]->SetText("More gold");
  FlushLayout();
  EXPECT_NEAR(labels[3]->GetNode().Size().x, labels[3]->PreferredWidth(), 0.01);
  // Only the changed label's own row may be laid out again, not the other 49.
  EXPECT_LE(LayoutCount(), settled + 2);
}

TEST(Layout, AnAspectFitFollowsItsParent) {
  const Ref<Node> parent = MakeBox(nullptr, {400, 400});
  const Ref<AspectFit> fit = MakeBox(parent, {1, 1})->Add<AspectFit>();
  fit->SetRatio(2);
  // The ratio is width to height: 2 fits a 400 square as 400 by 200, and a parent 100 high as 200
  // by 100. Covering that same parent takes 400 by 200, which spills over its height.
  EXPECT_EQ(fit->GetNode().Size(), Vec2(400, 200));
  parent->SetSize({400, 100});
  EXPECT_EQ(fit->GetNode().Size(), Vec2(200, 100));
  fit->SetMode(AspectFit::Mode::kCoverParent);
  EXPECT_EQ(fit->GetNode().Size(), Vec2(400, 200));
}

}  // namespace
