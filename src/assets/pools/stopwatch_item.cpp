/*
 * Adds up running time over repeated starts and stops: banked_ holds the finished stretches,
 * running_since_ the start of the current one, and it is empty while stopped.
 */
#include "assets/pools/stopwatch_item.h"

#include <limits>

#include "core/event_helper.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"

namespace {

std::int64_t BudgetOf(StopwatchUseType use) {
  switch (use) {
    case StopwatchUseType::OneFrame: return StopwatchItem::OneFrame;
    case StopwatchUseType::TwoThirdOfTheFrame: return StopwatchItem::TwoThirdOfTheFrame;
    case StopwatchUseType::HalfTheFrame: return StopwatchItem::HalfTheFrame;
    case StopwatchUseType::OneThirdOfTheFrame: return StopwatchItem::OneThirdOfTheFrame;
    case StopwatchUseType::OneFiveOfTheFrame: return StopwatchItem::OneFiveOfTheFrame;
  }
  // An unknown use is reported and gets a budget that is practically never used up.
  EventHelper::DoException(Format("未找到使用类型:{0}", use));
  return std::numeric_limits<std::int64_t>::max();
}

}  // namespace

StopwatchItem::StopwatchItem(std::int64_t check_time, bool start) : checkTime(check_time) {
  if (start) Start();
}

StopwatchItem::StopwatchItem(StopwatchUseType use, bool start)
    : StopwatchItem(BudgetOf(use), start) {}

void StopwatchItem::Start() {
  if (!running_since_) running_since_ = Clock::MonotonicMillis();
}

void StopwatchItem::Stop() {
  // Banked first, because the sum needs running_since_, which the next line clears.
  banked_ = ElapsedMilliseconds();
  running_since_.reset();
}

void StopwatchItem::Reset() {
  banked_ = 0;
  running_since_.reset();
}

void StopwatchItem::ResetAndStart() {
  Reset();
  Start();
}

std::int64_t StopwatchItem::ElapsedMilliseconds() const {
  return banked_ + (running_since_ ? Clock::MonotonicMillis() - *running_since_ : 0);
}

// Started at 100, stopped at 110 and restarted at 200, the watch reads 16 at 206, which just uses
// up a budget of 16.
bool StopwatchItem::CheckTimeOver() const {
  return running_since_ && ElapsedMilliseconds() >= checkTime;
}
