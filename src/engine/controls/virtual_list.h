// A scroll view in which only the rows near the view exist, so that its length costs nothing.
//
//   <VirtualList name="Mails" spacing="12"><MailRow name="Item"/></VirtualList>
//   list->Init<MailRow>(mails.size(), "Item", {this, &Inbox::FillRow});
//
// The row templates are the children of "Viewport/Content" or "Content", or else of "Viewport" or
// of the list's own node. Each row keeps its own size, which may change while it is shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/controls/row_pool.h"
#include "engine/controls/scroll_view.h"

class VirtualList : public ScrollView {
 public:
  // As a count: the list ends where the provider first gives no row.
  static constexpr int kUnbounded = -1;

  // Fills and returns a row from NewRow, or nothing to leave that index out.
  using Provider = Callback<Ref<Node>(int index)>;

  // Rows are made within the `create` distances of the view and reused beyond the `recycle` ones.
  struct Settings {
    float recycle_before = 300;
    float create_before = 200;
    float recycle_after = 300;
    float create_after = 200;
    float snap_speed = 145;  // A fling slower than this turns into a snap.
  };

  struct Row {
    float End() const { return start + length; }

    int index = 0;
    Ref<Node> node;
    float start = 0;  // Along the list, from an origin that moves as it scrolls.
    float length = 0;
  };

  // The provider is first asked late in the frame, or by any of the calls that fill at once.
  void Init(int count, Provider provider);
  void Init(int count, Provider provider, const Settings& settings);
  // For one kind of row, with a `Cell` component on it; `Cell` may also be Node.
  template <class Cell>
  void Init(int count, std::string kind, Callback<void(Cell&, int index)> fill) {
    Init(count, {fill.GetOwner(), [this, kind = std::move(kind), fill](int index) {
                   const Ref<Node> row = NewRow(kind);
                   fill(*PartOf<Cell>(row), index);
                   return row;
                 }});
  }
  bool IsInitialized() const { return static_cast<bool>(provider_); }
  void SetSettings(const Settings& settings);

  // For the provider: a row made from the named template, or a used one of that kind.
  Ref<Node> NewRow(std::string_view kind);
  template <class Cell>
  Ref<Cell> NewRow(std::string_view kind) {
    return PartOf<Cell>(NewRow(kind));
  }
  void AddTemplate(Ref<Node> node);

  // --- These ask the provider for every shown row at once, even when the list is disabled ---

  int Count() const { return count_; }
  void SetCount(int count, bool back_to_start = true);
  // Each index gets the node it had.
  void Refresh();
  // Puts the row `offset` after the start of the view, as far as the list's ends allow.
  void JumpTo(int index, float offset = 0);
  // Moves the least that shows all of the row `index` (its start, if it is longer than the view),
  // as far as the list's ends allow.
  void ShowWhole(int index);

  // --- The rows that exist, in order. Copy them before a loop that changes the list. ---

  const std::vector<Row>& Rows() const { return rows_; }
  Ref<Node> RowAt(int index) const;
  // From the start of the view to the start of the row.
  float OffsetInView(const Row& row) const { return row.start - Scrolled(); }
  // From the view's snap point to the row's; positive for later rows.
  float DistanceToSnap(const Row& row) const;

  // --- Snapping. With `snap` set the list also snaps by itself whenever it slows down. ---

  void SetSnaps(bool snaps) { snaps_ = snaps; }
  // The index of the row nearest to the snap point; -1 without rows.
  int Nearest() const { return nearest_; }
  // Glides there.
  void SnapTo(int index);
  // Ends the snap that is under way or due at once.
  void FinishSnap();
  // Leaves the list where it is.
  void CancelSnap();

  // Estimated from the shown rows.
  float Fraction(Axis axis) const override;
  void SetFraction(Axis axis, float fraction) override;
  float ContentLength(Axis axis) const override;

  void Describe(Fields& fields) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  Signal<int> on_nearest_changed;
  Signal<int> on_snap_finished;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  Range RestRange(Axis axis) const override;

 private:
  enum Side { kBefore = -1, kAfter = 1 };

  // A row and its offset in the view, from which the list is built anew.
  struct Anchor {
    int index = 0;
    float offset = 0;
  };

  template <class Cell>
  static Ref<Cell> PartOf(const Ref<Node>& row) {
    if constexpr (std::same_as<Cell, Node>) {
      return row;
    } else {
      return row->Require<Cell>();
    }
  }

  // The list's own measure runs forward from its first row, whichever way that is on screen.
  Axis MainAxis() const { return Scrolls(kVertical) ? kVertical : kHorizontal; }
  float Forward() const { return (MainAxis() == kHorizontal) != reversed_ ? 1 : -1; }
  float Scrolled() const { return -Forward() * Content()->Position()[MainAxis()]; }
  void SetScrolled(float scrolled) { SetContentPosition(MainAxis(), -Forward() * scrolled); }
  float ViewLength() const { return Viewport()->Size()[MainAxis()]; }
  float LengthOf(const Node& row) const;
  float AveragePitch() const;
  Range ScrollRange() const;
  std::size_t FirstInView() const;
  Anchor CurrentAnchor() const;

  void Prepare();
  void Update();
  void Arrange();
  void Rebuild(Anchor anchor);
  void Reflow();
  void Fill();
  void Confine();
  bool Grow(Side side);
  void Trim(Side side);
  std::optional<Row> Provide(std::int64_t index, Side side);
  void Place();

  void UpdateNearest();
  float DistanceToTarget() const;
  bool Glide();
  void EndSnap();

  float spacing_ = 0;
  float padding_start_ = 0;
  float padding_end_ = 0;
  float short_alignment_ = 0;  // Where rows that do not fill the view sit: 0.5 is the middle.
  bool reversed_ = false;      // The first row is at the bottom, or on the right.
  bool snaps_ = false;
  float view_snap_point_ = 0.5F;
  float row_snap_point_ = 0.5F;

  Settings settings_;
  Provider provider_;
  int count_ = 0;
  RowPool pool_;
  // Kept in a vector, which keeps the room of the most rows it has held, where a deque takes a
  // block and gives one back as its rows move through it.
  std::vector<Row> rows_;
  std::optional<Anchor> rebuild_;
  int asked_index_ = 0;
  bool prepared_ = false;
  bool updating_ = false;
  bool has_first_ = false;  // No row comes before the shown ones.
  bool has_last_ = false;

  int nearest_ = -1;
  std::optional<int> snap_target_;
  bool snap_due_ = false;
};
