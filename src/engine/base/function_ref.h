// A borrowed callable, for parameters that are only called before the function returns.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

template <class Signature>
class FunctionRef;

// Holds a bare pointer to the callable, so it must not outlive it: one stored from a temporary
// lambda dangles after that statement.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  // Leaves FunctionRef itself out, so that a copy takes over the pointers instead of pointing at
  // another FunctionRef.
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
             std::is_invocable_r_v<R, F&, Args...>)
  FunctionRef(F&& callable)
      : callable_(const_cast<void*>(reinterpret_cast<const void*>(std::addressof(callable)))),
        call_([](void* target, Args... args) -> R {
          using Target = std::remove_reference_t<F>;
          // The lambda captures nothing and so becomes a plain function pointer; `Target` restores
          // the type, const included.
          return static_cast<R>((*reinterpret_cast<Target*>(target))(std::forward<Args>(args)...));
        }) {}

  R operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

 private:
  void* callable_;
  R (*call_)(void*, Args...);
};
