// The base of the process-wide models and managers: `class ShopModel : public
// Singleton<ShopModel>`.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/service.h"

// T needs a public constructor without arguments. As an Object, it can own callbacks.
template <class T>
class SimpleSingleton : public Object {
 public:
  SimpleSingleton(const SimpleSingleton&) = delete;
  SimpleSingleton& operator=(const SimpleSingleton&) = delete;

  static T& Instance() { return Service<T>(); }

 protected:
  SimpleSingleton() = default;
};

template <class T>
class Singleton : public SimpleSingleton<T> {
 public:
  // Replaces the instance with a new one. The old one's callbacks end, but it stays in memory, so
  // a model may call this from one of its own methods.
  static void Clear() {
    if (std::unique_ptr<T> old = ReplaceService<T>()) {
      static_cast<Singleton&>(*old).EndLife();
      Service<Replaced>().instances.push_back(std::move(old));
    }
  }

 protected:
  Singleton() = default;

 private:
  struct Replaced {
    std::vector<std::unique_ptr<T>> instances;
  };
};

// The one instance of a class that has no singleton base. Racing first uses make it once.
template <class T>
struct SingletonProvider {
  static T& Singleton() { return Service<T>(); }
};
