/*
 * Keeps groups in a shared table by name, each with one pool per prototype name. A copy moves
 * between its pool's idle and out queues: Spawn takes or makes one and shows it, Despawn hides it
 * and may schedule a cull.
 */
#include "assets/pools/spawn_pool.h"

#include <ranges>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/base/strings.h"

namespace {

struct Groups {
  StringMap<Ref<SpawnPool>> by_name;
};

Ref<Node> TakeFront(std::deque<Ref<Node>>& copies) {
  const Ref<Node> copy = copies.front();
  copies.pop_front();
  return copy;
}

}  // namespace

Ref<SpawnPool> SpawnPool::Find(std::string_view name) {
  const auto& groups = Service<Groups>().by_name;
  const auto found = groups.find(name);
  return found == groups.end() ? nullptr : found->second;
}

Ref<SpawnPool> SpawnPool::Create(std::string_view name, const std::vector<Prototype>& prototypes,
                                 const SpawnLimits& limits, const Ref<Node>& parent) {
  // A name whose entry holds null counts as free, and the entry is overwritten below.
  if (Find(name)) {
    LogInfo("要创建的特效池已经存在！");
    return nullptr;
  }
  const Ref<SpawnPool> group = Node::Create(std::string(name), parent)->Add<SpawnPool>();
  Service<Groups>().by_name[std::string(name)] = group;
  for (const Prototype& prototype : prototypes) group->AddTemplate(prototype, limits);
  return group;
}

Ref<Node> SpawnPool::Spawn(std::string_view name) {
  TemplatePool& pool = PoolOf(name);
  std::erase(pool.idle, nullptr);
  std::erase(pool.out, nullptr);
  if (pool.limits.limit > 0 && std::ssize(pool.out) >= pool.limits.limit) {
    // The Ref is a copy because Despawn erases the entry from out, and a reference into the deque
    // would dangle.
    Despawn(Ref(pool.out.front()));
  }
  const Ref<Node> copy = pool.idle.empty() ? pool.prototype.Copy(GetNode()) : TakeFront(pool.idle);
  if (!copy) return nullptr;
  pool.out.push_back(copy);
  copy->SetActive(true);
  return copy;
}

void SpawnPool::Despawn(const Ref<Node>& copy) {
  for (TemplatePool& pool : std::views::values(pools_)) {
    if (!copy || std::erase(pool.out, copy) == 0) continue;
    pool.idle.push_back(copy);
    copy->SetActive(false);
    if (pool.limits.cull_above > 0) Delay(pool.limits.cull_delay, {this, [&pool] { Cull(pool); }});
  }
}

// For a known name the pool keeps its first prototype and limits, and the loop only tops up the
// idle copies. It counts attempts, so a failed copy cannot make it endless.
void SpawnPool::AddTemplate(const Prototype& prototype, const SpawnLimits& limits) {
  TemplatePool& pool = pools_.try_emplace(prototype.Name(), prototype, limits).first->second;
  for (auto made = std::ssize(pool.idle); made < limits.preload; ++made) {
    if (const Ref<Node> copy = prototype.Copy(GetNode())) {
      copy->SetActive(false);
      pool.idle.push_back(copy);
    }
  }
}

SpawnPool::TemplatePool& SpawnPool::PoolOf(std::string_view name) {
  if (!pools_.contains(name)) AddTemplate(Prototype::Blank(std::string(name)), {.preload = 1});
  return pools_.find(name)->second;
}

// Counts afresh when it runs: with cull_above 5, 4 out and 3 idle, two idle copies go. Copies that
// are out stay, even when they alone exceed the total.
void SpawnPool::Cull(TemplatePool& pool) {
  while (!pool.idle.empty() &&
         std::ssize(pool.idle) + std::ssize(pool.out) > pool.limits.cull_above) {
    if (const Ref<Node> copy = TakeFront(pool.idle)) copy->Destroy();
  }
}
