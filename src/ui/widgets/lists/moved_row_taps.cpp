#include "ui/widgets/lists/moved_row_taps.h"

#include <algorithm>
#include <utility>

#include "core/guide_facts.h"
#include "engine/base/clock.h"
#include "ui/framework/window_manager.h"

void MovedRowTaps::Moved() {
  moved_at_ = Clock::RealTime();
  over_at_move_ = WindowManager::Navigator().ActiveWindows();
}

double MovedRowTaps::SeenAt() const {
  // The windows that stood at the move and have closed since: the row was first seen when the last
  // of them closed. A window closed later, over a row that had been seen already, counts for
  // nothing.
  const WindowNavigator& navigator = WindowManager::Navigator();
  double seen_at = moved_at_;
  for (const int id : over_at_move_) {
    if (navigator.IsActive(id) || !navigator.HasWindow(id)) continue;
    seen_at = std::max(seen_at, navigator.GetWindowData(id)->ClosedAt);
  }
  return seen_at;
}

bool MovedRowTaps::Takes(int64_t shown) {
  const int64_t pressed_on = std::exchange(pressed_on_, 0);
  // A guide's step shows the button it wants, wherever the row came from.
  if (GuideFacts::Instance().IsGuide()) return true;
  if (moved_at_ > kNever) {
    if (Clock::RealTime() - SeenAt() < kStillFor) return false;
  }
  if (pressed_on != 0 && pressed_on != shown) return false;
  moved_at_ = kNever;
  over_at_move_.clear();
  return true;
}
