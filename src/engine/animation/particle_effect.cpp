/*
 * Simulates up to 256 particles and draws each as one quad. A frame first moves and ages the
 * living, then drops the expired and only then emits, so new ones start at age 0 and find the
 * freed places. Emission keeps its own time, which starts below 0 for the delay; when it ends, the
 * particles already out live on. Size, opacity and picture follow from a particle's age as a share
 * of the lifetime.
 */
#include "engine/animation/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"

namespace {

constexpr std::size_t kMostParticles = 256;

// Between -width / 2 and width / 2.
float Scatter(float width) { return (Random::Value() - 0.5F) * width; }

}  // namespace

void ParticleEffect::Play() {
  time_ = -emitter.delay;
  owed_ = 0;
  burst_due_ = emitting_ = true;
}

void ParticleEffect::Clear() {
  particles_.clear();
  InvalidateMesh();
}

void ParticleEffect::Describe(Fields& fields) {
  EffectGraphic::Describe(fields);
  fields("frames", frames_);
  fields("autoplay", autoplay_);
  fields("emits", emitter.enabled);
  fields("loop", emitter.loop);
  fields("delay", emitter.delay);
  fields("duration", emitter.duration);
  fields("rate", emitter.rate);
  fields("burst", emitter.burst);
  fields("lifetime", emitter.lifetime);
  fields("particle-size", emitter.size);
  fields("speed", emitter.speed);
  fields("direction", emitter.direction);
  fields("spread", emitter.spread);
  fields("gravity", emitter.gravity);
  fields("spin", emitter.spin);
  fields("area", emitter.area);
  fields("growth", emitter.growth);
  fields("fade", emitter.fade);
}

void ParticleEffect::OnEnable() {
  if (autoplay_) Play();
}

void ParticleEffect::OnDisable() {
  // Emission alone would end with Stop; Clear also takes away what is in flight, so nothing old
  // reappears with the node.
  Stop();
  Clear();
}

void ParticleEffect::OnUpdate() {
  if (!IsPlaying()) return;
  const float seconds = Clock::Delta();
  for (Particle& particle : particles_) {
    particle.velocity.y -= emitter.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [this](const Particle& each) { return each.age >= emitter.lifetime; });
  if (emitting_) Emit(seconds);
  InvalidateMesh();
}

void ParticleEffect::BuildMesh(Mesh& mesh) {
  for (const Particle& particle : particles_) {
    // From 0 to below 1, as OnUpdate has dropped the older ones; Spawn makes none with a lifetime
    // of 0, so there is no division by it.
    const float life = particle.age / emitter.lifetime;
    // Clamped because an ease can take the curve outside 0 to 1.
    const Color color = MeshColor().WithAlpha(std::clamp(emitter.fade.Evaluate(life), 0.0F, 1.0F));
    const Rect unit{Vec2(-0.5F), Vec2(0.5F)};
    if (const Sprite* sprite = SpriteAt(life)) {
      mesh.AddPicture(unit, color, sprite->texture, sprite->region);
    } else {
      mesh.UseTexture(nullptr);
      mesh.AddQuad(unit, color);
    }
    const Affine place = Affine::From(particle.position, emitter.spin * particle.age,
                                      Vec2(emitter.size * emitter.growth.Evaluate(life)));
    // Counts on either call above having added its four corners last. They form a unit square
    // around 0, so a size of 20 and a growth of 1.5 make it 30 wide.
    for (Vertex& corner : mesh.Vertices().last(4)) corner.position = place.Apply(corner.position);
  }
}

void ParticleEffect::Emit(float seconds) {
  time_ += seconds;
  if (time_ < 0) return;
  if (std::exchange(burst_due_, false)) Spawn(emitter.burst);
  // Only the part of the frame after the delay counts. If 0.05 seconds take the time from -0.02 to
  // 0.03, a rate of 50 owes 1.5: one particle now, and 0.5 is kept.
  owed_ += emitter.rate * std::min(seconds, time_);
  Spawn(FloorToInt(owed_));
  owed_ -= std::floor(owed_);

  if (time_ < emitter.duration) return;
  time_ = 0;
  // A loop begins again with its burst but without the delay.
  burst_due_ = emitting_ = emitter.loop;
}

void ParticleEffect::Spawn(int count) {
  if (!emitter.enabled || emitter.lifetime <= 0) return;
  // Particles beyond the limit are dropped, not owed for later.
  for (; count > 0 && particles_.size() < kMostParticles; --count) {
    const float heading = emitter.direction + Scatter(emitter.spread);
    // Between half and full speed.
    const float speed = emitter.speed * (1 - Random::Value() / 2);
    // The velocity is the x axis of a transform turned to the heading and scaled by the speed.
    particles_.push_back({{Scatter(emitter.area.x), Scatter(emitter.area.y)},
                          Affine::From({}, heading, Vec2(speed)).x_axis});
  }
}

const Sprite* ParticleEffect::SpriteAt(float life) const {
  if (frames_.empty()) return GetSprite().get();
  const int last = static_cast<int>(frames_.size()) - 1;
  // With 4 frames, a life of 0.6 gives 2.4 and so frame 2; the clamp keeps a life of 1 on the
  // last.
  return frames_[std::clamp(FloorToInt(life * static_cast<float>(last + 1)), 0, last)].get();
}
