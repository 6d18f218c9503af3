#include "ui/widgets/lists/moved_row_taps.h"

#include <algorithm>
#include <utility>

#include "core/guide_facts.h"
#include "engine/base/clock.h"
#include "ui/framework/window_manager.h"

void MovedRowTaps::Moved() { moved_at_ = Clock::RealTime(); }

bool MovedRowTaps::Takes(int64_t shown) {
  const int64_t pressed_on = std::exchange(pressed_on_, 0);
  // A guide's step shows the button it wants, wherever the row came from.
  if (GuideFacts::Instance().IsGuide()) return true;
  if (moved_at_ > kNever) {
    const double seen_at = std::max(moved_at_, WindowManager::Navigator().LastClosedAt());
    if (Clock::RealTime() - seen_at < kStillFor) return false;
  }
  if (pressed_on != 0 && pressed_on != shown) return false;
  moved_at_ = kNever;
  return true;
}
