// A list of owned listeners. Listeners may add and remove listeners, or destroy the signal, while
// it is being emitted; one that throws is logged and the rest still run.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/guard.h"

template <class... Args>
class Signal {
 public:
  using Listener = Callback<void(Args...)>;

  Signal() = default;
  // Listeners belong to one signal: a copy starts with none.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;

  // A method that already listens is not added again.
  void Add(Listener listener) {
    if (!listener || (listener.Key() && Has(listener.Key()))) return;
    if (!state_) state_ = std::make_shared<State>();
    state_->Compact();
    state_->listeners.push_back(std::move(listener));
  }
  template <class OwnerOrObject, class F>
  void Add(const OwnerOrObject& owner, F function) {
    Add(Listener(owner, std::move(function)));
  }

  void Remove(const MethodKey& key) {
    RemoveIf([&](const Listener& listener) { return key && listener.Key() == key; });
  }
  template <class T, class Class, class Function>
  void Remove(T* object, Function Class::* method) {
    Remove(MethodKey(object, method));
  }
  void RemoveAll(const Owner& owner) {
    RemoveIf([&](const Listener& listener) { return listener.GetOwner() == owner; });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  bool Has(const MethodKey& key) const {
    return CountIf([&](const Listener& listener) { return listener.Key() == key; }) > 0;
  }
  int Count() const {
    return CountIf([](const Listener&) { return true; });
  }

  // Listeners added meanwhile wait for the next emission.
  void Emit(Args... args) const { EmitAs("event", args...); }

  // `where` names the event in the log when a listener throws.
  void EmitAs(std::string_view where, Args... args) const {
    if (!state_) return;
    const std::shared_ptr<State> state = state_;
    ++state->emitting;
    for (std::size_t i = 0, count = state->listeners.size(); i < count; ++i) {
      try {
        state->listeners[i](args...);
      } catch (...) {
        LogCurrentException(where);
      }
    }
    --state->emitting;
    state->Compact();
  }

 private:
  struct State {
    void Compact() {
      if (emitting == 0) std::erase_if(listeners, [](const Listener& each) { return !each; });
    }

    std::vector<Listener> listeners;
    int emitting = 0;
  };

  void RemoveIf(FunctionRef<bool(const Listener&)> matches) {
    if (!state_) return;
    for (Listener& listener : state_->listeners) {
      if (matches(listener)) listener = nullptr;
    }
    state_->Compact();
  }

  int CountIf(FunctionRef<bool(const Listener&)> matches) const {
    if (!state_) return 0;
    int count = 0;
    for (const Listener& listener : state_->listeners) count += listener && matches(listener);
    return count;
  }

  std::shared_ptr<State> state_;
};
