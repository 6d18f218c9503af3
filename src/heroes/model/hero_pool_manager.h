// The spawn pool of the effects of the player's heroes, one copy of each.
#pragma once

#include <string_view>
#include <vector>

#include "assets/pools/spawn_pool.h"
#include "core/singleton.h"

struct HeroPicNames {
  static constexpr std::string_view hero_body_5_5105 = "hero_body_5_5105";
};

class HeroPoolManager final : public Singleton<HeroPoolManager> {
 public:
  // Keeps the pool if it exists.
  void InitEffectPool(const std::vector<Prototype>& templates, const Ref<Node>& parent);
  // An unknown name gives an empty node of that name. Nothing without a pool.
  Ref<Node> GetEffectObject(std::string_view name);
  void RemovePoolObject(const Ref<Node>& object, float seconds);

 private:
  Ref<SpawnPool> effectPool;
};
