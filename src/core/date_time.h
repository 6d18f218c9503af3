// Calendar instants and the spans between them, in ticks of 100 ns.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Rounded to whole milliseconds, and held to the length of the calendar.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }

  constexpr int64_t Ticks() const { return ticks_; }

  // The parts are truncated toward zero and carry the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr double In(int64_t unit) const {
    return static_cast<double>(ticks_) / static_cast<double>(unit);
  }

  int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A clock reading between the years 1 and 9999. Readings outside that range, which a bad time stamp
// from the network can ask for, stop at its ends. Comparing and subtracting ignore the kind.
class DateTime {
 public:
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws std::invalid_argument for a day or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  // Reads "2021-1-31", "2021-01-31 08:30" or "2021/01/31 08:30:00"; throws std::invalid_argument.
  static DateTime Parse(std::string_view text);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const;
  ::DayOfWeek DayOfWeek() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddDays(double count) const { return AddSeconds(count * 86400); }

  // A reading of unspecified kind counts as UTC here...
  DateTime ToLocalTime() const;
  // ...and as local time here.
  DateTime ToUniversalTime() const;

  // Fills in yyyy, MM, M, dd, d, HH, H, mm, ss and fff; the rest of the pattern is copied.
  std::string ToString(std::string_view pattern) const;

  DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks(), kind_); }
  DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.Ticks(), kind_); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(DateTime other) const { return ticks_ == other.ticks_; }
  auto operator<=>(DateTime other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};
