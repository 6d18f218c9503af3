// A long list or grid made of a few cells: the row that scrolls out of view is moved to the other
// end and filled again. The layout of "Content" places the cells.
//
//   <ScrollViewLoop name="List" style="scroll-grid"><Include name="Cell" .../></ScrollViewLoop>
//   list_->SetItems<HeroCell>(heroes.size(), {this, &HeroList::FillCell});
#pragma once

#include <vector>

#include "engine/base/numeric.h"
#include "engine/controls/scroll_view.h"

class ScrollViewLoop : public ScrollView {
 public:
  using Filler = Callback<void(int index, Ref<Node> cell)>;
  enum class Place { kStart, kKeep };

  // Sets everything up from the content's layout and its first child, which is cloned as often as
  // it takes to cover the view. `fill` sees only indexes below `count`.
  void SetItems(int count, Filler fill, Place place = Place::kStart);
  template <class Cell>
  void SetItems(int count, Callback<void(int index, Cell& cell)> fill,
                Place place = Place::kStart) {
    const auto fill_node = [fill](int index, Ref<Node> cell) {
      fill(index, *cell->Require<Cell>());
    };
    SetItems(count, {fill.GetOwner(), fill_node}, place);
  }

  // Takes the content's children as the pool and fills them, with the row of `init_index` first as
  // far as possible. Unless forced, a row that is inside the pool moves nothing. `start_top` also
  // scrolls back to the very start when the first row is 0.
  void InitScrollView(int init_index, bool force_index, bool start_top);
  void RefreshList();
  void ClearData();

  // The data row that the pool begins with.
  int UpIndex() const { return upIndex; }
  // How far the content has moved forward from its start.
  float position() const;
  void ChangePosition(float space);
  void ResetScrollPosition() { Content()->SetPosition({0, 0}); }

  void Describe(Fields& fields) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  // For a window that builds the pool itself, in whole rows, and then calls InitScrollView.
  Vec2 ChildSize{};
  float Spacing = 0;
  int GroupSize = 1;  // Cells in a row.
  int MaxCount = 20;
  bool LoopState = true;
  // Must hide a cell whose index is MaxCount or more, and show any other.
  Filler OnUpdateItem;
  // Taken over from the scroll view. It reads 1 at the start of the data and 0 at its end.
  Ref<Scrollbar> NewScrollbar;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  Range RestRange(Axis axis) const override;

 private:
  Axis ScrollAxis() const { return Scrolls(kHorizontal) ? kHorizontal : kVertical; }
  float itemSize() const { return ChildSize[ScrollAxis()] + Spacing; }
  float viewSize() const { return Viewport()->Size()[ScrollAxis()]; }
  int RowOf(int index) const { return CheckedDivide(index, GroupSize); }
  int PoolSize() const { return static_cast<int>(templatesList.size()); }
  int botomIndex() const { return upIndex + RowOf(PoolSize() - 1); }
  int RowsAfterPool() const;
  bool Recycles() const { return LoopState && itemSize() > 0 && PoolSize() >= GroupSize; }
  float GetCouldMoveSize() const;

  void MeasureCells();
  void GrowPool();
  void Fill(int slot);
  void OnScrollValueChanged();
  void RecycleForward();
  void RecycleBackward();
  void MoveCell(int from, int to);
  void ShowOnScrollbar();
  void OnScrollBarValueChange(float value);

  std::vector<Ref<Node>> templatesList;  // In the order shown.
  int upIndex = 0;
};
