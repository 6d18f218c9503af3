// Capped free lists of plain objects. What comes back to a full one is dropped.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ref.h"

class IPoolGCInterface : public Object {
 public:
  // Drops every idle object.
  virtual void gc() = 0;
};

// Empties all registered pools at once.
class ObjPoolGCHolder : public SimpleSingleton<ObjPoolGCHolder> {
 public:
  void RegPool(Ref<IPoolGCInterface> pool);
  void GC();

 private:
  std::vector<Ref<IPoolGCInterface>> m_pools;
};

// Last in, first out. T has reset().
template <class T>
class StackObjPool final : public IPoolGCInterface {
 public:
  explicit StackObjPool(std::size_t max_count) : maxCount(max_count) {
    ObjPoolGCHolder::Instance().RegPool(this);
  }

  // Null when none is idle. An object that a former user still points to is never handed out.
  std::shared_ptr<T> alloc() {
    while (!idle_.empty()) {
      std::shared_ptr<T> object = std::move(idle_.back());
      idle_.pop_back();
      if (object.use_count() == 1) return object;
    }
    return nullptr;
  }

  std::shared_ptr<T> AllocOrCreate() {
    std::shared_ptr<T> object = alloc();
    return object ? object : std::make_shared<T>();
  }

  void recycle(std::shared_ptr<T> object) {
    object->reset();
    if (idle_.size() < maxCount) idle_.push_back(std::move(object));
  }

  void gc() override { idle_.clear(); }

 private:
  std::size_t maxCount;
  std::vector<std::shared_ptr<T>> idle_;
};

template <class Key>
class IPoolObj {
 public:
  virtual ~IPoolObj() = default;
  virtual Key key() const = 0;
  virtual void reset() = 0;
};

// First in, first out for each key.
template <class Key>
class DicObjPool : public IPoolGCInterface {
 public:
  using Item = std::shared_ptr<IPoolObj<Key>>;

  explicit DicObjPool(std::size_t max_per_key) : _maxCnt(max_per_key) {
    ObjPoolGCHolder::Instance().RegPool(this);
  }

  Item alloc(const Key& key) {
    const auto idle = m_data.find(key);
    if (idle == m_data.end() || idle->second.empty()) return nullptr;
    Item oldest = std::move(idle->second.front());
    idle->second.pop_front();
    return oldest;
  }

  void recycle(Item object) {
    object->reset();
    const Key key = object->key();
    if (Accepts(key) && m_data[key].size() < _maxCnt) m_data[key].push_back(std::move(object));
  }

  void gc() override { m_data.clear(); }

 private:
  virtual bool Accepts(const Key&) const { return true; }

  std::size_t _maxCnt;
  std::map<Key, std::deque<Item>> m_data;
};

// The same for the keys from 0 to `key_count` - 1.
class ObjArrayPool final : public DicObjPool<int> {
 public:
  ObjArrayPool(int key_count, std::size_t max_per_key)
      : DicObjPool(max_per_key), key_count_(key_count) {}

 private:
  bool Accepts(const int& key) const override { return key >= 0 && key < key_count_; }

  int key_count_;
};

// Empty containers that keep the memory they have grown.
template <class Container>
class ContainerPool {
 public:
  static constexpr std::size_t maxCount = 100;

  Container alloc() {
    if (idle_.empty()) return {};
    Container container = std::move(idle_.back());
    idle_.pop_back();
    return container;
  }

  void recycle(Container container) {
    container.clear();
    if (idle_.size() < maxCount) idle_.push_back(std::move(container));
  }

  void gc() { idle_.clear(); }

 private:
  std::vector<Container> idle_;
};

template <class T>
using ListPool = ContainerPool<std::vector<T>>;
template <class T>
using HashSetPool = ContainerPool<std::unordered_set<T>>;

template <class T>
concept IPoolObject = requires(T object) {
  object.Init();
  object.Reset();
  object.Dispose();
};

// The one free list of a type.
template <IPoolObject T>
class TypedPoolManager {
 public:
  static std::unique_ptr<T> Get() {
    auto& idle = Service<TypedPoolManager>().mPool;
    std::unique_ptr<T> object;
    if (idle.empty()) {
      object = std::make_unique<T>();
      object->Init();
    } else {
      object = std::move(idle.back());
      idle.pop_back();
    }
    object->Reset();
    return object;
  }

  static void Put(std::unique_ptr<T> object) {
    auto& idle = Service<TypedPoolManager>().mPool;
    if (idle.size() >= mMaxPoolCount) {
      object->Dispose();
    } else {
      idle.push_back(std::move(object));
    }
  }

 private:
  static constexpr std::size_t mMaxPoolCount = 10;

  std::vector<std::unique_ptr<T>> mPool;
};
