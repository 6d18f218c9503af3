// Tweens that a template sets up in advance, and that code may then play, reverse and chain:
//
//   <UTweenScale play="enable" from="0" to="1" duration="0.3" curve="0:0 1:1:out-back"/>
//
// u_tweens.h has one for each property.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/signal.h"
#include "ui/widgets/animation/auto_run.h"

class UTweener : public AutoRun {
 public:
  using List = std::span<const Ref<UTweener>>;

  // The one that ends last; the earliest of equals.
  static Ref<UTweener> MaxTweener(List tweeners);
  static void PlayTweener(List tweeners, bool reset_to_beginning);
  // Leaves each at its end value.
  static void StopTweener(List tweeners);

  using AutoRun::Play;
  void Play(bool reset);
  void PlayForward();
  void PlayBackward();
  virtual void ResetToBeginning() {}
  virtual void ResetToEnd() {}

  void Describe(Fields& fields) override;

  Curve curve;
  // At the end of a run that does not repeat.
  Signal<> onFinished;

 protected:
  // `percent` has been through the curve, and may lie outside 0 to 1.
  virtual void Sample(float percent) {}

  void OnTick() override;
  void OnPlayEnd() override { onFinished.EmitAs("tween"); }
};

// The ways in which the tweens of different properties differ.
struct TweenHabits {
  bool resets_at_play = false;
  bool resets_after_delay = false;
  bool snaps_to_end = false;
  bool overshoots = false;
  bool reverse_swaps_ends = false;
};

template <class T>
class UValueTweener : public UTweener {
 public:
  using UTweener::Play;
  void Play() override { Play(habits_.resets_at_play); }
  void ResetToBeginning() override { Apply(SwapsEnds() ? to : from); }
  void ResetToEnd() override { Apply(SwapsEnds() ? from : to); }

  void Describe(Fields& fields) override {
    UTweener::Describe(fields);
    fields("from", from);
    fields("to", to);
    fields.Optional("TweenTarget", target_);
  }

  T from;
  T to;

 protected:
  UValueTweener(T value, TweenHabits habits) : from(value), to(value), habits_(habits) {}

  virtual void Apply(T value) = 0;
  Node& Target() const { return target_ ? *target_ : GetNode(); }

 private:
  bool SwapsEnds() const { return habits_.reverse_swaps_ends && m_reverse; }

  void Sample(float percent) final {
    if (!habits_.overshoots) percent = std::clamp(percent, 0.0F, 1.0F);
    Apply(IsInverse() ? glm::mix(to, from, percent) : glm::mix(from, to, percent));
  }
  void OnPlayStart() final {
    if (habits_.resets_after_delay) ResetToBeginning();
  }
  void OnPlayEnd() final {
    if (habits_.snaps_to_end) ResetToEnd();
    UTweener::OnPlayEnd();
  }

  TweenHabits habits_;
  Ref<Node> target_;
};

// Keeps its members in step with its own clock. It plays from its creation.
class UTweenGroup final : public UTweener {
 public:
  void AddTweener(Ref<UTweener> tweener) { TweenrList.push_back(std::move(tweener)); }
  void Remove(const Ref<UTweener>& tweener) { std::erase(TweenrList, tweener); }
  void ClearAll() { TweenrList.clear(); }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { Play(); }
  void Sample(float percent) override;

  std::vector<Ref<UTweener>> TweenrList;
};
