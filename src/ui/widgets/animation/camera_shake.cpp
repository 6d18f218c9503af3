/*
 * Drives the position tweens below its node: Play sets their range and starts them, then queues
 * two calls of Slow and one of Stop. Amplitude and length persist, so a plain Play repeats those
 * of the last SetPlayShake.
 */
#include "ui/widgets/animation/camera_shake.h"

#include "ui/widgets/animation/u_tweens.h"
#include "util/engine_util.h"

namespace {

constexpr size_t kLeadingTweens = 2;  // The others swing against these.
constexpr float kCalming = 0.6F;
constexpr float kCalmingInterval = 0.1F;

}  // namespace

void CameraShake::OnCreate() {
  m_shakeAnims = GetNode().GetAllInChildren<UTweenPosition>();
  // Read before the first Play, which overwrites from.y.
  if (!m_shakeAnims.empty()) old_off_y = m_shakeAnims.front()->from.y;
  amplitude_ = old_off_y;
  seconds_ = m_duration;
  Stop();
}

void CameraShake::SetPlayShake(float delay, float duration, float off_y) {
  seconds_ = duration == 0 ? m_duration : duration;
  amplitude_ = off_y == 0 ? old_off_y : off_y;
  Play(delay);
}

void CameraShake::Play(float delay) {
  for (size_t i = 0; i < m_shakeAnims.size(); ++i) {
    UTweenPosition& tween = *m_shakeAnims[i];
    // Set afresh on each Play, since Slow shrinks the range in place. With an amplitude of 10 the
    // first two tweens go from 10 to -10, the others from -10 to 10.
    tween.from.y = i < kLeadingTweens ? amplitude_ : -amplitude_;
    tween.to.y = -tween.from.y;
    tween.m_delay = delay;
    tween.PlayForward();
  }
  StopRoutines();
  // For 0.5 seconds without delay, Slow comes at 0.3 and 0.4 and Stop at 0.5; an amplitude of 10
  // falls to 6, then 3.6.
  const float end = seconds_ + delay;
  EngineUtil::DelayTimeCall(end - 2 * kCalmingInterval, this, {this, &CameraShake::Slow});
  EngineUtil::DelayTimeCall(end - kCalmingInterval, this, {this, &CameraShake::Slow});
  EngineUtil::DelayTimeCall(end, this, {this, &CameraShake::Stop});
}

void CameraShake::Slow() {
  for (const Ref<UTweenPosition>& tween : m_shakeAnims) {
    tween->from.y *= kCalming;
    tween->to.y *= kCalming;
  }
}

void CameraShake::Stop() {
  for (const Ref<UTweenPosition>& tween : m_shakeAnims) {
    tween->SetEnabled(false);
    tween->GetNode().SetLocalPosition({0, 0});
  }
}

void CameraShake::Describe(Fields& fields) { fields("duration", m_duration); }
