// Work that is spread over frames, written as a coroutine:
//
//   Routine Chest::Open() {
//     co_await Seconds(0.5F);
//     co_await Shake();  // another Routine
//     co_await Until([this] { return loaded_; });
//   }
//
// Parameters are copied into the routine only when they are taken by value. A lambda's captures
// are not, so hand StartRoutine the lambda itself and not its result.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/callback.h"

enum class RoutinePhase { kUpdate, kEndOfFrame };

namespace detail {
struct RunningRoutine;
}

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::RunningRoutine* running = nullptr;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine runs it to its end, and passes its exception on.
  bool await_ready() const { return false; }
  void await_suspend(Handle caller) const;
  void await_resume() const;

 private:
  friend struct detail::RunningRoutine;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Something to wait for: the routine goes on at the first such phase for which `ready` holds.
struct [[nodiscard]] RoutineWait {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}

  std::function<bool()> ready;
  RoutinePhase phase = RoutinePhase::kUpdate;
};

// All but EndOfFrame wait at least until the next frame.
RoutineWait NextFrame();
RoutineWait Seconds(float seconds);
RoutineWait RealSeconds(float seconds);
RoutineWait Until(std::function<bool()> condition);
RoutineWait EndOfFrame();

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> running)
      : running_(std::move(running)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<detail::RunningRoutine> running_;
};

// Runs the routine up to its first wait. It is never resumed once its owner is gone.
RoutineHandle StartRoutine(Owner owner, Routine routine);
RoutineHandle StartRoutine(Owner owner, std::function<Routine()> body);

// Calls `action` after that much game time, and at the earliest in the next frame.
RoutineHandle Delay(float seconds, Action action);

void ResumeRoutines(RoutinePhase phase);
int RoutineCount();
