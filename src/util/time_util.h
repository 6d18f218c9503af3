// Clock texts, counts abbreviated by locale, and a delayed call.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/routine.h"

struct TimeUtil {
  // "zh_CN" at first.
  static const std::string& locale();
  static void SetLocale(std::string locale);
  // 1k, 2m, 3b in "en_US"; 10万, 1亿 and the like in Chinese, Japanese and Korean.
  static std::string formatRound(int v);

  // "02", "02:05" or "01:02:03:456".
  static std::string formatTime(int milliseconds, bool reserve_second, bool reserve_ms);
  // "02:05" or "01:02:03".
  static std::string getTimeString(int seconds);
  static std::string getFullTimeString(int v);

  // Milliseconds by the local clock since its own 1 January 1970.
  static int64_t GetCurrentTime();

  // With no time to wait, the action runs at once.
  static RoutineHandle SetTimeOut(float seconds, const Action& action);
};
