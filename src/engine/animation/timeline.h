// What a Tween handle points to: something that can be set to any moment of its run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"

class Timeline {
 public:
  explicit Timeline(Owner owner) : owner_(std::move(owner)) {}
  virtual ~Timeline() = default;

  // Infinite when it loops forever.
  double Length() const;
  bool IsDead() const { return killed_ || !owner_.IsAlive() || !second_owner_.IsAlive(); }
  bool IsFinished() const { return time_ >= Length() && !HasNewSteps(); }

  // `time` counts from the start of the delay. Going forward makes the calls on the way.
  void Seek(double time);

 protected:
  static constexpr double kNotStarted = -1;

  virtual double RoundLength() const = 0;
  // Shows a moment within one round, or the state before it for kNotStarted.
  virtual void Show(double time) = 0;
  virtual bool HasNewSteps() const { return false; }

  Ease ease_ = kDefaultEase;

 private:
  friend class Tween;
  friend class Tweens;

  struct Moment {
    double round = 0;
    double time = 0;
  };

  Moment MomentAt(double time) const;
  bool RunsBackwards(double round) const;

  Owner owner_;
  Owner second_owner_ = Owner::Forever();
  Action on_complete_;
  double delay_ = 0;
  int loops_ = 1;
  LoopStyle loop_style_ = LoopStyle::kRestart;
  double time_ = kNotStarted;
  std::int64_t scheduled_in_frame_ = 0;
  bool unscaled_ = false;
  bool paused_ = false;
  bool killed_ = false;
  bool scheduled_ = false;
  bool in_sequence_ = false;
};

class ValueTimeline final : public Timeline {
 public:
  ValueTimeline(float from, float to, float seconds, Callback<void(float)> step);

 private:
  double RoundLength() const override { return seconds_; }
  void Show(double time) override;

  float from_;
  float to_;
  double seconds_;
  Callback<void(float)> step_;
};

class SequenceTimeline final : public Timeline {
 public:
  using Timeline::Timeline;

  void Add(double start, std::shared_ptr<Timeline> step);
  double LastStart() const { return steps_.empty() ? 0 : steps_.back().start; }
  double RoundLength() const override { return length_; }

 private:
  struct Step {
    double start = 0;
    std::shared_ptr<Timeline> timeline;
  };

  void Show(double time) override;
  bool HasNewSteps() const override { return steps_seen_ < steps_.size(); }

  std::vector<Step> steps_;
  std::size_t steps_seen_ = 0;
  double length_ = 0;
  double shown_ = kNotStarted;
};
