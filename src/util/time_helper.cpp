/*
 * Converts between DateTime and Unix time, and words durations for display. The Java long
 * functions count milliseconds and work with local time, while the timestamp functions count
 * seconds, so the two kinds of number must not be mixed. The duration texts are built from a few
 * shared helpers that split a total into parts, pad clock fields and pick translated units. Some
 * texts come from the language tables and others are fixed Chinese, so the choice of function also
 * decides whether a text follows the player's language.
 */
#include "util/time_helper.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/language_manager.h"
#include "core/player_facts.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

struct Parts {
  // Each remainder drops the larger units before dividing: 93784 seconds are 1 day, 2 hours, 3
  // minutes and 4 seconds. Division truncates toward zero, so a total of -5 gives -5 seconds and
  // zeros.
  explicit Parts(int64_t total)
      : days(total / kDay),
        hours(total % kDay / kHour),
        minutes(total % kHour / kMinute),
        seconds(total % kMinute) {}

  int64_t days, hours, minutes, seconds;
};

// A duration in the words of the player's language, or the English ones where the texts are not
// loaded. Where the language says one day otherwise than two, it has a row of its own.
template <class... Args>
std::string Units(std::string_view key, std::string_view english, int64_t first,
                  const Args&... args) {
  // Only the leading count chooses the "_one" row; the counts after it have no say. Without such a
  // row the common key serves.
  if (first == 1) {
    const std::string one = std::string(key) + "_one";
    if (HasText(one)) return Tr(one, first, args...);
  }
  return TrOr(key, english, first, args...);
}

// "07:", with a negative count shown as "00:".
std::string ClockField(int64_t count) { return Format("{0:D2}:", std::max<int64_t>(count, 0)); }

// std::nearbyint rounds ties to even.
int64_t RoundedSeconds(TimeSpan span) {
  return SaturateCast<int64_t>(std::nearbyint(span.TotalSeconds()));
}

// A moment slightly ahead of the clock gives a negative span, which is shown as 0.
int64_t ShownSeconds(TimeSpan span) { return std::max<int64_t>(RoundedSeconds(span), 0); }

TimeSpan Until(int64_t end) { return TimeHelper::JavaLongTimeToDateTime(end) - DateTime::Now(); }

std::string LargestUnit(TimeSpan span, std::string_view seconds, std::string_view minutes,
                        std::string_view hours, std::string_view days) {
  // The totals choose the unit, and the part of that unit is printed. A negative span also lands
  // in this first branch and reads 0.
  if (span.TotalMinutes() < 1) return Format(seconds, ShownSeconds(span));
  if (span.TotalHours() < 1) return Format(minutes, span.Minutes());
  if (span.TotalDays() < 1) return Format(hours, span.Hours());
  return Format(days, span.Days());
}

}  // namespace

DateTime TimeHelper::JavaLongTimeToDateTime(int64_t time_long) {
  return DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(time_long)).ToLocalTime();
}

int64_t TimeHelper::DateTimeToJavaLongTime(DateTime date_time) {
  // Back to UTC before subtracting, since the epoch is in UTC. What is left below a millisecond is
  // dropped.
  return (date_time.ToUniversalTime() - DateTime::UnixEpoch()).Ticks() /
         TimeSpan::kTicksPerMillisecond;
}

DateTime TimeHelper::TimeStampToDateTime(int64_t time_stamp) {
  // Stays in UTC, unlike JavaLongTimeToDateTime, which moves its result to local time.
  return DateTime::UnixEpoch().AddSeconds(static_cast<double>(time_stamp));
}

int64_t TimeHelper::DateTimeToTimeStamp(DateTime date_time) {
  // Whole division: 1999 ms is second 1.
  return DateTimeToJavaLongTime(date_time) / 1000;
}

int64_t TimeHelper::StringDataTimeToTimestamp(std::string_view text) {
  // No zone conversion is made here; the parsed time is measured from the UTC epoch as it stands.
  return (DateTime::Parse(text) - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

int64_t TimeHelper::GetCurrentUTC() { return GetCurrentTimeUnixUTC(DateTime::UtcNow()); }

int64_t TimeHelper::GetCurrentTimeUnix(DateTime local) {
  // The epoch is moved to local time to match the argument. The result is rounded to a second and
  // then given in milliseconds, so 1.6 seconds after the epoch is 2000.
  return RoundedSeconds(local - DateTime::UnixEpoch().ToLocalTime()) * 1000;
}

int64_t TimeHelper::GetCurrentTimeUnixUTC(DateTime reading) {
  return RoundedSeconds(reading - DateTime::UnixEpoch()) * 1000;
}

int64_t TimeHelper::GetCurDay24() {
  const DateTime server_time = TimeStampToDateTime(PlayerFacts::Instance().server_timestamp());
  // The next midnight in UTC by the server's time, in milliseconds. At exactly midnight it is a
  // full day ahead.
  return GetCurrentTimeUnixUTC(server_time.AddDays(1).Date());
}

// Goes negative once the end has passed.
double TimeHelper::AllSecs(int64_t end) { return Until(end).TotalSeconds(); }

DateTime TimeHelper::GetMonday(DateTime time) {
  // With Sunday as 0 and Monday as 1, adding 6 modulo 7 gives 0 for Monday and 6 for Sunday, so
  // Sunday belongs to the week that began six days earlier.
  const int days_since_monday = (static_cast<int>(time.DayOfWeek()) + 6) % 7;
  return time.Date().AddDays(-days_since_monday);
}

TimeSpan TimeHelper::GetOverlayTime(DateTime start0, DateTime end0, DateTime start1,
                                    DateTime end1) {
  // The first span may be given in either order, but the second must run from start1 to end1.
  // Spans that merely touch do not overlap.
  if (std::max(start0, end0) <= start1 || std::min(start0, end0) >= end1) return {};
  std::array times = {start0, end0, start1, end1};
  std::sort(times.begin(), times.end());
  // Once an overlap is certain, it lies between the two middle times: 1 to 5 and 3 to 9 sort to 1,
  // 3, 5, 9 and share 2.
  return times[2] - times[1];
}

std::string TimeHelper::ToTimeText(int seconds) {
  std::string text = seconds >= kMinute ? Format("{0}分", seconds / kMinute) : "";
  // Zero seconds are left out after a minute but shown when they are all there is: 120 gives "2分"
  // and 0 gives "0秒".
  if (seconds % kMinute > 0 || text.empty()) text += Format("{0}秒", seconds % kMinute);
  return text;
}

std::string TimeHelper::ToTimeText2(int seconds) {
  return seconds >= kMinute ? ToTimeText5(seconds) : Format("{0:D2}", seconds % kMinute);
}

std::string TimeHelper::ToTimeText3(float seconds) {
  const int whole = SaturateCast<int>(seconds);
  // The minutes come from the whole number and the seconds keep their fraction: 75.5 gives
  // "01:15.5".
  return (whole >= kMinute ? ClockField(whole / kMinute) : "") +
         Format("{0:00.0}", std::fmod(seconds, static_cast<float>(kMinute)));
}

std::string TimeHelper::ToTimeText4(int seconds) { return ToTimeText9(seconds); }

std::string TimeHelper::ToTimeText5(int seconds) {
  // Minutes are not carried into hours: 3725 gives "62:05".
  return Format("{0:D2}:{1:D2}", seconds / kMinute, seconds % kMinute);
}

std::string TimeHelper::ToTimeText6(int seconds) {
  const Parts time(seconds);
  // Days appear only when there are some, while hours are always written: 3725 gives "01:02:05".
  std::string text = time.days > 0 ? ClockField(time.days) : "";
  text += ClockField(time.hours) + ClockField(time.minutes);
  if (time.seconds >= 0) text += Format("{0:D2}", time.seconds);
  return text;
}

std::string TimeHelper::ToTimeText7(int seconds) {
  const Parts time(seconds);
  // Shows the two units from the largest that is not zero, so 3725 is 1 hour and 2 minutes and the
  // 5 seconds are dropped.
  if (time.days > 0) return Units("time_d_h", "{0}d {1}h", time.days, time.hours);
  if (time.hours > 0) return Units("time_h_m", "{0}h {1}m", time.hours, time.minutes);
  return Units("time_m_s", "{0}m {1}s", time.minutes, time.seconds);
}

std::string TimeHelper::ToTimeText8(int milliseconds) {
  const Parts time(milliseconds / 1000);
  std::string text = time.days > 0 ? ClockField(time.days) : "";
  // After the days the hours always stand, so that a day and five minutes never reads as an hour
  // and five minutes.
  if (time.days > 0 || time.hours > 0) text += ClockField(time.hours);
  text += ClockField(time.minutes);
  if (time.seconds >= 0) text += Format("{0:D2}", time.seconds);
  // One digit of tenths, truncated: 65250 ms gives "01:05.2".
  if (milliseconds % 1000 >= 0) text += Format(".{0}", milliseconds % 1000 / 100);
  return text;
}

std::string TimeHelper::ToTimeText9(int64_t seconds) {
  if (seconds < 0) return {};
  const Parts time(seconds);
  // The day and hour forms end in a blank and the shorter ones do not, which matters to a caller
  // that joins more text on.
  if (time.days > 0) return Units("time_d_h", "{0}d {1}h", time.days, time.hours) + " ";
  if (time.hours > 0) return Units("time_h_mm", "{0}h {1:D2}m", time.hours, time.minutes) + " ";
  if (time.minutes > 0) return Units("time_m_s", "{0}m {1}s", time.minutes, time.seconds);
  return Units("time_s", "{0}s", time.seconds);
}

std::string TimeHelper::ToTimeText10(int seconds) {
  if (seconds >= kDay) return Units("time_d", "{0}d", seconds / kDay) + " ";
  // Anything under an hour is raised to 1, so 0 and 1800 both show one hour.
  return Units("time_h", "{0}h", std::max(seconds / kHour, 1)) + " ";
}

std::string TimeHelper::TimeFormatHead(int seconds) {
  if (seconds < kMinute) return "小于1分钟";
  return seconds < kHour ? Format("{0}分钟", seconds / kMinute) : ToTimeText4(seconds);
}

std::string TimeHelper::GetDateText(DateTime date_time) {
  const TimeSpan ago = DateTime::Now() - date_time;
  // A time in the future falls in this branch too and reads "0秒前".
  if (ago.TotalMinutes() < 1) return Format("{0}秒前", ShownSeconds(ago));
  if (ago.TotalHours() < 1) return Format("{0}分{1}秒前", ago.Minutes(), ago.Seconds());
  if (ago.TotalDays() < 1) return Format("{0}小时{1}分前", ago.Hours(), ago.Minutes());
  return Format("{0}天{1}小时前", ago.Days(), ago.Hours());
}

std::string TimeHelper::GetDateText2(DateTime date_time) {
  return LargestUnit(DateTime::Now() - date_time, "{0}秒前", "{0}分钟前", "{0}小时前", "{0}天前");
}

std::string TimeHelper::GetDateText3(DateTime date_time) {
  const TimeSpan ago = DateTime::Now() - date_time;
  if (ago.TotalMinutes() < 1) return Tr("player_info_panel_desc_007");
  if (ago.TotalHours() < 1) return Tr("player_info_panel_desc_002", ago.Minutes());
  if (ago.TotalDays() < 1) return Tr("player_info_panel_desc_003", ago.Hours());
  return TrCount("player_info_panel_desc_004", ago.Days());
}

std::string TimeHelper::GetDateText5(DateTime date_time) {
  const TimeSpan left = date_time - DateTime::Now();
  // Once the moment has passed, this stays at 0 seconds.
  if (left.TotalMinutes() < 1) return Units("time_s", "{0}s", ShownSeconds(left));
  if (left.TotalHours() < 1) return Units("time_m", "{0}m", left.Minutes());
  if (left.TotalDays() < 1) return Units("time_h", "{0}h", left.Hours());
  return Units("time_d", "{0}d", left.Days());
}

std::string TimeHelper::ShowM_D_H_M(int64_t begin, int64_t end) {
  constexpr std::string_view kPattern = "MM月dd日HH:mm";
  return JavaLongTimeToDateTime(begin).ToString(kPattern) + "-" +
         JavaLongTimeToDateTime(end).ToString(kPattern);
}

std::string TimeHelper::DateAndTimeText(DateTime date_time) {
  // The pattern is itself a translated text, so a language can set its own order of day and month.
  return date_time.ToString(TrOr("date_time_pattern", "MM/dd/yyyy HH:mm:ss"));
}

std::string TimeHelper::GetTipByTimestamp(int64_t time) {
  return DateAndTimeText(JavaLongTimeToDateTime(time));
}

std::string TimeHelper::DateDiff(int64_t end) {
  const TimeSpan left = Until(end);
  // Each number is the part left over from the larger units, not a total as in AllSecs.
  return Format("剩余时间{0}天 {1}小时 {2}分钟{3}秒", left.Days(), left.Hours(), left.Minutes(),
                left.Seconds());
}

std::string TimeHelper::DateDiffDayHour(int64_t end) {
  const TimeSpan left = Until(end);
  // Minutes are dropped without rounding: 1 day, 2 hours and 59 minutes left reads "1天 2小时".
  return Format("{0}天 {1}小时", left.Days(), left.Hours());
}
