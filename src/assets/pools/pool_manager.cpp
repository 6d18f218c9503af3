#include "assets/pools/pool_manager.h"

#include <algorithm>

namespace {

constexpr Vec2 kOffScreen{-10000, 0};

}  // namespace

Ref<PoolManager> PoolManager::SingleTon() {
  if (Instance()) return Instance();
  const Ref<Node> node = Node::Create("_PoolManager");
  node->SetWorldPosition(kOffScreen);
  return node->Add<PoolManager>();
}

std::shared_ptr<Pool> PoolManager::FindPool(std::string_view name) const {
  const auto found = poolDictionary.find(name);
  return found == poolDictionary.end() ? nullptr : found->second;
}

std::shared_ptr<Pool> PoolManager::AddPool(std::string_view name, Prototype prototype, int count,
                                           const Ref<Node>& parent) {
  std::shared_ptr<Pool> pool = FindPool(name);
  if (pool) {
    pool->PrePopulate(count);
    return pool;
  }
  pool =
      std::make_shared<Pool>(std::string(name), std::move(prototype), count, currentId++, parent);
  poolDictionary[pool->Name()] = poolDictionary1[pool->Id()] = pool;
  return pool;
}

Ref<Node> PoolManager::Spawn(std::string_view name, Prototype prototype, Vec2 position,
                             float rotation, int prenum) {
  std::shared_ptr<Pool> pool = FindPool(name);
  if (!pool) pool = AddPool(name, std::move(prototype), prenum, GetNode());
  return pool->Spawn(position, rotation);
}

void PoolManager::UnSpawnObject(const Ref<Node>& object, bool force) {
  const Ref<ObjectID> mark = object ? object->Get<ObjectID>() : nullptr;
  if (!mark || !poolDictionary1.contains(mark->GetID())) return;
  const std::shared_ptr<Pool> pool = poolDictionary1.at(mark->GetID());
  pool->Unspawn(object);
  if (force && pool->RefCount() < 1) ClearOnePool(pool->Name());
}

Ref<Node> PoolManager::RootOf(const Ref<Node>& object) const {
  const Ref<ObjectID> mark = object ? object->Get<ObjectID>() : nullptr;
  if (!mark || !poolDictionary1.contains(mark->GetID())) return nullptr;
  const Ref<Node>& root = poolDictionary1.at(mark->GetID())->Root();
  return root ? root : Ref<Node>(GetNode());
}

void PoolManager::UnSpawn(float delay, const Ref<Node>& object) {
  Delay(delay, {this, [this, object] { UnSpawnObject(object, true); }});
}

void PoolManager::ClearOnePool(std::string_view name) {
  if (const std::shared_ptr<Pool> pool = FindPool(name)) {
    Unlist(*pool);
    pool->Release2();
  }
}

void PoolManager::ClearResExceptNames(const std::vector<std::string>& names) {
  for (const auto& [name, pool] : std::map(poolDictionary)) {
    if (std::ranges::count(names, name) == 0 && pool->UnspawnAll()) Unlist(*pool);
  }
}

void PoolManager::ClearRes() {
  while (!poolDictionary.empty()) ClearOnePool(poolDictionary.begin()->second->Name());
}

void PoolManager::OnCreate() {
  if (!Instance()) SingletonComponent::OnCreate();
}

void PoolManager::Unlist(const Pool& pool) {
  poolDictionary.erase(pool.Name());
  poolDictionary1.erase(pool.Id());
}
