/*
 * Builds timelines through chained handle calls and drives them once a frame. Making a tween
 * schedules its timeline at once; Tweens::Step seeks the scheduled ones forward, then drops those
 * that are dead, finished or part of a sequence, which seeks its own steps. Handle and service
 * share the timeline's flags, so Kill and Pause only set one, and the next Step acts on it.
 * Restarting a dropped timeline, or adding to it, schedules it again.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/timeline.h"
#include "engine/base/clock.h"
#include "engine/base/guard.h"
#include "engine/base/service.h"

namespace {

SequenceTimeline& AsSequence(Timeline& timeline) {
  auto* sequence = dynamic_cast<SequenceTimeline*>(&timeline);
  if (!sequence) throw std::logic_error("steps can only be added to a sequence");
  return *sequence;
}

// Fills time in a sequence without changing anything. With 0 seconds it is over as soon as it is
// reached, which lets Call hang its action on the completion.
Tween Idle(float seconds) {
  return Tween::Value(0, 0, seconds, {Owner::Forever(), [] {}});
}

}  // namespace

Tween::Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {
  Service<Tweens>().Schedule(timeline_);
}

Tween Tween::Value(float from, float to, float seconds, Callback<void(float)> step) {
  return Tween(std::make_shared<ValueTimeline>(from, to, seconds, std::move(step)));
}

Tween Tween::Sequence(Owner owner) {
  return Tween(std::make_shared<SequenceTimeline>(std::move(owner)));
}

Tween& Tween::SetEase(Ease ease) {
  if (timeline_) timeline_->ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (timeline_) timeline_->delay_ = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopStyle style) {
  if (!timeline_) return *this;
  // Every negative count means forever, and 0 means once.
  timeline_->loops_ = count < 0 ? kForever : std::max(count, 1);
  timeline_->loop_style_ = style;
  return *this;
}

Tween& Tween::IgnoreTimeScale() {
  if (timeline_) timeline_->unscaled_ = true;
  return *this;
}

Tween& Tween::EndWith(Owner owner) {
  if (timeline_) timeline_->second_owner_ = std::move(owner);
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  if (timeline_) timeline_->on_complete_ = std::move(action);
  return *this;
}

Tween& Tween::Then(const Tween& step) {
  // Starts after the step that ends last, not the one added last: with steps that end at 2 and at
  // 1, the next starts at 2.
  return timeline_ ? Place(AsSequence(*timeline_).RoundLength(), step) : *this;
}

Tween& Tween::With(const Tween& step) {
  return timeline_ ? Place(AsSequence(*timeline_).LastStart(), step) : *this;
}

Tween& Tween::At(float seconds, const Tween& step) {
  return timeline_ ? Place(seconds > 0 ? seconds : 0, step) : *this;
}

Tween& Tween::Wait(float seconds) { return Then(Idle(seconds)); }

Tween& Tween::Call(Action action) { return Then(Idle(0).OnComplete(std::move(action))); }

Tween& Tween::Place(double start, const Tween& step) {
  if (!step.timeline_) return *this;
  // A sequence inside itself would seek itself without end, and a step of two sequences would be
  // pulled to two different times.
  if (step.timeline_ == timeline_ || step.timeline_->in_sequence_) {
    throw std::logic_error("a tween can be a step of one other sequence only");
  }
  if (std::isinf(step.timeline_->Length())) {
    throw std::logic_error("a step of a sequence cannot loop forever");
  }
  // Add reads the step's length now, so a delay or loops set on the step afterwards do not
  // lengthen the sequence.
  AsSequence(*timeline_).Add(start, step.timeline_);
  // The step was scheduled on its own when it was made; this flag makes Tweens::Step leave it to
  // the sequence.
  step.timeline_->in_sequence_ = true;
  Service<Tweens>().Schedule(timeline_);
  return *this;
}

void Tween::Pause() {
  if (timeline_) timeline_->paused_ = true;
}

void Tween::Resume() {
  if (timeline_) timeline_->paused_ = false;
}

// These two keep their own pointer, because the code they run may overwrite this handle.
void Tween::Restart() {
  const std::shared_ptr<Timeline> timeline = timeline_;
  if (!timeline) return;
  timeline->paused_ = false;
  // Puts the first value back at once if the delay was already over, rather than at the next step.
  timeline->Seek(Timeline::kNotStarted);
  Service<Tweens>().Schedule(timeline);
}

void Tween::Complete() {
  const std::shared_ptr<Timeline> timeline = timeline_;
  if (!timeline) return;
  // An endless timeline has an infinite length, so there would be no last moment to seek to.
  if (timeline->loops_ == kForever) timeline->loops_ = 1;
  timeline->Seek(timeline->Length());
}

void Tween::Kill() {
  if (timeline_) timeline_->killed_ = true;
}

bool Tween::IsActive() const {
  return timeline_ && !timeline_->IsDead() && !timeline_->IsFinished();
}

void Tweens::Schedule(const std::shared_ptr<Timeline>& timeline) {
  // Keeps each timeline in the list once; a second entry would advance it twice a frame.
  if (std::exchange(timeline->scheduled_, true)) return;
  timeline->scheduled_in_frame_ = Clock::Frame();
  scheduled_.push_back(timeline);
}

void Tweens::Step() {
  // By index, because a callback may schedule more.
  for (std::size_t i = 0; i < scheduled_.size(); ++i) {
    // Refers to the timeline itself, not to the slot in the vector, so it stays valid when a
    // callback makes the vector grow.
    Timeline& timeline = *scheduled_[i];
    if (!IsDriven(timeline) || timeline.paused_) continue;
    if (timeline.scheduled_in_frame_ == Clock::Frame()) continue;
    const float delta = timeline.unscaled_ ? Clock::RealDelta() : Clock::Delta();
    // An unstarted tween stands at -1. Adding 0.016 to that would give -0.984, which Seek turns
    // back into -1, so the tween would never begin.
    const double time = std::max(timeline.time_, 0.0) + delta;
    // One that throws would throw again in every frame.
    if (!Guarded("tween", [&] { timeline.Seek(time); })) timeline.killed_ = true;
  }
  // Dropping waits until the loop is over, so that no index shifts under it. Paused timelines
  // stay, and clearing `scheduled_` lets Schedule take a dropped one back.
  std::erase_if(scheduled_, [](const std::shared_ptr<Timeline>& timeline) {
    timeline->scheduled_ = IsDriven(*timeline);
    return !timeline->scheduled_;
  });
}

void Tweens::KillAll() {
  // Only marks them, so a callback may call this during Step. Finished timelines are left unmarked
  // and can still be restarted.
  for (const auto& timeline : scheduled_) timeline->killed_ |= IsDriven(*timeline);
}

void Tweens::KillAllOf(const Owner& owner) {
  for (const auto& timeline : scheduled_) {
    timeline->killed_ |= IsDriven(*timeline) && timeline->owner_ == owner;
  }
}

int Tweens::ActiveCount() const {
  // The list may hold dead timelines until the next Step, so its size would be too high.
  return static_cast<int>(
      std::ranges::count_if(scheduled_, [](const auto& timeline) { return IsDriven(*timeline); }));
}

bool Tweens::IsDriven(const Timeline& timeline) {
  return !timeline.in_sequence_ && !timeline.IsDead() && !timeline.IsFinished();
}
