// One worker thread that runs queued actions in order, at most ten a second.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>

class BackgroundTasks {
 public:
  BackgroundTasks();

  // From any thread, and from an action too. What an action throws is dropped.
  void Add(std::function<void()> action);
  // A running action finishes; those still queued are not run.
  void Dispose();

 private:
  void Work(const std::stop_token& stop);

  std::recursive_mutex mutex_;  // Held while an action runs.
  std::condition_variable_any wake_;
  std::queue<std::function<void()>> actions_;
  std::jthread worker_;  // Last, so that it has stopped before the rest goes.
};
