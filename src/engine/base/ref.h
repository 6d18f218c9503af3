// How game code holds nodes, components and views: weak, false once the target is destroyed, and
// throwing when used empty.
#pragma once

#include "engine/base/lifetime.h"
#include "engine/base/ptr.h"

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : target_(target), life_(target) {}
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Null once the target is gone.
  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life_.IsAlive()) ThrowEmptyHandle(typeid(T*));
    return *target_;
  }

  // Empty when the target is gone or of another class.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  operator Owner() const { return life_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  Owner life_;
};

template <class T>
Ref(T*) -> Ref<T>;
