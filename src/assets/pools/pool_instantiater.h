// Pooled effects and skeletal bodies, by name.
//
//   Ref<Node> glow = PoolInstantiater::GetPoolObject("UI_effect_glow", {.parent = holder});
//   record.AddUnloadPoolSceneObject(glow);
#pragma once

#include <string_view>
#include <vector>

#include "assets/pools/prototype.h"

struct PoolSpawnOptions {
  Vec2 postion{};  // In world units.
  bool is_UI = true;
  bool isShow = true;
  int prenum = 1;  // The copies that a new pool starts with.
  // Whether an effect is shown by the spawn, and returns to its pool when it has played.
  bool audoVisible = true;
  int orderlayer = -1;
  // Receives the template if this spawn had to load it.
  std::vector<Asset>* assetsObj = nullptr;
  // When given, the object goes to the origin of this node, unscaled.
  Ref<Node> parent = {};
};

struct PoolInstantiater {
  // Empty for the names "" and "-1". A name without a template gives an empty node.
  static Ref<Node> GetPoolObject(std::string_view name, const PoolSpawnOptions& options = {});
  static Ref<Node> GetPoolSkeletonObject(std::string_view name,
                                         const PoolSpawnOptions& options = {});

  // Make copies ahead of their use. An effect's template must already be in its item manager.
  static void AddPoolEff(std::string_view name, int prenum, bool is_UI);
  static void AddPoolSkeletonObj(std::string_view name, int prenum);
  static void New(const Prototype& prototype, int count);

  // Without `is_pool`, a plain copy.
  static Ref<Node> Spawn(bool is_pool, std::string_view name, const Prototype& prototype,
                         Vec2 position, float rotation, int prenum);

  // Gives the object back; with `force`, a pool that has no copy out any more is cleared.
  static void UnSpawn(const Ref<Node>& object, bool force = false);
  // Without `is_pool`, only hides it.
  static void UnSpawn(bool is_pool, const Ref<Node>& object, bool force);
  // The node under which the copies of the object's pool are made, or empty.
  static Ref<Node> RootOf(const Ref<Node>& object);
  // Forced, after that many seconds.
  static void UnSpawnAfter(float delay, const Ref<Node>& object);
};
