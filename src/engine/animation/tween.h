// Changes that run over time, alone or in sequences. A tween starts by itself in the frame after it
// is made and ends with its owner; the handle is only needed to steer it.
//
//   Tween::Value(0, gems, 2, {this, &Counter::Show}).OnComplete({this, &Counter::Sparkle});
//   Tween::Sequence(this).Then(TweenScale(star, 1.5F, 0.3F)).Wait(0.4F).Call({this, &Star::Hide});
//
// node_tweens.h has the tweens of position, scale, colour and so on.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/callback.h"

class Timeline;

enum class LoopStyle { kRestart, kPingPong };

// An empty handle ignores everything.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  // Calls `step` each frame with the value reached. The tween belongs to the owner of `step`.
  static Tween Value(float from, float to, float seconds, Callback<void(float)> step);
  // Empty at first. One that has run out goes on when more is added to it.
  static Tween Sequence(Owner owner);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // How many times it plays in all, or kForever.
  Tween& SetLoops(int count, LoopStyle style = LoopStyle::kRestart);
  Tween& IgnoreTimeScale();
  // Ends it with `owner` too, such as the time for which a window is open.
  Tween& EndWith(Owner owner);
  Tween& OnComplete(Action action);

  // For sequences; they throw on any other tween. The sequence takes over the steps it is given.
  Tween& Then(const Tween& step);
  // Starts together with the step added last.
  Tween& With(const Tween& step);
  Tween& At(float seconds, const Tween& step);
  Tween& Wait(float seconds);
  Tween& Call(Action action);

  void Pause();
  void Resume();
  // Plays again from the start, unless it was killed.
  void Restart();
  // Stops where it is, for good, without completing.
  void Kill();
  // Jumps to the end, making the calls on the way. One that loops forever ends its first round.
  void Complete();

  // Neither finished nor killed, though perhaps paused.
  bool IsActive() const;

 private:
  explicit Tween(std::shared_ptr<Timeline> timeline);

  Tween& Place(double start, const Tween& step);

  std::shared_ptr<Timeline> timeline_;
};

// The service that runs every tween.
class Tweens {
 public:
  // Once a frame, between the updates and the late updates.
  void Step();

  void KillAll();
  // The tweens of a node's rectangle belong to the node, those of a colour to the graphic.
  void KillAllOf(const Owner& owner);

  int ActiveCount() const;

 private:
  friend class Tween;

  static bool IsDriven(const Timeline& timeline);
  void Schedule(const std::shared_ptr<Timeline>& timeline);

  std::vector<std::shared_ptr<Timeline>> scheduled_;
};
