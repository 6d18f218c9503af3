// A plain pointer that throws, instead of crashing, when it is used empty. Table lookups and
// optional nested messages give one.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

class EmptyHandleError : public std::logic_error {
  using logic_error::logic_error;
};

// Takes the type of a pointer to the target, which exists for a class that is only declared.
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointer_type);

template <class T>
class Ptr {
 public:
  constexpr Ptr() = default;
  constexpr Ptr(std::nullptr_t) {}
  constexpr Ptr(T* target) : target_(target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  constexpr Ptr(Ptr<U> other) : target_(other.Get()) {}

  constexpr T* Get() const { return target_; }
  constexpr explicit operator bool() const { return target_ != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!target_) ThrowEmptyHandle(typeid(T*));
    return *target_;
  }

  friend constexpr bool operator==(Ptr, Ptr) = default;

 private:
  T* target_ = nullptr;
};
