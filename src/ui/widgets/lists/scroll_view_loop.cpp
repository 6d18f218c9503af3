/*
 * Scrolls through any number of items with a fixed pool of cells. The cell in a slot shows item
 * upIndex * GroupSize + slot, and the content's position is measured from the pool's first row,
 * not from the data's. Recycling therefore changes upIndex, the position and the order of the
 * cells together, so that the picture stands still. SetItems measures, grows the pool and fills
 * it; from then on scrolling and the scrollbar both lead to OnScrollValueChanged.
 */
#include "ui/widgets/lists/scroll_view_loop.h"

#include <algorithm>

#include "core/guide_facts.h"
#include "engine/controls/scrollbar.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/fields.h"

namespace {

// One row is partly out of view at each end.
constexpr int kSpareRows = 2;

// The sign of the content's movement towards later rows.
float Forward(Axis axis) { return axis == kHorizontal ? -1 : 1; }

}  // namespace

void ScrollViewLoop::SetItems(int count, Filler fill, Place place) {
  // The wrapper below reads MaxCount at each call, so it must be current before any cell is
  // filled.
  MaxCount = std::max(count, 0);
  OnUpdateItem = {this, [this, fill = std::move(fill)](int index, Ref<Node> cell) {
                    cell->SetActive(index < MaxCount);
                    if (index < MaxCount) fill(index, cell);
                  }};
  MeasureCells();
  GrowPool();
  const bool keep = place == Place::kKeep;
  // Read before InitScrollView, which may move the content back to its start; the last line
  // restores it.
  const float offset = keep ? position() : 0;
  if (!keep) StopMoving();
  InitScrollView(keep ? upIndex * GroupSize : 0, true, false);
  ChangePosition(offset - position());
}

void ScrollViewLoop::MeasureCells() {
  const Ref<Node> first = Content()->ChildAt(0);
  // The filler may have hidden this cell, and it has to take part in the layout to be measured.
  first->SetActive(true);
  RebuildLayoutNow(*Content());
  FlushLayout();
  const Axis axis = ScrollAxis();
  if (const Ref<Grid> grid = Content()->Get<Grid>()) {
    ChildSize = grid->CellSize();
    Spacing = grid->Spacing()[axis];
    // The number of cells across the scroll direction, and at least 1 because it is used as a
    // divisor.
    GroupSize = std::max(axis == kHorizontal ? grid->Rows() : grid->ColumnsThatFit(), 1);
  } else {
    ChildSize = first->Size();
    Spacing = Content()->Require<LineLayout>()->Spacing();
    GroupSize = 1;
  }
}

void ScrollViewLoop::GrowPool() {
  const int rows_in_view = CeilToInt(viewSize() / std::max(itemSize(), 1.0F));
  // A view of 500 with rows of 110 takes 5 + 2 = 7 rows, or fewer if the data has fewer.
  const int rows = std::min(rows_in_view + kSpareRows, RowOf(MaxCount - 1) + 1);
  const Ref<Node> first = Content()->ChildAt(0);
  // Recycling moves whole rows, so a pool left from another row size is filled up to a multiple.
  // The pool never shrinks; the filler hides surplus cells.
  while (Content()->ChildCount() < rows * GroupSize || Content()->ChildCount() % GroupSize != 0) {
    first->Clone(Content());
  }
}

void ScrollViewLoop::InitScrollView(int init_index, bool force_index, bool start_top) {
  const int row = RowOf(std::max(init_index, 0));
  // Judged by the old pool, before its cells are collected again. Its first and last rows count as
  // outside.
  const bool moves = force_index || row <= upIndex || row >= botomIndex();
  templatesList = Content()->Children();
  const bool overflows = MaxCount > PoolSize();
  // The last row the pool may begin with. For 100 items, 21 cells and 3 in a row it is 78 / 3 + 1
  // = 27, so the pool ends with row 33, the last one.
  const int last_first_row = overflows ? RowOf(MaxCount - 1 - PoolSize()) + 1 : 0;
  upIndex = std::min(moves ? row : upIndex, last_first_row);

  if (NewScrollbar) {
    NewScrollbar->GetNode().SetActive(true);
    NewScrollbar->SetHandleSize(overflows ? viewSize() / (GetCouldMoveSize() + viewSize()) : 1);
    if (overflows && moves) ChangePosition(-position());
  }
  // Filling reads upIndex, so it has to come after the row is settled.
  RefreshList();
  if (upIndex == 0 && start_top) ChangePosition(-position());
  ShowOnScrollbar();
}

void ScrollViewLoop::RefreshList() {
  for (int slot = 0; slot < PoolSize(); ++slot) Fill(slot);
}

void ScrollViewLoop::Fill(int slot) {
  const Ref<Node> cell = templatesList.at(slot);
  // A cell destroyed elsewhere leaves an empty slot, which still counts so that the others keep
  // their indexes.
  if (!cell) return;
  // A hidden list's cells are filled all the same.
  cell->CreateAhead();
  OnUpdateItem(upIndex * GroupSize + slot, cell);
}

void ScrollViewLoop::ClearData() {
  // The cells keep their contents until they are next filled.
  upIndex = 0;
  ResetScrollPosition();
}

float ScrollViewLoop::position() const {
  return Content()->Position()[ScrollAxis()] * Forward(ScrollAxis());
}

void ScrollViewLoop::ChangePosition(float space) {
  SetContentPosition(ScrollAxis(), (position() + space) * Forward(ScrollAxis()));
}

int ScrollViewLoop::RowsAfterPool() const {
  // The pool may hold more rows than the data, which must not count as negative.
  return std::max(RowOf(MaxCount - 1) - botomIndex(), 0);
}

float ScrollViewLoop::GetCouldMoveSize() const {
  // Negative when the data is shorter than the view, so callers check for that. 34 rows of 110 in
  // a view of 500 give 3240.
  return itemSize() * static_cast<float>(RowOf(MaxCount - 1) + 1) - viewSize();
}

// The edges are those of the data, or each end of the pool would resist the finger.
ScrollView::Range ScrollViewLoop::RestRange(Axis axis) const {
  const Range pool = ScrollView::RestRange(axis);
  if (axis != ScrollAxis() || !Recycles()) return pool;
  const float before = itemSize() * static_cast<float>(upIndex);
  const float after = itemSize() * static_cast<float>(RowsAfterPool());
  // Sideways, later rows lie towards negative x, so the two ends swap. With the pool on rows 10 to
  // 16 of 34, a vertical list gains 1100 before and 1870 after.
  return axis == kHorizontal ? Range{pool.min - after, pool.max + before}
                             : Range{pool.min - before, pool.max + after};
}

void ScrollViewLoop::OnScrollValueChanged() {
  if (!Recycles()) return;
  // With rows of 110, a position of 250 moves two rows forward and leaves 30, while -20 moves one
  // row back and leaves 90. The loops stop at the ends of the data.
  int rows = FloorToInt(position() / itemSize());
  for (; rows > 0 && RowsAfterPool() > 0; --rows) RecycleForward();
  for (; rows < 0 && upIndex > 0; ++rows) RecycleBackward();
  ShowOnScrollbar();
}

void ScrollViewLoop::RecycleForward() {
  ++upIndex;
  // Makes up for the layout closing the gap of the removed row, so the rows in view don't jump.
  ChangePosition(-itemSize());
  for (int i = 0; i < GroupSize; ++i) MoveCell(0, PoolSize() - 1);
  for (int slot = PoolSize() - GroupSize; slot < PoolSize(); ++slot) Fill(slot);
}

void ScrollViewLoop::RecycleBackward() {
  --upIndex;
  ChangePosition(itemSize());
  // Taking the last cell each time and putting it in front keeps the order within the row.
  for (int i = 0; i < GroupSize; ++i) MoveCell(PoolSize() - 1, 0);
  for (int slot = GroupSize - 1; slot >= 0; --slot) Fill(slot);
}

// Switching the cell off and on ends whatever it was doing for its last item.
void ScrollViewLoop::MoveCell(int from, int to) {
  const Ref<Node> cell = templatesList.at(from);
  templatesList.erase(templatesList.begin() + from);
  templatesList.insert(templatesList.begin() + to, cell);
  if (!cell) return;
  cell->SetActive(false);
  // The layout places cells by sibling order, which must match templatesList.
  cell->SetSiblingIndex(to);
  cell->SetActive(true);
}

void ScrollViewLoop::ShowOnScrollbar() {
  if (!NewScrollbar) return;
  const float extent = GetCouldMoveSize();
  const float offset = position() + itemSize() * static_cast<float>(upIndex);
  // Set silently, or the change would come back through OnScrollBarValueChange. At row 10 and
  // position 50 of a 3240 extent it reads 1 - 1150 / 3240, about 0.645.
  NewScrollbar->SetValueSilently(extent > 0 ? 1 - offset / extent : 1);
}

void ScrollViewLoop::OnScrollBarValueChange(float value) {
  const float offset = (1 - value) * std::max(GetCouldMoveSize(), 0.0F);
  StopMoving();
  // The offset is from the start of the data, so the rows before the pool are taken off. The
  // position may then lie far outside the pool until the call below recycles enough rows.
  ChangePosition(offset - itemSize() * static_cast<float>(upIndex) - position());
  OnScrollValueChanged();
}

void ScrollViewLoop::OnCreate() {
  ScrollView::OnCreate();
  on_scrolled.Add(this, &ScrollViewLoop::OnScrollValueChanged);
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (Bar(axis)) NewScrollbar = Bar(axis);
    // Detached from the base class, so that the bar is driven here by the length of the data. If
    // both axes have a bar, the vertical one is kept.
    SetBar(axis, nullptr);
  }
  if (NewScrollbar) NewScrollbar->on_changed.Add(this, &ScrollViewLoop::OnScrollBarValueChange);
}

void ScrollViewLoop::OnDestroy() {
  for (const Ref<Node>& cell : std::exchange(templatesList, {})) {
    if (cell) cell->Destroy();
  }
}

void ScrollViewLoop::OnBeginDrag(const PointerEvent& event) {
  if (!IsGuideRunning()) ScrollView::OnBeginDrag(event);
}

void ScrollViewLoop::OnDrag(const PointerEvent& event) {
  // Checked here as well as at the start, so a guide that begins during a drag halts it.
  if (!IsGuideRunning()) ScrollView::OnDrag(event);
}

void ScrollViewLoop::OnWheel(const PointerEvent& event) {
  if (!IsGuideRunning()) ScrollView::OnWheel(event);
}

void ScrollViewLoop::Describe(Fields& fields) {
  ScrollView::Describe(fields);
  // SetItems measures these three anew, so the values given here last only where a window builds
  // the pool itself.
  fields("child-size", ChildSize);
  fields("child-spacing", Spacing);
  fields("group-size", GroupSize);
  fields.Optional("NewScrollbar", NewScrollbar);
}
