// A named group of pools, one per template, with a limit on the copies of each.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "assets/pools/prototype.h"

struct PoolConstantSetting {
  static constexpr std::string_view audioPoolName = "AudioPool";
  static constexpr std::string_view effectPoolName = "EffectPool";
  static constexpr std::string_view enemyPoolName = "EnemyPool";
  static constexpr std::string_view myHeroPoolName = "MyHeroPool";
};

struct SpawnLimits {
  int preload = 0;
  // With this many out, the oldest is taken back and handed out again. 0 is no limit.
  int limit = 0;
  // Idle copies beyond this total are destroyed after the delay, in seconds. 0 keeps them all.
  int cull_above = 0;
  float cull_delay = 0;
};

class SpawnPool final : public Component {
 public:
  // Empty when there is no group of that name.
  static Ref<SpawnPool> Find(std::string_view name);
  // A group with a pool for each prototype. Empty, with a log line, when the name is taken.
  static Ref<SpawnPool> Create(std::string_view name, const std::vector<Prototype>& prototypes,
                               const SpawnLimits& limits, const Ref<Node>& parent);

  // A name that the group does not know is added, as an empty node without limits.
  const Prototype& TemplateOf(std::string_view name) { return PoolOf(name).prototype; }
  Ref<Node> Spawn(std::string_view name);
  // Hides the copy and keeps it for reuse. Any other node is left alone.
  void Despawn(const Ref<Node>& copy);

 private:
  struct TemplatePool {
    Prototype prototype;
    SpawnLimits limits;
    std::deque<Ref<Node>> idle = {};
    std::deque<Ref<Node>> out = {};  // Oldest first.
  };

  void AddTemplate(const Prototype& prototype, const SpawnLimits& limits);
  TemplatePool& PoolOf(std::string_view name);
  static void Cull(TemplatePool& pool);

  std::map<std::string, TemplatePool, std::less<>> pools_;
};
