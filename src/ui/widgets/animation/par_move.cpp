/*
 * Waits until enough particles are alive, spreads them out once, and then moves them towards the
 * target a little further in each update. OnUpdate does nothing before SetTarget has named a node.
 * SetTarget also arms the scatter again; Play alone does not. Once the effect stops playing, the
 * callback runs.
 */
#include "ui/widgets/animation/par_move.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"

namespace {

constexpr float kStepSeconds = 0.016F;
constexpr int kScatterWidth = 85;
constexpr int kScatterGap = 40;

void Scatter(std::span<ParticleEffect::Particle> particles) {
  for (int i = 0; i < std::ssize(particles); ++i) {
    particles[i].position += Vec2(Random::Range(0, kScatterWidth), kScatterGap * i);
  }
}

}  // namespace

void ParMove::SetTarget(Ref<Node> node) {
  scattered_ = false;
  target_ = std::move(node);
  GetNode().Require<ParticleEffect>()->Clear();
}

void ParMove::Play() {
  if (GetNode().Require<ParticleEffect>()->IsPlaying()) return;
  for (const Ref<ParticleEffect>& effect : GetNode().GetAllInChildren<ParticleEffect>()) {
    effect->Clear();
    effect->Play();
  }
}

void ParMove::OnUpdate() {
  const Ref<ParticleEffect> effect = GetNode().Get<ParticleEffect>();
  if (!target_ || !effect) return;
  if (!effect->IsPlaying()) return DoCallBackAction();
  const std::span particles = effect->Particles();
  if (!scattered_ && std::ssize(particles) < RoundNum) return;
  if (!std::exchange(scattered_, true)) Scatter(particles);
  Fly(particles);
}

void ParMove::Fly(std::span<ParticleEffect::Particle> particles) const {
  const Vec2 goal = GetNode().FromCanvas(target_->CanvasPosition());
  // A frame of 33 ms counts as floor(33 / 16) = 2 steps, so at a speed of 18 a particle moves 36
  // units. A shorter frame still counts as one.
  const float reach = speed * std::max(1.0F, std::floor(Clock::Delta() / kStepSeconds));
  for (ParticleEffect::Particle& particle : particles) {
    const float distance = glm::distance(particle.position, goal);
    // Within reach it lands exactly on the goal, which also avoids dividing by a distance of 0.
    particle.position =
        distance <= reach ? goal : glm::mix(particle.position, goal, reach / distance);
  }
}

void ParMove::Describe(Fields& fields) {
  fields("fly-speed", speed);
  fields("wait-for", RoundNum);
}
