/*
 * Registers pools once each, purging null entries as new ones arrive, and empties them all on
 * request.
 */
#include "assets/pools/small_pools.h"

#include <algorithm>

void ObjPoolGCHolder::RegPool(Ref<IPoolGCInterface> pool) {
  std::erase(m_pools, nullptr);
  if (std::ranges::find(m_pools, pool) == m_pools.end()) m_pools.push_back(std::move(pool));
}

void ObjPoolGCHolder::GC() {
  for (const Ref<IPoolGCInterface>& pool : m_pools) {
    if (pool) pool->gc();
  }
}
