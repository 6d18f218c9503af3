/*
 * Lets count-downs act only on frames whose number divides by ten, six times a second at 60
 * frames, and writes the remaining time as trimmed text.
 */
#include "alliance/war/ui/war_timers.h"

#include "alliance/war/model/alliance_war_data.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "util/time_helper.h"

namespace {

constexpr int kTimerFrames = 10;

}  // namespace

bool IsWarTimerFrame() { return Clock::Frame() % kTimerFrames == 0; }

std::string WarTimeLeftText(int64_t end_millis) {
  return std::string(Trim(TimeHelper::ToTimeText4(WarSecondsLeft(end_millis))));
}
