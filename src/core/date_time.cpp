/*
 * Converts between tick counts and calendar fields, time zones and text. Ticks count from the
 * start of year 1, whereas the chrono and C library calls count from 1970, so the epoch constants
 * bridge the two. The tick constructor clamps to the calendar, and arithmetic and zone shifts pass
 * through it; the field constructor, which Parse ends in, throws instead.
 */
#include "core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/base/clock.h"

namespace {

constexpr int kMaxYear = 9999;
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // The last tick of kMaxYear.
// 719162 days.
constexpr int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;

std::chrono::sys_days DayOf(int64_t ticks) {
  // Ticks are never negative in a DateTime, so the division rounds down to the start of the day.
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

std::chrono::year_month_day CalendarDay(int64_t ticks) { return DayOf(ticks); }

// How far the device's zone is ahead of UTC at an instant.
int64_t ZoneOffsetTicks(int64_t utc_ticks) {
  const std::time_t seconds = (utc_ticks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  std::tm local{};
  // The C library gives seconds east of UTC; a zone eight hours ahead yields 28800 seconds. If the
  // lookup fails, the offset is 0.
  return localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::kTicksPerSecond : 0;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  constexpr auto kLimit = static_cast<double>(kMaxTicks / kTicksPerMillisecond);
  // Clamping would let NaN through, and rounding it has no defined result.
  if (std::isnan(milliseconds)) return {};
  // Clamped before multiplying, so the product fits in 64 bits, as does its sum with a reading's
  // ticks.
  return TimeSpan(std::llround(std::clamp(milliseconds, -kLimit, kLimit)) * kTicksPerMillisecond);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : ticks_(std::clamp<int64_t>(ticks, 0, kMaxTicks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind_(kind) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  const auto date = std::chrono::year(year) / month / day;
  // The plain ranges are checked as well because chrono's fields are narrower than int and could
  // wrap a wild value into a valid one. The date's own check catches days such as February 30.
  if (!within(year, 1, kMaxYear) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    throw std::invalid_argument(fmt::format("no such date and time: {}-{}-{} {}:{}:{}", year, month,
                                            day, hour, minute, second));
  }
  const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay;
  ticks_ = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::UtcNow() {
  return UnixEpoch().AddMilliseconds(static_cast<double>(Clock::UnixMillis()));
}

DateTime DateTime::Parse(std::string_view text) {
  // Entry i lists what may follow number i. Nothing may follow the sixth, so the loop stops or
  // throws before reading past the arrays.
  constexpr std::string_view kSeparatorsAfter[] = {"-/", "-/", " T", ":", ":", ""};
  const auto bad_text = [text] {
    return std::invalid_argument(fmt::format("\"{}\" is not a date and time", text));
  };
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) throw bad_text();
  const char* at = text.data() + first;
  const char* const end = text.data() + text.find_last_not_of(' ') + 1;

  int parts[std::size(kSeparatorsAfter)] = {};
  size_t count = 0;
  while (true) {
    const auto [next, error] = std::from_chars(at, end, parts[count]);
    if (error != std::errc()) throw bad_text();
    const std::string_view separators = kSeparatorsAfter[count++];
    if (next == end) break;
    if (separators.find(*next) == std::string_view::npos) throw bad_text();
    // Extra spaces after a separator are skipped; if no number follows, the next read fails.
    at = std::find_if(next + 1, end, [](char c) { return c != ' '; });
  }
  // A date alone means midnight, and seconds may be left out, but an hour without minutes is
  // refused.
  if (count < 3 || count == 4) throw bad_text();
  return DateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{CalendarDay(ticks_).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CalendarDay(ticks_).day()}); }

int DateTime::Millisecond() const {
  return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000);
}

DayOfWeek DateTime::DayOfWeek() const {
  // Both count from Sunday as 0, so the order of the enum matters.
  return static_cast<::DayOfWeek>(std::chrono::weekday(DayOf(ticks_)).c_encoding());
}

DateTime DateTime::ToLocalTime() const {
  // Returning early keeps the offset from being added twice.
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_ + ZoneOffsetTicks(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset belongs to the instant being looked for, so a first guess finds the right side of a
  // daylight-saving change.
  const int64_t guess = ticks_ - ZoneOffsetTicks(ticks_);
  // Say the zone goes from -5 to -4 hours at 07:00 UTC. Local 03:30 first takes -5, guessing 08:30
  // UTC; there the offset is -4, which gives 07:30.
  return DateTime(ticks_ - ZoneOffsetTicks(guess), DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view pattern) const {
  const std::pair<char, int> parts[] = {{'y', Year()},       {'M', Month()},  {'d', Day()},
                                        {'H', Hour()},       {'m', Minute()}, {'s', Second()},
                                        {'f', Millisecond()}};
  std::string text;
  while (!pattern.empty()) {
    // The length of a run of one letter is the minimum width: for January 5, 2021, "yyyy-M-dd"
    // gives "2021-1-05". A longer number is not cut.
    const size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    const auto* part = std::ranges::find(parts, pattern[0], &std::pair<char, int>::first);
    if (part == std::end(parts)) {
      text += pattern.substr(0, run);
    } else {
      text += fmt::format("{:0{}}", part->second, run);
    }
    pattern.remove_prefix(run);
  }
  return text;
}
