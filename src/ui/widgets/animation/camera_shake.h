// Shakes what is below it up and down, through the position tweens there, and calms it at the end.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class UTweenPosition;

class CameraShake final : public Component {
 public:
  // A duration or an amplitude of 0 is the template's.
  void SetPlayShake(float delay, float duration, float off_y);
  void Play(float delay);
  void Slow();
  void Stop();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  float m_duration = 0.5F;
  std::vector<Ref<UTweenPosition>> m_shakeAnims;
  float old_off_y = 0;
  float amplitude_ = 0;
  float seconds_ = 0;
};
