// Making, placing and reusing the rows. Snapping is in virtual_list_snap.cpp.

#include "engine/controls/virtual_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/controls/scrollbar.h"
#include "engine/scene/fields.h"

namespace {

// After this many indexes in a row that the provider leaves out, the list counts as ended.
constexpr int kLongestGap = 32;
// The origin moves with the view, because a float cannot tell pixels apart a million rows down.
constexpr float kFarthestOrigin = 8192;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

void VirtualList::Init(int count, Provider provider) {
  Prepare();
  provider_ = std::move(provider);
  count_ = std::max(count, kUnbounded);
  rebuild_ = Anchor{0, padding_start_};
  snap_due_ = true;
}

void VirtualList::Init(int count, Provider provider, const Settings& settings) {
  SetSettings(settings);
  Init(count, std::move(provider));
}

void VirtualList::SetSettings(const Settings& settings) {
  settings_ = settings;
  // The list finds its ends by looking past the view, and must not recycle what it has just made.
  settings_.create_before = std::max(settings.create_before, 1.0F);
  settings_.create_after = std::max(settings.create_after, 1.0F);
  settings_.recycle_before = std::max(settings.recycle_before, settings_.create_before);
  settings_.recycle_after = std::max(settings.recycle_after, settings_.create_after);
}

Ref<Node> VirtualList::NewRow(std::string_view kind) {
  return pool_.Take(kind, asked_index_, Content());
}

void VirtualList::AddTemplate(Ref<Node> node) {
  Prepare();
  // As in a column, a row with no width of its own takes the list's.
  if (MainAxis() == kVertical && HasAutomaticSize(*node, kHorizontal)) {
    Placement placement = node->GetPlacement();
    placement.anchor_min.x = placement.position.x = placement.size_delta.x = 0;
    placement.anchor_max.x = 1;
    node->SetPlacement(placement);
  }
  pool_.AddTemplate(node);
}

void VirtualList::SetCount(int count, bool back_to_start) {
  count_ = std::max(count, kUnbounded);
  back_to_start ? JumpTo(0, padding_start_) : Refresh();
}

void VirtualList::Refresh() {
  Prepare();
  if (!rebuild_) rebuild_ = CurrentAnchor();
  Update();
}

void VirtualList::JumpTo(int index, float offset) {
  Prepare();
  StopMoving();
  snap_target_.reset();
  snap_due_ = true;
  rebuild_ = Anchor{index, offset};
  Update();
}

void VirtualList::ShowWhole(int index) {
  Prepare();
  Update();
  const auto find = [&] { return std::ranges::find(rows_, index, &Row::index); };
  const auto whole = [&](const Row& row) {
    const float offset = OffsetInView(row);
    return offset >= 0 && offset + row.length <= ViewLength();
  };
  auto row = find();
  if (row == rows_.end()) {
    // A row that is not made lies wholly before the view or wholly after it.
    const bool before = !rows_.empty() && index < rows_.front().index;
    JumpTo(index);
    row = find();
    if (before || row == rows_.end()) return;
  } else if (whole(*row)) {
    return;
  } else if (OffsetInView(*row) < 0) {
    return JumpTo(index);
  }
  const float at_the_end = std::max(ViewLength() - row->length, 0.0F);
  JumpTo(index, at_the_end);
  if (!snaps_) return;
  // A list that snaps rests on the first row that the view now shows whole, where that keeps all
  // of this one in view, and not on a row cut by the view's start.
  const auto first = std::ranges::find_if(rows_, [&](const Row& each) { return whole(each); });
  if (first == rows_.end()) return;
  const int rest = first->index;
  JumpTo(rest, ViewLength() * view_snap_point_ - first->length * row_snap_point_);
  row = find();
  if (row != rows_.end() && whole(*row)) {
    snap_target_ = rest;
  } else {
    JumpTo(index, at_the_end);
    CancelSnap();
  }
}

Ref<Node> VirtualList::RowAt(int index) const {
  const auto row = std::ranges::find(rows_, index, &Row::index);
  return row == rows_.end() ? nullptr : row->node;
}

float VirtualList::Fraction(Axis axis) const {
  const double range = ContentLength(axis) - ViewLength();
  if (axis != MainAxis() || range <= 0) return 0;
  const Row& first = rows_.front();
  const double passed =
      padding_start_ + static_cast<double>(first.index) * AveragePitch() - OffsetInView(first);
  return static_cast<float>(Forward() > 0 ? passed / range : 1 - passed / range);
}

void VirtualList::SetFraction(Axis axis, float fraction) {
  if (axis != MainAxis() || rows_.empty()) return;
  const double range = ContentLength(axis) - ViewLength();
  const double passed = range * (Forward() > 0 ? fraction : 1 - fraction) - padding_start_;
  const double pitch = AveragePitch();
  const int index = std::max(FloorToInt(passed / pitch), 0);
  JumpTo(index, static_cast<float>(index * pitch - passed));
}

float VirtualList::ContentLength(Axis axis) const {
  if (axis != MainAxis() || rows_.empty()) return 0;
  const double count = count_ == kUnbounded || has_last_ ? rows_.back().index + 1.0 : count_;
  return static_cast<float>(count * AveragePitch()) - spacing_ + padding_start_ + padding_end_;
}

void VirtualList::Describe(Fields& fields) {
  ScrollView::Describe(fields);
  fields("spacing", spacing_);
  fields("padding-start", padding_start_);
  fields("padding-end", padding_end_);
  fields("short-alignment", short_alignment_);
  fields("reversed", reversed_);
  fields("snap", snaps_);
  fields("view-snap-point", view_snap_point_);
  fields("row-snap-point", row_snap_point_);
}

void VirtualList::OnCreate() {
  Prepare();
  ScrollView::OnCreate();
}

void VirtualList::OnLateUpdate() {
  if (!Content()) return;
  if (!Glide()) Coast();
  Update();
  if (IsAlive()) Report();
}

ScrollView::Range VirtualList::RestRange(Axis axis) const {
  if (axis != MainAxis()) return {};
  const Range range = ScrollRange();
  return Forward() < 0 ? range : Range{-range.max, -range.min};
}

// Never nothing, or filling the view would never end.
float VirtualList::LengthOf(const Node& row) const {
  return std::max(row.Size()[MainAxis()], 1 - std::min(spacing_, 0.0F));
}

float VirtualList::AveragePitch() const {
  return (rows_.back().End() + spacing_ - rows_.front().start) / static_cast<float>(rows_.size());
}

ScrollView::Range VirtualList::ScrollRange() const {
  if (rows_.empty()) return {};
  const float min = has_first_ ? rows_.front().start - padding_start_ : -kInfinity;
  const float max = has_last_ ? rows_.back().End() + padding_end_ - ViewLength() : kInfinity;
  if (min <= max) return {min, max};
  const float rest = std::lerp(min, max, short_alignment_);
  return {rest, rest};
}

std::size_t VirtualList::FirstInView() const {
  std::size_t i = 0;
  while (i + 1 < rows_.size() && rows_[i].End() <= Scrolled()) ++i;
  return i;
}

VirtualList::Anchor VirtualList::CurrentAnchor() const {
  if (rows_.empty()) return {0, padding_start_};
  const Row& row = rows_[FirstInView()];
  return {row.index, OffsetInView(row)};
}

// Not left to OnCreate, because windows fill lists that have never been shown.
void VirtualList::Prepare() {
  if (std::exchange(prepared_, true)) return;
  Ref<Node> viewport = GetNode().FindPath("Viewport");
  if (!viewport) viewport = GetNode();
  Ref<Node> content = viewport->FindPath("Content");
  const std::vector<Ref<Node>> templates = (content ? content : viewport)->Children();
  if (!content) content = Node::Create("Content", viewport);
  content->SetAutoSize(false, false);
  content->SetPlacement(Placement::Stretched());
  SetContent(content);
  for (const Ref<Node>& each : templates) {
    if (!each->Peek<Scrollbar>()) AddTemplate(each);
  }
}

// Providers and rows run game code, which may call back in or destroy the list. A call from within
// only leaves its anchor, for the next update.
void VirtualList::Update() {
  if (!provider_ || updating_ || !Content()) return;
  FlushLayout();
  updating_ = true;
  try {
    Arrange();
  } catch (...) {
    // Once the list is destroyed its handles throw, which is how the work is called off.
    if (IsAlive()) LogCurrentException("VirtualList");
  }
  updating_ = false;
  if (IsAlive()) UpdateNearest();
}

void VirtualList::Arrange() {
  const bool lost_a_row = std::ranges::any_of(rows_, [](const Row& row) { return !row.node; });
  const bool awaits_rows = count_ == kUnbounded && rows_.empty();
  if (!rebuild_ && (lost_a_row || awaits_rows)) rebuild_ = CurrentAnchor();
  const std::optional<Anchor> anchor = std::exchange(rebuild_, std::nullopt);
  anchor ? Rebuild(*anchor) : Reflow();

  if (!rows_.empty()) {
    if (count_ == kUnbounded) has_last_ = false;  // It may have grown.
    Fill();
    if (anchor ? !IsDragging() : GetEdges() == Edges::kClamped) Confine();
    Place();
  }
  pool_.HideSpares();
}

void VirtualList::Rebuild(Anchor anchor) {
  for (const Row& row : rows_) pool_.GiveBack(row.node);
  rows_.clear();
  has_first_ = has_last_ = false;

  const int index =
      std::max(count_ == kUnbounded ? anchor.index : std::min(anchor.index, count_ - 1), 0);
  std::optional<Row> row = Provide(index, kAfter);
  if (!row) row = Provide(index - 1, kBefore);
  if (!row) return;
  row->start = Scrolled() + anchor.offset;
  rows_.push_back(*row);
}

// Follows changes of size, keeping the first visible row still.
void VirtualList::Reflow() {
  const std::size_t still = FirstInView();
  for (Row& row : rows_) row.length = LengthOf(*row.node);
  for (std::size_t i = still + 1; i < rows_.size(); ++i) {
    rows_[i].start = rows_[i - 1].End() + spacing_;
  }
  for (std::size_t i = still; i > 0; --i) {
    rows_[i - 1].start = rows_[i].start - spacing_ - rows_[i - 1].length;
  }
}

// Trims as it grows, so that a long step needs no more nodes than a short one.
void VirtualList::Fill() {
  const float near = Scrolled() - settings_.create_before;
  const float far = Scrolled() + ViewLength() + settings_.create_after;
  do {
    Trim(kBefore);
  } while (rows_.back().End() + spacing_ < far && Grow(kAfter));
  do {
    Trim(kAfter);
  } while (rows_.front().start - spacing_ > near && Grow(kBefore));
}

// Moving back from one end can bring the other into view, hence twice.
void VirtualList::Confine() {
  for (int pass = 0; pass < 2 && GetEdges() != Edges::kOpen; ++pass) {
    const float inside = ScrollRange().Clamp(Scrolled());
    if (inside == Scrolled()) return;
    SetScrolled(inside);
    StopMoving();
    Fill();
  }
}

bool VirtualList::Grow(Side side) {
  bool& ended = side == kAfter ? has_last_ : has_first_;
  if (ended) return false;
  const Row neighbour = side == kAfter ? rows_.back() : rows_.front();
  std::optional<Row> row = Provide(std::int64_t{neighbour.index} + side, side);
  ended = !row;
  if (ended) return false;

  if (side == kAfter) {
    row->start = neighbour.End() + spacing_;
    row->node->MoveToFront();
    rows_.push_back(*row);
  } else {
    row->start = neighbour.start - spacing_ - row->length;
    row->node->MoveToBack();
    rows_.insert(rows_.begin(), *row);
  }
  return true;
}

// One row always stays, as the mark from which the others are placed.
void VirtualList::Trim(Side side) {
  const float near = Scrolled() - settings_.recycle_before;
  const float far = Scrolled() + ViewLength() + settings_.recycle_after;
  while (side == kBefore && rows_.size() > 1 && rows_.front().End() < near) {
    pool_.GiveBack(rows_.front().node);
    rows_.erase(rows_.begin());
    has_first_ = false;
  }
  while (side == kAfter && rows_.size() > 1 && rows_.back().start > far) {
    pool_.GiveBack(rows_.back().node);
    rows_.pop_back();
    has_last_ = false;
  }
}

// The row at `index`, or failing that the next one towards `side`.
std::optional<VirtualList::Row> VirtualList::Provide(std::int64_t index, Side side) {
  const bool unbounded = count_ == kUnbounded;
  const std::int64_t end = unbounded ? std::numeric_limits<int>::max() : count_;
  for (int tries = unbounded ? 1 : kLongestGap; tries > 0; --tries, index += side) {
    if (index < 0 || index >= end || !IsAlive()) break;
    asked_index_ = static_cast<int>(index);
    Ref<Node> node;
    const bool answered = Guarded("row provider", [&] { node = provider_(asked_index_); });
    if (pool_.Keep(node)) {
      FlushLayout();
      return Row{asked_index_, node, 0, LengthOf(*node)};
    }
    if (node) LogError("The row {} did not come from NewRow", node->Path());
    if (node || !answered) break;
  }
  return std::nullopt;
}

void VirtualList::Place() {
  if (const float shift = Scrolled(); std::abs(shift) > kFarthestOrigin) {
    for (Row& row : rows_) row.start -= shift;
    SetScrolled(0);
  }
  const Axis axis = MainAxis();
  const Rect area = Content()->LocalRect();
  for (const Row& row : rows_) {
    const float low_end = Forward() > 0 ? area.min[axis] + row.start : area.max[axis] - row.End();
    Vec2 position = row.node->LocalPosition();
    position[axis] = low_end + row.length * row.node->Pivot()[axis];
    row.node->SetLocalPosition(position);
  }
}
