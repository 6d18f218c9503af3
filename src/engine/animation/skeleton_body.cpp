/*
 * Runs named animations as plain timers: Play picks a length from the list that Describe filled,
 * and OnUpdate adds frame time until it is reached, then emits `on_completed`.
 */
#include "engine/animation/skeleton_body.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"

// `attack:0.8` gives a name and 0.8 seconds. A missing, zero or negative length gives false, with
// the name already written.
bool ParseField(std::string_view text, BodyAnimation& animation) {
  const std::vector<std::string_view> parts = Split(text, ':');
  animation.name = parts.front();
  return parts.size() == 2 && ParseField(parts[1], animation.seconds) && animation.seconds > 0;
}

bool SkeletonBody::Play(std::string_view name, bool loop) {
  const float seconds = DurationOf(name);
  if (seconds <= 0) {
    LogError("{} has no animation '{}'", GetNode().Path(), name);
    return false;
  }
  current_ = {std::string(name), seconds};
  time_ = 0;
  loop_ = loop;
  playing_ = true;
  return true;
}

float SkeletonBody::DurationOf(std::string_view name) const {
  const auto found = std::ranges::find(animations_, name, &BodyAnimation::name);
  return found == animations_.end() ? 0 : found->seconds;
}

void SkeletonBody::Describe(Fields& fields) {
  EffectGraphic::Describe(fields);
  fields("animations", animations_);
  fields("frozen", frozen_);
}

void SkeletonBody::OnCreate() {
  // A Play made before creation takes precedence over the default loop.
  if (!playing_ && !animations_.empty()) Play(animations_.front().name, true);
}

void SkeletonBody::OnUpdate() {
  if (!playing_ || frozen_) return;
  time_ += Clock::Delta();
  if (time_ < current_.seconds) return;
  // The overshoot counts towards the next round: 2.1 of 2 seconds leaves 0.1.
  time_ = std::fmod(time_, current_.seconds);
  playing_ = loop_;
  on_completed.EmitAs("skeleton", current_.name);
}
