/*
 * Runs coroutines as stacks of calls, each tied to an owner. StartRoutine enters the outermost
 * call and runs it until it waits; awaiting another Routine pushes that onto the stack, while
 * awaiting a RoutineWait stores the condition and ends the Run loop. ResumeRoutines then continues
 * whatever is due in its phase. A routine is over when its stack is empty or its owner is dead.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/guard.h"
#include "engine/base/service.h"

struct detail::RunningRoutine {
  bool IsRunning() const { return owner.IsAlive() && !calls.empty(); }

  void Enter(const Routine& call) {
    call.handle_.promise().running = this;
    calls.push_back(call.handle_);
  }

  // Resumes the innermost call, and its callers as calls end, until one waits.
  void Run() {
    for (waiting = false; !waiting && IsRunning();) {
      const Routine::Handle call = calls.back();
      // The call may push another onto calls, in which case it is not done and the loop goes on
      // with the new one. If it is done, it is still the last and can be popped.
      call.resume();
      if (call.done()) calls.pop_back();
    }
    // Rethrows an error that left the outermost call, inside Guarded. Errors of inner calls
    // surface in their callers, through the same await_resume.
    if (calls.empty()) Guarded("routine", [this] { outermost.await_resume(); });
  }

  bool IsDue(RoutinePhase phase) {
    if (!IsRunning() || !waiting || wait.phase != phase) return false;
    // An update wait never ends in the frame it began, which is all that makes NextFrame wait, as
    // it has no condition. An end-of-frame wait may end in the same frame.
    if (phase == RoutinePhase::kUpdate && waiting_since == Clock::Frame()) return false;
    bool ready = true;
    // A condition that fails ends the routine by clearing its owner. IsRunning is asked again
    // below for this, and because the condition itself may have stopped the routine.
    if (wait.ready && !Guarded("routine", [&] { ready = wait.ready(); })) owner = {};
    return ready && IsRunning();
  }

  Owner owner;
  Routine outermost;
  std::vector<Routine::Handle> calls;
  RoutineWait wait;
  bool waiting = false;
  std::int64_t waiting_since = 0;
};

namespace {

struct Routines {
  Routines() {
    // Their locals may use other services as they are destroyed.
    BeforeShutDown([] { std::exchange(Service<Routines>().list, {}); });
  }

  std::vector<std::shared_ptr<detail::RunningRoutine>> list;
};

// Sums of frame times fall a hair short of the round durations that callers ask for.
constexpr double kTimeTolerance = 1e-5;

RoutineWait UntilTime(double (*now)(), float seconds) {
  // The due time is fixed when the wait is made, not when it is first checked.
  return Until([now, due = now() + seconds - kTimeTolerance] { return now() >= due; });
}

// The coroutine's frame holds body, so the captures of a lambda live as long as the routine that
// uses them.
Routine Keep(std::function<Routine()> body) { co_await body(); }

Routine CallAfter(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Routine::await_suspend(Handle caller) const { caller.promise().running->Enter(*this); }

void Routine::await_resume() const {
  if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void RoutineWait::await_suspend(Routine::Handle routine) {
  detail::RunningRoutine& running = *routine.promise().running;
  running.wait = std::move(*this);
  running.waiting = true;
  running.waiting_since = Clock::Frame();
}

RoutineWait NextFrame() { return {}; }
RoutineWait Seconds(float seconds) { return UntilTime(&Clock::Time, seconds); }
RoutineWait RealSeconds(float seconds) { return UntilTime(&Clock::RealTime, seconds); }
RoutineWait Until(std::function<bool()> condition) { return {std::move(condition)}; }
RoutineWait EndOfFrame() { return {nullptr, RoutinePhase::kEndOfFrame}; }

bool RoutineHandle::IsRunning() const {
  const auto running = running_.lock();
  return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
  // Only clears the owner. A routine that stops itself still runs on to its next suspension, and
  // the list lets go of it in a later ResumeRoutines.
  if (const auto running = running_.lock()) running->owner = {};
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
  const auto running =
      std::make_shared<detail::RunningRoutine>(std::move(owner), std::move(routine));
  running->Enter(running->outermost);
  running->Run();
  // A routine that ends without waiting never enters the list.
  if (running->IsRunning()) Service<Routines>().list.push_back(running);
  return RoutineHandle(running);
}

RoutineHandle StartRoutine(Owner owner, std::function<Routine()> body) {
  return StartRoutine(std::move(owner), Keep(std::move(body)));
}

RoutineHandle Delay(float seconds, Action action) {
  // The routine shares the action's owner, so the action is not called if that owner dies during
  // the delay.
  return StartRoutine(action.GetOwner(), CallAfter(seconds, action));
}

void ResumeRoutines(RoutinePhase phase) {
  auto& list = Service<Routines>().list;
  // The count is taken beforehand, so routines started during this pass are left for the next one.
  // Indexing is needed because starting them may move the list's storage.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    auto running = list[i];
    if (running->IsDue(phase)) running->Run();
    // Freed through the copy, since a routine's locals may start others as they are destroyed.
    if (!running->IsRunning()) list[i] = nullptr;
  }
  std::erase(list, nullptr);
}

int RoutineCount() {
  // Slots are null between the end of a routine and the erase after the pass, and stopped routines
  // may still be listed.
  const auto is_running = [](const auto& running) { return running && running->IsRunning(); };
  return static_cast<int>(std::ranges::count_if(Service<Routines>().list, is_running));
}
