// Named count-down clocks, in whole milliseconds of game time.
//
//   TimerManager::Add(9, 0.3F, 0.3F)->OnComplete.Add(this, &Chat::HideSpinner);
#pragma once

#include <memory>
#include <string>

#include "engine/base/signal.h"

class TimerClock {
 public:
  // Progress is reported every `delay` milliseconds, which is also when a round's end is noticed.
  TimerClock(std::string id, int delay) : id_(std::move(id)), delay_(delay) {}

  // Runs `repeat_count` rounds (without end when 0 or less) of `total_seconds`, the first with
  // `start_seconds` left. A total of 0 or less means rounds of `start_seconds`.
  void Start(float start_seconds, float total_seconds, int repeat_count);
  void Stop(bool complete);
  void Pause() { is_running_ = false; }
  void Resume() { is_running_ = true; }
  void Update();

  const std::string& ID() const { return id_; }
  bool IsRunning() const { return is_running_; }
  int TotalCount() const { return total_count_; }
  int CompleteCount() const { return complete_count_; }
  int LeftTime() const;
  // The fraction of the round still to run.
  float Progress() const;
  // "01:05" or "01:02:05".
  std::string LeftTimeString() const;

  // Listeners serve one completion: once OnComplete has been heard, both lists are emptied.
  Signal<float> OnUpdate;
  Signal<> OnComplete;

 private:
  void Rewind();
  void Complete();

  std::string id_;
  int delay_;
  bool is_running_ = false;
  int total_count_ = 0;
  int complete_count_ = 0;
  int64_t round_total_time_ = 0;
  int64_t round_passed_time_ = 0;
  int64_t current_delay_ = 0;
  int64_t passed_time_ = 0;  // Toward the next report.
};

// Callers that share a name share a clock; 7 and "7" are the same name.
class TimerManager {
 public:
  using ClockPtr = std::shared_ptr<TimerClock>;

  // Finds or makes the clock, and (re)starts it when `start_seconds` is above 0. A clock that
  // exists keeps its listeners and its `delay`.
  static ClockPtr Add(const std::string& id, float start_seconds, float total_seconds,
                      int repeat_count = 1, int delay = 1000);
  static ClockPtr Add(int id, float start_seconds, float total_seconds, int repeat_count = 1,
                      int delay = 1000) {
    return Add(std::to_string(id), start_seconds, total_seconds, repeat_count, delay);
  }

  // Null when there is none.
  static ClockPtr Get(const std::string& id);
  static ClockPtr Get(int id) { return Get(std::to_string(id)); }

  static void Remove(const std::string& id);
  static void Remove(int id) { Remove(std::to_string(id)); }
  static void Reset();

  // Once a tick. A clock added meanwhile is first advanced in the next.
  static void Update();
};
