// A character as a still picture whose named animations only take their time:
//
//   <Skeleton name="Body" sprite="Heroes/knight" animations="animation0:2, attack:0.8"/>
//
// It starts by looping the first of them.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/effect_graphic.h"
#include "engine/base/signal.h"

struct BodyAnimation {
  std::string name;
  float seconds = 0;
};

bool ParseField(std::string_view text, BodyAnimation& animation);

class SkeletonBody : public EffectGraphic {
 public:
  // An unknown animation is an error and gives false.
  bool Play(std::string_view name, bool loop);
  // The animation that plays or played last.
  const std::string& Current() const { return current_.name; }
  bool IsPlaying() const { return playing_; }
  // 0 for an unknown animation.
  float DurationOf(std::string_view name) const;

  // Time stands still for a frozen body.
  bool IsFrozen() const { return frozen_; }
  void SetFrozen(bool frozen) { frozen_ = frozen; }

  void Describe(Fields& fields) override;

  // With the animation's name; after every round of one that loops.
  Signal<std::string> on_completed;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::vector<BodyAnimation> animations_;
  bool frozen_ = false;

  BodyAnimation current_;
  float time_ = 0;
  bool loop_ = false;
  bool playing_ = false;
};
