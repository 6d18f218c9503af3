// The texts of timers and past moments, and conversions between the protocol's time stamps (epoch
// milliseconds, Unix seconds) and calendar readings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/date_time.h"

struct TimeHelper {
  // Epoch milliseconds to local time, and back.
  static DateTime JavaLongTimeToDateTime(int64_t time_long);
  static int64_t DateTimeToJavaLongTime(DateTime date_time);
  // Unix seconds to UTC, and back.
  static DateTime TimeStampToDateTime(int64_t time_stamp);
  static int64_t DateTimeToTimeStamp(DateTime date_time);
  // Unix seconds of a table's date text, read as UTC. Throws std::invalid_argument.
  static int64_t StringDataTimeToTimestamp(std::string_view text);

  // These give milliseconds, rounded to a whole second.
  static int64_t GetCurrentUTC();
  static int64_t GetCurrentTimeUnix(DateTime local = DateTime::Now());
  static int64_t GetCurrentTimeUnixUTC(DateTime reading);
  // The next UTC midnight by the server's clock.
  static int64_t GetCurDay24();

  // Seconds from now until the epoch milliseconds `end`; negative once it has passed.
  static double AllSecs(int64_t end);
  static double GetCurrentToTarget(int64_t end) { return AllSecs(end); }
  static DateTime GetMonday(DateTime time);
  static TimeSpan GetOverlayTime(DateTime start0, DateTime end0, DateTime start1, DateTime end1);

  static std::string ToTimeText(int seconds);        // 2分5秒
  static std::string ToTimeText2(int seconds);       // 05, 01:15
  static std::string ToTimeText3(float seconds);     // 05.2, 01:15.4
  static std::string ToTimeText4(int seconds);       // 5s, 2m 5s, "1h 01m ", "1d 1h "
  static std::string ToTimeText5(int seconds);       // 00:05, 61:40
  static std::string ToTimeText6(int seconds);       // 00:00:59, 01:01:01:01
  static std::string ToTimeText7(int seconds);       // 0m 5s, 1h 1m, 1d 1h
  static std::string ToTimeText8(int milliseconds);  // 00:00.5, 01:02:03.4
  static std::string ToTimeText9(int64_t seconds);   // As ToTimeText4.
  static std::string ToTimeText10(int seconds);      // "1h ", "1d "
  static std::string TimeFormatHead(int seconds);    // 小于1分钟, 2分钟, "1h 01m "

  // How long ago a local time was: in two units, in one, and in one in the player's language.
  static std::string GetDateText(DateTime date_time);
  static std::string GetDateText2(DateTime date_time);
  static std::string GetDateText3(DateTime date_time);
  // How long until a local time: 30s, 5m, 1h, 2d.
  static std::string GetDateText5(DateTime date_time);

  // A calendar date and time as the player's language writes it: "03/05/2024 09:30:00", in
  // German "05.03.2024 09:30". Every date that a player reads goes through this.
  static std::string DateAndTimeText(DateTime date_time);

  // These take epoch milliseconds and speak in local time.
  static std::string ShowM_D_H_M(int64_t begin, int64_t end);  // 03月05日09:30-03月12日23:59
  static std::string GetTipByTimestamp(int64_t time);          // As DateAndTimeText.
  static std::string DateDiff(int64_t end);                    // 剩余时间1天 2小时 3分钟4秒
  static std::string DateDiffDayHour(int64_t end);             // 1天 2小时
};
