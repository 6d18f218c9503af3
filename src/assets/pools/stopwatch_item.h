// Tells a long job when it has used up its share of the frame.
#pragma once

#include <cstdint>
#include <optional>

enum class StopwatchUseType {
  OneFrame = 0,
  TwoThirdOfTheFrame = 1,
  HalfTheFrame = 2,
  OneThirdOfTheFrame = 3,
  OneFiveOfTheFrame = 4,
};

class StopwatchItem {
 public:
  // Budgets, in milliseconds.
  static constexpr std::int64_t OneFrame = 24;
  static constexpr std::int64_t TwoThirdOfTheFrame = 16;
  static constexpr std::int64_t HalfTheFrame = 12;
  static constexpr std::int64_t OneThirdOfTheFrame = 8;
  static constexpr std::int64_t OneFiveOfTheFrame = 4;

  StopwatchItem(std::int64_t check_time, bool start);
  StopwatchItem(StopwatchUseType use, bool start);

  void Start();
  void Stop();
  void Reset();
  void ResetAndStart();

  std::int64_t ElapsedMilliseconds() const;
  // Never true while stopped.
  bool CheckTimeOver() const;

 private:
  std::int64_t checkTime;
  std::int64_t banked_ = 0;
  std::optional<std::int64_t> running_since_;
};
