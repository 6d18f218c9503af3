/*
 * Carries work between threads: actions queued from any thread run in the frame update, and jobs
 * run on threads of their own, up to a fixed number at a time. One mutex guards both queues, the
 * job list and the job count.
 */
#include "core/thread_run.h"

#include <utility>

#include "core/event_helper.h"
#include "core/run_timer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"

ThreadRun::ThreadRun() {
  RunTimer::Instance().OnUpdate.Add(this, &ThreadRun::RunQueued);
  // Running jobs still use this object's mutex and count, so they have to end first.
  BeforeShutDown([] { Instance().WaitForJobs(); });
}

void ThreadRun::QueueOnMainThread(Action action, float time) {
  ThreadRun& self = Instance();
  const std::scoped_lock lock(self.mutex_);
  if (time == 0) {
    self.actions_.push_back(std::move(action));
  } else {
    // The due moment is in game time: 2.5 queued at 10 runs in the first update at 12.5 or later.
    self.delayed_.push_back({Clock::Time() + time, std::move(action)});
  }
}

void ThreadRun::RunQueued() {
  // The lock is free again while the actions run, so they may queue more; one queued without delay
  // waits for the next update.
  for (const Action& action : TakeImmediate()) EventHelper::Do(action);
  for (const Action& action : TakeDue()) EventHelper::Do(action);
}

std::vector<Action> ThreadRun::TakeImmediate() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(actions_, {});
}

std::vector<Action> ThreadRun::TakeDue() {
  // The time is read once, so both passes below pick the same items. Otherwise one falling due in
  // between would be erased without being run.
  const auto is_due = [now = Clock::Time()](const DelayedQueueItem& item) {
    return item.time <= now;
  };
  const std::scoped_lock lock(mutex_);
  std::vector<Action> due;
  for (DelayedQueueItem& item : delayed_) {
    if (is_due(item)) due.push_back(std::move(item.action));
  }
  std::erase_if(delayed_, is_due);
  return due;
}

void ThreadRun::RunAsync(std::function<void()> job) {
  ThreadRun& self = Instance();
  std::unique_lock lock(self.mutex_);
  self.job_ended_.wait(lock, [&] { return self.num_threads_ < maxThreads; });
  // Destroying an unfinished async future waits for its job, which needs this mutex to end, so
  // only finished ones are dropped.
  std::erase_if(self.jobs_, [](const std::future<void>& each) {
    return each.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  self.jobs_.push_back(std::async(std::launch::async, &ThreadRun::RunJob, &self, std::move(job)));
  // The new job cannot lower the count before this, because it needs the lock held here.
  ++self.num_threads_;
}

void ThreadRun::RunJob(const std::function<void()>& job) {
  try {
    job();
  } catch (const std::exception& error) {
    LogError("异步执行出错：{}", error.what());
  } catch (...) {
    LogError("异步执行出错：unknown exception");
  }
  const std::scoped_lock lock(mutex_);
  --num_threads_;
  // Wakes all, as RunAsync and WaitForJobs wait on the same condition for different counts.
  job_ended_.notify_all();
}

void ThreadRun::WaitForJobs() {
  std::unique_lock lock(mutex_);
  job_ended_.wait(lock, [this] { return num_threads_ == 0; });
}

void ThreadMainFuns::RunAbilityFun() {
  // Functions added by a running one go into the emptied list and run in the next round of the
  // same call.
  while (!ability_list_.empty()) {
    for (const Action& fun : std::exchange(ability_list_, {})) EventHelper::Do(fun);
  }
}
