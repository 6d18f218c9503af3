// Named stopwatches, for measuring how long a step really takes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

struct StopwatchType {
  static constexpr std::string_view ExcelTools = "ExcelTools";
  static constexpr std::string_view IconToObjectDictionary = "IconToObjectDictionary";
  static constexpr std::string_view ExploreSceneToObjectDictionary =
      "ExploreSceneToObjectDictionary";
  static constexpr std::string_view SwitchSceneUseTime = "SwitchSceneUseTime";
};

// A name that was never started is ignored, and reads 0.
struct StopwatchHelper {
  // From 0.
  static void Start(std::string_view name);
  static void Stop(std::string_view name);
  static void Reset(std::string_view name);
  static float ElapsedSeconds(std::string_view name);

  // Times a call. An exception is logged, and leaves 0 milliseconds and no result.
  static void StopwatchFunc(const std::function<void()>& function, int64_t& milliseconds);
  template <class R>
  static std::optional<R> StopwatchFunc(const std::function<R()>& function, int64_t& milliseconds) {
    if (!function) {
      milliseconds = 0;
      return R();
    }
    std::optional<R> result;
    StopwatchFunc([&] { result = function(); }, milliseconds);
    return result;
  }
};
