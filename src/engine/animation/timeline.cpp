/*
 * Turns a time into calls. Seek clamps the time, MomentAt finds the round and the place in it, and
 * the virtual Show applies that: a value timeline passes an eased number to its callback, a
 * sequence seeks its steps.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

// A round without length ignores the loops and ends with the delay, so MomentAt never divides by
// zero.
double Timeline::Length() const {
  if (RoundLength() == 0) return delay_;
  return loops_ == Tween::kForever ? kInfinity : delay_ + RoundLength() * loops_;
}

void Timeline::Seek(double time) {
  time = time < 0 ? kNotStarted : std::min(time, Length());
  if (IsDead() || (time == time_ && !HasNewSteps())) return;
  const double before = std::exchange(time_, time);
  if (time < delay_) {
    if (before >= delay_) Show(kNotStarted);
    return;
  }

  const Moment now = MomentAt(time);
  const double last_round = MomentAt(std::max(before, delay_)).round;
  // With rounds of 2 seconds, going from 1.5 to 2.5 shows 2, then the state before the start, then
  // 0.5. Ping-pong shows 2, then 1.5.
  if (now.round > last_round) {
    Show(RunsBackwards(last_round) ? 0 : RoundLength());
    if (loop_style_ == LoopStyle::kRestart) Show(kNotStarted);
  }
  // What is shown runs game code, which may kill, restart or extend this very timeline.
  if (!IsDead()) Show(now.time);
  if (!IsDead() && IsFinished()) on_complete_();
}

Timeline::Moment Timeline::MomentAt(double time) const {
  const double length = RoundLength();
  Moment moment;
  if (time >= Length()) {
    // The very end belongs to the last round: three rounds of 2 seconds give round 2 at 2, not
    // round 3 at 0.
    moment = {length > 0 ? loops_ - 1.0 : 0.0, length};
  } else {
    moment = {std::floor((time - delay_) / length), std::fmod(time - delay_, length)};
  }
  if (RunsBackwards(moment.round)) moment.time = length - moment.time;
  return moment;
}

bool Timeline::RunsBackwards(double round) const {
  return loop_style_ == LoopStyle::kPingPong && std::fmod(round, 2) == 1;
}

ValueTimeline::ValueTimeline(float from, float to, float seconds, Callback<void(float)> step)
    : Timeline(step.GetOwner()),
      from_(from),
      to_(to),
      seconds_(seconds > 0 ? seconds : 0),
      step_(std::move(step)) {}

void ValueTimeline::Show(double time) {
  const double progress = time >= seconds_ ? 1 : time <= 0 ? 0 : time / seconds_;
  step_(std::lerp(from_, to_, Eased(ease_, static_cast<float>(progress))));
}

void SequenceTimeline::Add(double start, std::shared_ptr<Timeline> step) {
  length_ = std::max(length_, start + step->Length());
  steps_.push_back({start, std::move(step)});
}

void SequenceTimeline::Show(double time) {
  const bool backwards = time < std::exchange(shown_, time);
  const std::size_t count = steps_seen_ = steps_.size();
  // A callback that seeks this sequence changes `shown_`, which ends this outdated pass.
  for (std::size_t i = 0; i < count && !IsDead() && shown_ == time; ++i) {
    // A copy, because a callback that adds a step may reallocate the vector.
    const Step step = steps_[backwards ? count - 1 - i : i];
    // Rounding must not leave a step a hair short of its end.
    const bool over = time >= step.start + step.timeline->Length();
    step.timeline->Seek(over ? kInfinity : time - step.start);
  }
}
