// Makes the particles of the effect on its node scatter once and then fly to a target.
#pragma once

#include <span>

#include "engine/animation/particle_effect.h"

class ParMove final : public Component {
 public:
  void SetTarget(Ref<Node> node);
  // Starts the effect over, unless it is still playing.
  void Play();
  void DoCallBackAction() { std::exchange(CallBack, nullptr)(); }

  void Describe(Fields& fields) override;

  float speed = 18;  // Units per step of 16 ms.
  int RoundNum = 5;  // So many must be alive before they set off.
  Action CallBack;   // Once, when the effect has ended.

 private:
  void OnUpdate() override;
  void Fly(std::span<ParticleEffect::Particle> particles) const;

  Ref<Node> target_;
  bool scattered_ = false;
};
