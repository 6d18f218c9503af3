// The pools, by name, and the node far off screen under which their copies are made.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/pools/pool.h"
#include "core/component_singleton.h"

class PoolManager final : public SingletonComponent<PoolManager> {
 public:
  // Made on first use, and again after it was destroyed.
  static Ref<PoolManager> SingleTon();

  bool IsHasPool(std::string_view name) const { return poolDictionary.contains(name); }
  // Null when there is none.
  std::shared_ptr<Pool> FindPool(std::string_view name) const;

  // Makes `count` copies, in a new pool or in the one of that name.
  std::shared_ptr<Pool> AddPool(std::string_view name, Prototype prototype, int count,
                                const Ref<Node>& parent);
  // The prototype and `prenum` matter only when the pool is new.
  Ref<Node> Spawn(std::string_view name, Prototype prototype, Vec2 position, float rotation,
                  int prenum);

  // With `force`, a pool that has no copy out any more is cleared. Other objects are left alone.
  void UnSpawnObject(const Ref<Node>& object, bool force);
  // The node under which the copies of the object's pool are made; empty for an object of no pool.
  Ref<Node> RootOf(const Ref<Node>& object) const;
  // The same, forced, after that many seconds.
  void UnSpawn(float delay, const Ref<Node>& object);

  void ClearOnePool(std::string_view name);
  // Spares also the pools that have a copy out.
  void ClearResExceptNames(const std::vector<std::string>& names);
  void ClearRes();

 private:
  void OnCreate() override;
  void Unlist(const Pool& pool);

  std::map<std::string, std::shared_ptr<Pool>, std::less<>> poolDictionary;
  std::map<int, std::shared_ptr<Pool>> poolDictionary1;
  int currentId = 0;
};
