// A function with an owner. Once the owner is gone, calling it does nothing.
//
//   Load(path, {this, &Portrait::OnLoaded});
//   Load(path, {this, [this](Sprite sprite) { ... }});
//   Load(path, {while_open_, this, &Portrait::OnLoaded});
//
// The function may leave out all of the arguments.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/lifetime.h"

// Tells one (object, method) pair from another, so that a listener can be found again.
class MethodKey {
 public:
  MethodKey() = default;
  template <class Class, class Function>
  MethodKey(const std::type_identity_t<Class>* object, Function Class::* method) : object_(object) {
    static_assert(sizeof method == sizeof method_);
    std::memcpy(method_.data(), &method, sizeof method);
  }

  explicit operator bool() const { return object_ != nullptr; }
  friend bool operator==(const MethodKey&, const MethodKey&) = default;

 private:
  const void* object_ = nullptr;
  std::array<std::size_t, 2> method_{};
};

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires(!std::is_member_pointer_v<F> && (std::invocable<F&, Args...> || std::invocable<F&>))
  Callback(Owner owner, F function) : owner_(std::move(owner)) {
    if constexpr (std::invocable<F&, Args...>) {
      Hold(std::move(function));
    } else {
      Hold([function = std::move(function)](Args...) mutable { return function(); });
    }
  }

  template <class T, class Class, class Function>
  Callback(T* object, Function Class::* method) : Callback(object, object, method) {}

  // `owner` must not outlive `object`.
  template <class T, class Class, class Function>
  Callback(Owner owner, T* object, Function Class::* method)
      : owner_(std::move(owner)), key_(object, method) {
    Hold([object, method](Args... args) {
      if constexpr (std::invocable<decltype(method), T*, Args...>) {
        return (object->*method)(std::forward<Args>(args)...);
      } else {
        return (object->*method)();
      }
    });
  }

  explicit operator bool() const { return owner_.IsAlive() && function_ != nullptr; }

  // Gives R{} when empty or ownerless. The function may overwrite the callback that holds it.
  R operator()(Args... args) const {
    if (!*this) return R();
    const auto running = function_;
    return (*running)(std::forward<Args>(args)...);
  }

  const Owner& GetOwner() const { return owner_; }
  const MethodKey& Key() const { return key_; }
  // The function object that the callback was made from, when it is an F.
  template <class F>
  const F* Target() const {
    return function_ ? function_->template target<F>() : nullptr;
  }

 private:
  void Hold(std::function<R(Args...)> function) {
    if (function) function_ = std::make_shared<std::function<R(Args...)>>(std::move(function));
  }

  Owner owner_;
  MethodKey key_;
  std::shared_ptr<std::function<R(Args...)>> function_;
};

using Action = Callback<void()>;
