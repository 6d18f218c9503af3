/*
 * Turns counts and durations into short display texts and runs an action after a delay. The clock
 * texts are built by ClockText, which pads its parts through getFullTimeString. Counts depend on
 * the locale kept in a service, so SetLocale affects later calls of formatRound and leaves the
 * clock texts alone.
 */
#include "util/time_util.h"

#include "core/date_time.h"
#include "core/event_helper.h"
#include "util/engine_util.h"

namespace {

struct Locale {
  std::string name = "zh_CN";
};

// A count of at least `from` is divided by `unit` and followed by `word`. The two differ for ten
// thousands: in "zh_CN" 99'999 stays in full, while 100'000 becomes 10万.
struct Abbreviation {
  std::string_view locale;
  int from;
  int unit;
  std::string_view word;
};

// Largest first within each locale.
constexpr Abbreviation kAbbreviations[] = {
    {"en_US", 1'000'000'000, 1'000'000'000, "b"},
    {"en_US", 1'000'000, 1'000'000, "m"},
    {"en_US", 1000, 1000, "k"},
    {"zh_CN", 100'000'000, 100'000'000, "亿"},
    {"zh_CN", 100'000, 10'000, "万"},
    {"zh_TW", 100'000'000, 100'000'000, "億"},
    {"zh_TW", 100'000, 10'000, "萬"},
    {"ja_JP", 100'000'000, 100'000'000, "億"},
    {"ja_JP", 100'000, 10'000, "万"},
    {"ko_KR", 100'000'000, 100'000'000, "억"},
    {"ko_KR", 100'000, 10'000, "만"},
};

// Hours show only from 3600 seconds on and never turn into days: 90'000 gives 25:00:00.
std::string ClockText(int seconds, bool with_seconds) {
  std::string text = seconds >= 3600 ? TimeUtil::getFullTimeString(seconds / 3600) + ":" : "";
  text += TimeUtil::getFullTimeString(seconds / 60 % 60);
  return with_seconds ? text + ":" + TimeUtil::getFullTimeString(seconds % 60) : text;
}

}  // namespace

const std::string& TimeUtil::locale() { return Service<Locale>().name; }

void TimeUtil::SetLocale(std::string locale) { Service<Locale>().name = std::move(locale); }

std::string TimeUtil::formatRound(int v) {
  // The first match wins, so the table's order matters. Division truncates: 1999 gives 1k.
  // Negative counts and unlisted locales fall through to plain digits.
  for (const Abbreviation& each : kAbbreviations) {
    if (each.locale == locale() && v >= each.from) {
      return std::to_string(v / each.unit).append(each.word);
    }
  }
  return std::to_string(v);
}

std::string TimeUtil::formatTime(int milliseconds, bool reserve_second, bool reserve_ms) {
  const std::string text = ClockText(milliseconds / 1000, reserve_second);
  return reserve_second && reserve_ms ? text + ":" + getFullTimeString(milliseconds % 1000) : text;
}

std::string TimeUtil::getTimeString(int seconds) { return ClockText(seconds, true); }

std::string TimeUtil::getFullTimeString(int v) {
  return (v >= 0 && v < 10 ? "0" : "") + std::to_string(v);
}

int64_t TimeUtil::GetCurrentTime() {
  return (DateTime::Now() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

RoutineHandle TimeUtil::SetTimeOut(float seconds, const Action& action) {
  if (seconds > 0) return EngineUtil::SetTimeOut(seconds, action);
  EventHelper::Do(action);
  return {};
}
