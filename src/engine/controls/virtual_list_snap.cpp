// How a virtual list comes to rest on a row.

#include <algorithm>
#include <cmath>

#include "engine/controls/virtual_list.h"

namespace {

constexpr float kGlideRate = 12;  // Per second, of the distance that is left.
constexpr float kSlowestGlide = 120;
// A farther target is jumped towards first: gliding there would build every row on the way.
constexpr int kLongestGlide = 30;

}  // namespace

float VirtualList::DistanceToSnap(const Row& row) const {
  return OffsetInView(row) + row.length * row_snap_point_ - ViewLength() * view_snap_point_;
}

void VirtualList::SnapTo(int index) {
  index = std::max(count_ == kUnbounded ? index : std::min(index, count_ - 1), 0);
  if (rebuild_) Update();
  if (rows_.empty()) return;
  if (index - kLongestGlide > rows_.back().index) JumpTo(index - kLongestGlide);
  if (!rows_.empty() && index < rows_.front().index - kLongestGlide) JumpTo(index + kLongestGlide);
  snap_target_ = index;
}

void VirtualList::FinishSnap() {
  if (rebuild_) Update();
  if (!snap_target_ && snaps_ && nearest_ >= 0) snap_target_ = nearest_;
  if (!snap_target_) return;
  StopMoving();
  // The first move rests on an estimate; the rows and the end it reveals correct the next ones.
  for (int pass = 0; pass < 3 && snap_target_ && !rows_.empty() && IsAlive(); ++pass) {
    SetScrolled(Scrolled() + DistanceToTarget());
    Update();
  }
  EndSnap();
}

void VirtualList::CancelSnap() {
  snap_target_.reset();
  snap_due_ = false;
}

void VirtualList::OnBeginDrag(const PointerEvent& event) {
  snap_target_.reset();
  snap_due_ = true;
  ScrollView::OnBeginDrag(event);
}

void VirtualList::OnWheel(const PointerEvent& event) {
  if (snaps_ && event.wheel_notches.y != 0) {
    const bool onwards = (event.wheel_notches.y < 0) != reversed_;
    return SnapTo(snap_target_.value_or(nearest_) + (onwards ? 1 : -1));
  }
  CancelSnap();
  ScrollView::OnWheel(event);
}

void VirtualList::UpdateNearest() {
  const auto distance = [this](const Row& row) { return std::abs(DistanceToSnap(row)); };
  const int nearest = rows_.empty() ? -1 : std::ranges::min_element(rows_, {}, distance)->index;
  if (std::exchange(nearest_, nearest) != nearest && nearest >= 0) on_nearest_changed.Emit(nearest);
}

// As far as the list's ends allow.
float VirtualList::DistanceToTarget() const {
  const auto rows_away = [this](const Row& row) { return std::abs(*snap_target_ - row.index); };
  const Row& row = *std::ranges::min_element(rows_, {}, rows_away);
  const float beyond = static_cast<float>(*snap_target_ - row.index) * AveragePitch();
  const float goal = Scrolled() + DistanceToSnap(row) + beyond;
  return (GetEdges() == Edges::kOpen ? goal : ScrollRange().Clamp(goal)) - Scrolled();
}

// One frame of a snap; false when there is none.
bool VirtualList::Glide() {
  if (IsDragging() || rows_.empty()) return false;
  const bool slow = std::abs(Velocity()[MainAxis()]) < settings_.snap_speed;
  if (!snap_target_ && snaps_ && snap_due_ && slow) snap_target_ = nearest_;
  if (!snap_target_) return false;

  StopMoving();
  const float distance = DistanceToTarget();
  const float seconds = StepSeconds();
  const float step =
      std::max(std::abs(distance) * (1 - std::exp(-kGlideRate * seconds)), kSlowestGlide * seconds);
  SetScrolled(Scrolled() + std::clamp(distance, -step, step));
  if (std::abs(distance) <= step) EndSnap();
  return true;
}

void VirtualList::EndSnap() {
  const std::optional<int> target = snap_target_;
  CancelSnap();
  Update();  // The listeners must find the rows in their final places.
  if (target && IsAlive()) on_snap_finished.Emit(*target);
}
