/*
 * Counts down clocks that callers share by name through one service table. TimerManager::Update
 * advances the clocks in the table by the frame's time, and a running clock sums it twice: toward
 * the end of its round and toward its next report. A round's end is looked for only when a report
 * is due, so completion listeners hear it then, before the progress listeners.
 */
#include "core/timer_manager.h"

#include <algorithm>

#include "core/dic_list.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/base/service.h"

namespace {

struct ClockTable : DicList<std::string, TimerManager::ClockPtr> {};

int Milliseconds(float seconds) { return SaturateCast<int>(seconds * 1000); }

}  // namespace

void TimerClock::Start(float start_seconds, float total_seconds, int repeat_count) {
  // Of what Rewind resets, only the time gathered toward the next report is not set again below.
  if (is_running_) Rewind();
  const float total = total_seconds > 0 ? total_seconds : start_seconds;
  total_count_ = repeat_count;
  complete_count_ = 0;
  round_total_time_ = Milliseconds(total);
  // A start of 10 with a total of 60 counts 50000 ms as already passed, so LeftTime gives 10000.
  round_passed_time_ = Milliseconds(total - start_seconds);
  current_delay_ = std::min<int64_t>(delay_, round_total_time_);
  is_running_ = round_total_time_ > 0;
  if (!is_running_) OnUpdate.Emit(Progress());
}

void TimerClock::Stop(bool complete) {
  Rewind();
  if (complete) Complete();
}

void TimerClock::Update() {
  if (!is_running_) return;
  const int step = Milliseconds(Clock::Delta());
  round_passed_time_ += step;
  passed_time_ += step;
  if (passed_time_ < current_delay_) return;
  passed_time_ -= current_delay_;
  // So that the last report of a round falls on its end.
  current_delay_ = std::min(current_delay_, round_total_time_ - round_passed_time_);

  if (round_passed_time_ >= round_total_time_) {
    // The count is at least 1 here, so a total of 0 or less is not met and the rounds go on.
    if (++complete_count_ == total_count_) {
      Rewind();
    } else {
      // Time beyond the end counts toward the next round.
      round_passed_time_ -= round_total_time_;
    }
    Complete();
  }
  OnUpdate.Emit(Progress());
}

int TimerClock::LeftTime() const {
  return SaturateCast<int>(round_total_time_ - round_passed_time_);
}

float TimerClock::Progress() const {
  if (round_total_time_ <= 0) return 0;
  return static_cast<float>(LeftTime()) / static_cast<float>(round_total_time_);
}

std::string TimerClock::LeftTimeString() const {
  const int seconds = LeftTime() / 1000;
  // The short form leaves out argument 0, the hours. Part seconds are dropped, so 999 ms left
  // reads 00:00.
  return Format(seconds >= 3600 ? "{0:D2}:{1:D2}:{2:D2}" : "{1:D2}:{2:D2}", seconds / 3600,
                seconds / 60 % 60, seconds % 60);
}

void TimerClock::Rewind() {
  is_running_ = false;
  round_passed_time_ = passed_time_ = complete_count_ = 0;
}

void TimerClock::Complete() {
  // Without completion listeners the progress listeners stay, so a clock that is only watched goes
  // on reporting.
  if (OnComplete.Count() == 0) return;
  OnComplete.Emit();
  OnUpdate.Clear();
  OnComplete.Clear();
}

TimerManager::ClockPtr TimerManager::Add(const std::string& id, float start_seconds,
                                         float total_seconds, int repeat_count, int delay) {
  ClockPtr clock = Get(id);
  if (!clock) Service<ClockTable>().Add(id, clock = std::make_shared<TimerClock>(id, delay));
  if (start_seconds > 0) clock->Start(start_seconds, total_seconds, repeat_count);
  return clock;
}

TimerManager::ClockPtr TimerManager::Get(const std::string& id) {
  ClockPtr clock;
  Service<ClockTable>().TryGetValue(id, clock);
  return clock;
}

void TimerManager::Remove(const std::string& id) {
  const ClockPtr clock = Get(id);
  if (!clock) return;
  // Stopped as well as removed, since a caller that still holds the clock would otherwise see it
  // running.
  clock->Stop(false);
  Service<ClockTable>().Remove(id);
}

void TimerManager::Reset() { Service<ClockTable>().Clear(); }

void TimerManager::Update() {
  for (const ClockPtr& clock : Service<ClockTable>().Values()) clock->Update();
}
