/*
 * Tests the texts and date arithmetic of TimeHelper and TimeUtil. The Time fixture fixes the zone
 * and the clock before each test, so that local dates and phrases such as an hour ago have one
 * right answer. Texts are checked as pairs of result and expectation through ExpectTexts, while
 * stamps, dates and overlaps are compared directly.
 */
#include "util/time_helper.h"

#include <gtest/gtest.h>

#include "core/player_facts.h"
#include "util/time_util.h"

namespace {

using T = TimeHelper;

// The caller computes the results while building the list. A mismatch is noted and the remaining
// rows are still checked.
void ExpectTexts(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// One hour ahead of UTC, and two from the last Sunday of March to that of October.
class Time : public testing::Test {
 protected:
  void SetUp() override {
    // POSIX counts offsets westward, so CET-1 lies one hour east of UTC. The C library takes up
    // the new value at tzset.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    Clock::SetUnixMillis(kNow);
  }

  static constexpr int64_t kNow = 1'709'627'400'000;  // Tuesday 5 March 2024, 08:30 UTC.
};

TEST_F(Time, Durations) {
  // The rows sit where a form changes: ToTimeText has no hours, ToTimeText4 shows at most two
  // units, and ToTimeText6 gains a days field at 86400. ToTimeText8 takes milliseconds and cuts,
  // so 59999 reads 00:59.9. 90061 is one day, one hour, one minute and one second.
  ExpectTexts({
      {T::ToTimeText(0), "0秒"},
      {T::ToTimeText(125), "2分5秒"},
      {T::ToTimeText(3600), "60分"},
      {T::ToTimeText2(5), "05"},
      {T::ToTimeText2(3600), "60:00"},
      {T::ToTimeText3(5.2F), "05.2"},
      {T::ToTimeText3(75.4F), "01:15.4"},
      {T::ToTimeText4(-5), ""},
      {T::ToTimeText4(59), "59s"},
      {T::ToTimeText4(60), "1m 0s"},
      {T::ToTimeText4(3600), "1h 00m "},
      {T::ToTimeText4(86400), "1d 0h "},
      {T::ToTimeText6(59), "00:00:59"},
      {T::ToTimeText6(86400), "01:00:00:00"},
      {T::ToTimeText7(5), "0m 5s"},
      {T::ToTimeText7(90061), "1d 1h"},
      {T::ToTimeText8(59999), "00:59.9"},
      {T::ToTimeText8(3723400), "01:02:03.4"},
      {T::ToTimeText8(86400000), "01:00:00:00.0"},
      {T::ToTimeText10(0), "1h "},
      {T::ToTimeText10(90061), "1d "},
      {T::TimeFormatHead(59), "小于1分钟"},
      {T::TimeFormatHead(60), "1分钟"},
      {TimeUtil::formatTime(3723456, true, true), "01:02:03:456"},
      {TimeUtil::formatTime(125000, false, true), "02"},
      {TimeUtil::getTimeString(3599), "59:59"},
  });
}

TEST_F(Time, Moments) {
  const auto from_now = [](double seconds) { return DateTime::Now().AddSeconds(seconds); };
  // 59.5 seconds are rounded to 60 without becoming a minute, and a future moment reads as 0
  // seconds ago. Thirty days after kNow summer time has begun, hence 10:30; the LL keeps that
  // product from overflowing an int. 93784 seconds are 86400 + 2 * 3600 + 3 * 60 + 4. A stamp
  // beyond the calendar is held at the end of year 9999.
  ExpectTexts({
      {T::GetDateText(from_now(-59.5)), "60秒前"},
      {T::GetDateText(from_now(100)), "0秒前"},
      {T::GetDateText(from_now(-3720)), "1小时2分前"},
      {T::GetDateText2(from_now(-90000)), "1天前"},
      {T::GetDateText3(from_now(-60)), "player_info_panel_desc_002"},
      {T::GetDateText5(from_now(5400)), "1h"},
      {T::GetTipByTimestamp(kNow), "03/05/2024 09:30:00"},
      {T::ShowM_D_H_M(kNow, kNow + 30 * 86'400'000LL), "03月05日09:30-04月04日10:30"},
      {T::DateDiff(kNow + 93'784'000), "剩余时间1天 2小时 3分钟4秒"},
      {T::GetTipByTimestamp(INT64_MAX), "12/31/9999 23:59:59"},
  });
}

TEST_F(Time, StampsSurviveTheTripThroughLocalTime) {
  // 01:00 UTC on 31 March 2024, when local time jumps from 02:00 to 03:00. The last two stamps lie
  // on either side of the jump, a millisecond apart.
  constexpr int64_t kSummerTimeBegins = 1'711'846'800'000;
  for (const int64_t stamp : {int64_t{0}, kNow + 1, kSummerTimeBegins - 1, kSummerTimeBegins}) {
    EXPECT_EQ(T::DateTimeToJavaLongTime(T::JavaLongTimeToDateTime(stamp)), stamp);
  }
  // Five seconds into the second day; the answer is the UTC midnight that ends it, in
  // milliseconds.
  PlayerFacts::Instance().server_timestamp = [] { return 86400 + 5; };
  EXPECT_EQ(T::GetCurDay24(), 2 * 86'400'000);
}

TEST_F(Time, TableDatesAreReadAsUtc) {
  // The fixture's zone is an hour ahead, so reading the date as local time would give 1609455600.
  EXPECT_EQ(T::StringDataTimeToTimestamp("2021-1-1 00:00:00"), 1609459200);
  EXPECT_EQ(T::StringDataTimeToTimestamp("2021/01/01"), 1609459200);
  // Refused are missing parts, a day the month does not have, an hour of 24 and a fourth time
  // part.
  for (const char* bad :
       {"", "2021-1", "2021-2-30", "2021-1-1 24:00", "2021-1-1 0:0:0:0", "soon"}) {
    EXPECT_THROW(T::StringDataTimeToTimestamp(bad), std::invalid_argument) << bad;
  }
}

TEST_F(Time, WeeksAndOverlaps) {
  // 10 March is a Sunday and belongs to the week that began on the 4th. The time of day is
  // dropped.
  EXPECT_EQ(T::GetMonday(DateTime(2024, 3, 10, 15)), DateTime(2024, 3, 4));
  EXPECT_EQ(T::GetMonday(DateTime(2024, 3, 4, 15)), DateTime(2024, 3, 4));
  const auto at = [](int hour) { return DateTime(2024, 1, 1, hour); };
  // Ranges that do not meet overlap by zero, not by a negative length.
  EXPECT_EQ(T::GetOverlayTime(at(9), at(10), at(11), at(12)).TotalHours(), 0);
  EXPECT_EQ(T::GetOverlayTime(at(10), at(13), at(11), at(12)).TotalHours(), 1);
}

TEST_F(Time, CountsAreAbbreviatedByLocale) {
  // These rely on the locale in force before SetLocale, so they come first. 万 is ten thousand. The
  // English form cuts as well: 2500000 gives 2m.
  ExpectTexts({{TimeUtil::formatRound(99999), "99999"}, {TimeUtil::formatRound(100000), "10万"}});
  TimeUtil::SetLocale("en_US");
  ExpectTexts({{TimeUtil::formatRound(999999), "999k"}, {TimeUtil::formatRound(2500000), "2m"}});
}

}  // namespace
