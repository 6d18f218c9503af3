/*
 * Keeps a registry from id to live effect, which OnStart fills, so the static Stop and ClearAll
 * can't find an effect before then. A play that doesn't loop sets a timer under the effect's id;
 * when it completes, the effect is destroyed and the caller told. Clear is the common way out and
 * removes that timer along with the node.
 */
#include "assets/effects/particle_manager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "assets/effects/particle_managers.h"
#include "assets/effects/shown_components.h"
#include "assets/ui_hooks.h"
#include "core/timer_manager.h"
#include "engine/animation/particle_effect.h"
#include "engine/base/service.h"
#include "engine/scene/fields.h"

namespace {

constexpr int kFirstOrder = 10;
constexpr float kBlockerAlpha = 0.7F;

struct Registry {
  std::map<std::string, Ref<ParticleManager>> particleMap;
};

// Without the effects that were destroyed along with their windows.
auto& LiveEffects() {
  auto& effects = Service<Registry>().particleMap;
  // Swept on each access, so an entry found here still has its effect.
  std::erase_if(effects, [](const auto& entry) { return !entry.second; });
  return effects;
}

}  // namespace

void ParticleManager::Stop(const std::string& id) {
  if (LiveEffects().contains(id)) LiveEffects().at(id)->Clear();
}

void ParticleManager::ClearAll() {
  for (const auto& [id, effect] : std::exchange(LiveEffects(), {})) {
    // Destroying one effect may take a later one in the list with it.
    if (effect) effect->Clear();
  }
}

float ParticleManager::Dunration() const {
  float longest = 0;
  for (const Ref<ParticleEffect>& particles : ShownComponents<ParticleEffect>(GetNode())) {
    if (particles->emitter.enabled) longest = std::max(longest, particles->emitter.duration);
  }
  return longest;
}

void ParticleManager::Play(Action on_complete, bool loop, bool modal) {
  for (const Ref<ParticleEffect>& particles : ShownComponents<ParticleEffect>(GetNode())) {
    particles->Play();
  }
  if (loop) return;
  TimerManager::Add(Id, Dunration(), -1)->OnComplete.Add(this, [=, this] {
    Finish(on_complete, modal);
  });
}

void ParticleManager::Stop() {
  for (const Ref<ParticleEffect>& particles : ShownComponents<ParticleEffect>(GetNode())) {
    particles->Stop();
  }
}

void ParticleManager::Clear() {
  TimerManager::Remove(Id);
  GetNode().Destroy();
}

void ParticleManager::Describe(Fields& fields) {
  fields("Id", Id);
  fields("Order", Order);
}

void ParticleManager::OnStart() {
  ParticleManagers::SetSortingOrder(GetNode(), Order);
  // Counted before this one is added: with two live effects it becomes 12, and the default id
  // ParticleManager12. The graphics have already been given the authored order.
  Order = static_cast<int>(LiveEffects().size()) + kFirstOrder;
  if (Id == kDefaultId) Id += std::to_string(Order);
  LiveEffects().emplace(Id, this);
}

void ParticleManager::Finish(Action on_complete, bool modal) {
  // The node goes first, so on_complete must not rely on this effect; the arguments are copies and
  // outlive the timer.
  Clear();
  if (modal) Service<AssetUiHooks>().hide_effect_blocker(on_complete, kBlockerAlpha);
  on_complete();
}
