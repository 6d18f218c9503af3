// A counted pool of objects that its user makes and destroys. T is a handle, compared with ==.
#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/signal.h"

template <class T>
class CacheItem {
 public:
  CacheItem(std::string name, int max_cache_count)
      : Name(std::move(name)), MaxCount(max_cache_count) {}

  // Takes items until the count has passed MaxCount; the rest are sent to be destroyed.
  void AddCache(const std::vector<T>& items) {
    auto item = items.begin();
    for (; item != items.end() && CacheCount <= MaxCount; ++item, ++CacheCount) {
      if (std::ranges::find(inPool, *item) == inPool.end()) inPool.push_back(*item);
    }
    if (item != items.end()) OnNeedDestoryItems.Emit({item, items.end()});
  }

  // Sends `count` items to be destroyed: idle ones first, then ones that are out.
  void RemoveCache(int count) {
    std::vector<T> taken;
    for (std::deque<T>* from : {&inPool, &outPool}) {
      for (; count > 0 && !from->empty(); --count, --CacheCount) {
        taken.push_back(std::move(from->front()));
        from->pop_front();
      }
    }
    OnNeedDestoryItems.Emit(taken);
  }

  std::optional<T> OutCache() {
    if (inPool.empty()) return std::nullopt;
    outPool.push_back(std::move(inPool.front()));
    inPool.pop_front();
    return outPool.back();
  }

  void InCache(T item) {
    if (std::erase(outPool, item) == 0) {
      OnError.Emit(Format("对象池:{0} 放回了不是池内对象", Name));
      return;
    }
    inPool.push_back(std::move(item));
  }

  std::vector<T> GetOutPoolObjects() const { return {outPool.begin(), outPool.end()}; }
  int InPoolCount() const { return static_cast<int>(inPool.size()); }
  int OutPoolCount() const { return static_cast<int>(outPool.size()); }

  Signal<const std::string&> OnError;
  Signal<const std::vector<T>&> OnNeedDestoryItems;
  std::string Name;
  int MaxCount;
  int CacheCount = 0;

 private:
  std::deque<T> inPool;
  std::deque<T> outPool;
};
