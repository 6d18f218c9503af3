// The spawn pool of the battle's effects.
#pragma once

#include "assets/pools/spawn_pool.h"
#include "core/singleton.h"

class EffectPoolManager final : public Singleton<EffectPoolManager> {
 public:
  // Keeps the group if it exists.
  void InitEffectPool(const std::vector<Prototype>& templates, const Ref<Node>& parent) {
    constexpr SpawnLimits kLimits{.preload = 3, .limit = 6, .cull_above = 12, .cull_delay = 2};
    const auto group =
        SpawnPool::Create(PoolConstantSetting::effectPoolName, templates, kLimits, parent);
    if (group) effectPool = group;
  }

  // The template of that name, which is an empty node if it is unknown. None without a group.
  Prototype GetEffectObject(std::string_view name) {
    return effectPool ? effectPool->TemplateOf(name) : Prototype();
  }

  Ref<SpawnPool> effectPool;
};
