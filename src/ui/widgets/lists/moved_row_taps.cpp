#include "ui/widgets/lists/moved_row_taps.h"

#include <utility>

#include "core/guide_facts.h"
#include "engine/base/clock.h"

void MovedRowTaps::Moved() { moved_at_ = Clock::RealTime(); }

bool MovedRowTaps::Takes(int64_t shown) {
  const int64_t pressed_on = std::exchange(pressed_on_, 0);
  // A guide's step shows the button it wants, wherever the row came from.
  if (GuideFacts::Instance().IsGuide()) return true;
  if (Clock::RealTime() - moved_at_ < kStillFor) return false;
  return pressed_on == 0 || pressed_on == shown;
}
