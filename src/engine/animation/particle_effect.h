// Short-lived sprites that fly out from the node, fading and changing size as they go:
//
//   <Particles name="Sparks" sprite="Effects/star" burst="12" speed="400" lifetime="0.6"/>
//
// With `burst="1"` and `frames` it is a plain sprite animation. It starts whenever it is shown.
#pragma once

#include <span>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/effect_graphic.h"

class ParticleEffect : public EffectGraphic {
 public:
  // Times are in seconds, distances in the node's own units.
  struct Emitter {
    bool enabled = true;
    bool loop = false;
    float delay = 0;
    float duration = 1;  // Of one round.
    float rate = 0;      // Particles per second.
    int burst = 0;       // Particles at the start of each round.
    float lifetime = 1;
    float size = 64;
    float speed = 0;
    float direction = 90;  // Degrees anticlockwise from the right.
    float spread = 360;
    float gravity = 0;
    float spin = 0;  // Degrees per second.
    Vec2 area{};     // Particles start anywhere in a box of this size.
    // Over a particle's life from 0 to 1.
    Curve growth{{{0, 1}}};
    Curve fade{{{0, 0}, {0.1F, 1}, {0.6F, 1}, {1, 0}}};
  };

  struct Particle {
    Vec2 position{};
    Vec2 velocity{};
    float age = 0;
  };

  // Starts a new run; particles in flight live on.
  void Play();
  // Emits no more; particles in flight live on.
  void Stop() { emitting_ = false; }
  void Clear();
  // Emitting, or with particles in flight.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

  // Code may steer them.
  std::span<Particle> Particles() { return particles_; }

  void Describe(Fields& fields) override;

  Emitter emitter;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void BuildMesh(Mesh& mesh) override;

 private:
  void Emit(float seconds);
  void Spawn(int count);
  const Sprite* SpriteAt(float life) const;

  std::vector<std::shared_ptr<Sprite>> frames_;
  bool autoplay_ = true;

  std::vector<Particle> particles_;
  float time_ = 0;  // In the round; negative during the delay.
  float owed_ = 0;  // The part of a particle that the rate has not yet given.
  bool burst_due_ = false;
  bool emitting_ = false;
};
