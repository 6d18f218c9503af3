/*
 * Lends out effect nodes from one spawn pool and takes them back, at once or after a delay.
 * InitEffectPool has to succeed first; until then nothing is spawned and returns are ignored.
 */
#include "heroes/model/hero_pool_manager.h"

#include "engine/scene/routine.h"
#include "script/hot_fix.h"

void HeroPoolManager::InitEffectPool(const std::vector<Prototype>& templates,
                                     const Ref<Node>& parent) {
  HOTFIX(this, templates, parent);
  constexpr SpawnLimits kLimits{.preload = 1, .limit = 1, .cull_above = 12, .cull_delay = 2};
  const auto pool =
      SpawnPool::Create(PoolConstantSetting::myHeroPoolName, templates, kLimits, parent);
  // A null result leaves effectPool as it was.
  if (pool) effectPool = pool;
}

Ref<Node> HeroPoolManager::GetEffectObject(std::string_view name) {
  HOTFIX_RETURN(this, name);
  return effectPool ? effectPool->Spawn(name) : nullptr;
}

void HeroPoolManager::RemovePoolObject(const Ref<Node>& object, float seconds) {
  HOTFIX(this, object, seconds);
  if (!effectPool || !object) return;
  object->SetParent(effectPool->GetNode(), true);
  if (seconds <= 0) return effectPool->Despawn(object);
  // The callback holds the pool itself, and tests the object again because it may be gone when the
  // delay ends.
  Delay(seconds, {effectPool, [pool = effectPool, object] {
                    if (object) pool->Despawn(object);
                  }});
}
