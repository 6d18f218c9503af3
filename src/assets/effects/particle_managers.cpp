/*
 * Walks the shown parts below a node to estimate how long an effect lasts, or to change its
 * particles and sorting. The length is that of the longest emitter, which is then combined with
 * the animation clips; an endless effect returns before the clips are looked at. Of these calls,
 * just the measuring one provides for an empty root.
 */
#include "assets/effects/particle_managers.h"

#include <algorithm>

#include "assets/effects/shown_components.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particle_effect.h"

namespace {

// With no delay, a duration of 2 and a lifetime of 1, an emitter with a rate gives 2 + 2 = 4, and
// one without gives 1 + 2 = 3.
float LengthOf(const ParticleEffect::Emitter& emitter) {
  const float tail =
      emitter.rate > 0 ? std::max(emitter.duration, emitter.lifetime) : emitter.lifetime;
  return emitter.delay + tail + emitter.duration;
}

float WithClips(Node& root, float particle_length) {
  const std::vector<Ref<ClipPlayer>> players = ShownComponents<ClipPlayer>(root);
  // A player with one clip wins wherever it stands in the list: 2 seconds of particles and a clip
  // of 1.5 give 3.5.
  for (const Ref<ClipPlayer>& player : players) {
    if (player->Clips().size() == 1) return particle_length + player->Clips().front()->Length();
  }
  if (players.empty() || players.front()->Clips().empty()) return particle_length;
  return players.front()->Clips().back()->Length();
}

}  // namespace

float ParticleManagers::GetParticleTimeLength(const Ref<Node>& root) {
  if (!root) return 0;
  const bool totem = root->Name().find("totem") != std::string::npos;
  float length = 0;
  for (const Ref<ParticleEffect>& particles : ShownComponents<ParticleEffect>(*root)) {
    if (!particles->emitter.enabled || !particles->IsEnabled()) continue;
    // A looping totem is measured as if it played one round.
    if (particles->emitter.loop && !totem) return kEndless;
    length = std::max(length, LengthOf(particles->emitter));
  }
  return WithClips(*root, length);
}

void ParticleManagers::ParticleScaleChange(const Ref<Node>& root, float factor) {
  for (const Ref<ParticleEffect>& particles : ShownComponents<ParticleEffect>(*root)) {
    // Works on the current values, so calls multiply: 2 and then 3 makes 6 times the authored
    // speed.
    particles->emitter.speed *= factor;
    particles->emitter.size *= factor;
    particles->emitter.gravity *= factor;
  }
}

void ParticleManagers::ParticleColorChange(const Ref<Node>& root, Color color) {
  for (const Ref<ParticleEffect>& particles : ShownComponents<ParticleEffect>(*root)) {
    particles->SetTint(color);
  }
}

void ParticleManagers::SetSortingOrder(const Ref<Node>& root, int order) {
  for (const Ref<EffectGraphic>& graphic : ShownComponents<EffectGraphic>(*root)) {
    graphic->SetSortingOrder(order);
  }
}
