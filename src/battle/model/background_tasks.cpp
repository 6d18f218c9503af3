/*
 * Runs queued actions one at a time on a worker thread, with a pause after each. Add and the
 * worker share one mutex, which the worker gives up only while it waits, so an Add from another
 * thread blocks until the running action is done.
 */
#include "battle/model/background_tasks.h"

#include <chrono>
#include <system_error>

#include "engine/base/log.h"
#include "script/hot_fix.h"

BackgroundTasks::BackgroundTasks() {
  try {
    worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  } catch (const std::system_error&) {
    LogError("战斗日志启动线程失败");
  }
}

void BackgroundTasks::Add(std::function<void()> action) {
  HOTFIX(this, action);
  const std::scoped_lock lock(mutex_);
  actions_.push(std::move(action));
  wake_.notify_one();
}

void BackgroundTasks::Work(const std::stop_token& stop) {
  HOTFIX(this, stop);
  constexpr std::chrono::milliseconds kPause(100);
  std::unique_lock lock(mutex_);
  // A stop ends the wait, yet the predicate is still true if actions are queued; the second test
  // keeps those from running.
  while (wake_.wait(lock, stop, [this] { return !actions_.empty(); }) && !stop.stop_requested()) {
    // Taken off the queue before it runs, so the action may itself call Add. The mutex is
    // recursive for the same reason.
    const std::function<void()> action = std::move(actions_.front());
    actions_.pop();
    try {
      action();
    } catch (...) {
      // Not logged: the actions report errors, and would be handed their own.
    }
    // The predicate is never true, so a new action cannot cut the pause short; only a stop can.
    wake_.wait_for(lock, stop, kPause, [] { return false; });
  }
}

void BackgroundTasks::Dispose() {
  HOTFIX(this);
  worker_.request_stop();
}
