// Running code elsewhere: on the main thread from any other, and in the background from the main.
#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "core/singleton.h"
#include "engine/base/callback.h"

class ThreadRun final : public SimpleSingleton<ThreadRun> {
 public:
  static constexpr int maxThreads = 3;

  ThreadRun();

  // Call on the main thread before any other thread uses the class.
  static void Initialize() { Instance(); }

  // Runs `action` in the next frame, or once `time` seconds of game time have passed. One that
  // throws is logged and the rest still run.
  static void QueueOnMainThread(Action action, float time = 0);

  // Starts `job` in the background, first waiting while maxThreads jobs run. Shutting down waits
  // for every job.
  static void RunAsync(std::function<void()> job);

 private:
  struct DelayedQueueItem {
    double time;
    Action action;
  };

  void RunQueued();
  std::vector<Action> TakeImmediate();
  std::vector<Action> TakeDue();
  void RunJob(const std::function<void()>& job);
  void WaitForJobs();

  std::mutex mutex_;
  std::vector<Action> actions_;
  std::vector<DelayedQueueItem> delayed_;
  int num_threads_ = 0;
  std::condition_variable job_ended_;
  std::vector<std::future<void>> jobs_;  // Last, so that they end before the rest is destroyed.
};

// Actions gathered to be run together later, on the main thread.
class ThreadMainFuns final : public Singleton<ThreadMainFuns> {
 public:
  void AddAbilityFun(Action fun) { ability_list_.push_back(std::move(fun)); }
  // Runs them in order, also those added meanwhile, and empties the list.
  void RunAbilityFun();

 private:
  std::vector<Action> ability_list_;
};
