/*
 * Tests the small text, number and system helpers. Chat text is checked against tables that the
 * test fills itself, tag removal is compared with the regular expressions it has to match, and
 * numbers are tried at the values where their written form changes. The assertion test alters the
 * shared log threshold and clock scale, so it puts both back.
 */
#include "util/text_util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/tables/conf_emoji.h"
#include "config/tables/conf_filter_word.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "tests/support/sample_tables.h"
#include "util/math_util.h"
#include "util/num_helper.h"
#include "util/regex.h"
#include "util/sys_util.h"

namespace {

TEST(TextUtil, MessagesAreNormalisedAndMaskedInTableOrder) {
  // Words are masked in row order: ab goes first, so the b that bc needs in abc is already a star.
  // Row 3 and the second emoji have an empty pattern, which must leave the text alone.
  SetRows<ConfFilterWord>("sn,word\n1,ab\n2,bc\n3,\n4,坏😀");
  SetRows<ConfEmoji>("sn,imageTxt,spriteCode\n1,[:)],<sprite=1>\n2,,x");
  // Stars are counted in UTF-16 units: 坏 is one and 😀 two, hence three. Matching keeps case, a run
  // of line breaks becomes one br tag, and a byte that is not UTF-8 passes through.
  const std::pair<const char*, const char*> cases[] = {
      {"abc AB ab", "**c AB **"},
      {"好坏😀", "好***"},
      {"one\r\n\r\n\r\ntwo\n\nthree", "one<br>two<br>three"},
      {"\n\n", ""},
      {"\u3000 hi \t [:)] ", "hi <sprite=1>"},
      {"bad \xFF  bytes", "bad \xFF bytes"},
  };
  for (const auto& [typed, sent] : cases) EXPECT_EQ(TextUtil::RegexContent(typed), sent);
}

TEST(TextUtil, SizeAndStyleTagsAreRemoved) {
  EXPECT_EQ(TextUtil::FilterFontSizeTag("\u3000<SIZE=40>Big</size> name "), "Big name");
  // The opening pattern starts at the first < and runs on to size, = and the next >, so the color
  // tag in front goes too, while its closing tag stays.
  EXPECT_EQ(TextUtil::FilterFontSizeTag("<color=red><size=20>x</size></color>"), "x</color>");
  EXPECT_EQ(TextUtil::FilterFontSizeTag("<b>a<BR>b", true), "<b>a b");

  std::string hostile;
  // Each run of openings is cut off from the next > by a line break, so none closes on its own
  // line; the filter still has to return without throwing.
  for (int i = 0; i < 300; ++i) hostile += ">\n<size=<size=<size=<size=<size=\n";
  EXPECT_NO_THROW(TextUtil::FilterFontSizeTag(hostile));
}

TEST(TextUtil, TheTagFilterAgreesWithThePlainPatterns) {
  const Regex closing("(?i)</.*?(size|style).*?>"), opening("(?i)<.*?(size|style).*?=.*?>");
  const char* const pieces[] = {"<", "</", ">", "=", "size", "Style", "x", "\n"};
  // The fixed seed draws the same texts on each run, so a mismatch can be repeated.
  Random::Seed(1);
  for (int round = 0; round < 2000; ++round) {
    // The brackets keep a drawn line break away from the ends, which the filter trims and the
    // plain patterns do not.
    std::string text = "[";
    for (int i = 0; i < 12; ++i) text += pieces[Random::Range(0, 8)];
    text += "]";
    // Closing tags go first, since taking one out can join what surrounds it into an opening tag.
    ASSERT_EQ(TextUtil::FilterFontSizeTag(text), opening.Replace(closing.Replace(text, ""), ""));
  }
}

TEST(TextUtil, TruncationCountsUnitsAndNeverSplitsACharacter) {
  EXPECT_EQ(TextUtil::StringTruncat("一二三四五六", 4, "..."), "一二三四...");
  EXPECT_EQ(TextUtil::StringTruncat("a😀", 3, "..."), "a😀");
  // 😀 takes two units, so a limit of 2 would cut it in half; the whole character is dropped
  // instead.
  EXPECT_EQ(TextUtil::StringTruncat("a😀", 2, "..."), "a...");
  EXPECT_THROW(TextUtil::StringTruncat("a", 0), std::invalid_argument);
}

TEST(NumHelper, Thresholds) {
  // Counts are written in full below 100000, then in thousands, and from 10000000 in millions.
  // They are cut and not rounded, so 9999999 gives 9999K.
  const std::pair<int64_t, const char*> cases[] = {
      {-500000, "-500000"}, {99999, "99999"},  {100000, "100K"},
      {9999999, "9999K"},   {10000000, "10M"}, {5'000'000'000, "5000M"},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(NumHelper::ToNumberString(count), text);
  EXPECT_EQ(NumHelper::ToBoxNumberString(10000), "10K");
  EXPECT_EQ(NumHelper::ToTokenSummonNumberString(20000000, 100000000), "20M");
  // A quotient of 0 writes no digit at all.
  EXPECT_EQ(NumHelper::ToTokenSummonNumberString(500, 0), "K");
  EXPECT_EQ(NumHelper::ToRome(4), "Ⅳ");
  EXPECT_EQ(NumHelper::ToRome(11), "");
}

TEST(MathUtil, HalvesRoundTowardPositiveInfinity) {
  EXPECT_DOUBLE_EQ(MathUtil::Round(1.25, 1), 1.3);
  // The result is the floor of the value plus a half: -2.5 gives floor(-2.0), which is -2, and
  // -2.51 gives floor(-2.01), which is -3.
  EXPECT_DOUBLE_EQ(MathUtil::Round(-2.5, 0), -2);
  EXPECT_DOUBLE_EQ(MathUtil::Round(-2.51, 0), -3);
}

TEST(SysUtil, Texts) {
  EXPECT_EQ(SysUtil::GetPureStr(" Fire-Drake\tKing "), "fire_drake_king");
  // Line breaks are stripped from the end alone; the inner one stays.
  EXPECT_EQ(SysUtil::RmEnterKeyInStr("a\nb\r\n\r"), "a\nb");
  EXPECT_EQ(SysUtil::RmEnterKeyInStr("\n"), "");
  // Units outside ASCII are hashed as question marks, one for é and two for 😀, so different texts
  // can share a digest.
  EXPECT_EQ(SysUtil::GetMD5Str("é😀"), SysUtil::GetMD5Str("???"));
}

// A failed assertion notes its message and stops the game's clock, as a break does.
TEST(SysUtil, AFailedAssertionBreaks) {
  const LogLevel threshold = LogThreshold();
  SetLogThreshold(LogLevel::Info);
  std::vector<std::string> lines;
  {
    // The sink writes into lines and ends with its block, before lines is examined.
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    SysUtil::Assert(true, "holds");
    EXPECT_EQ(Clock::TimeScale(), 1);
    SysUtil::Assert(false, "no team");
  }
  SetLogThreshold(threshold);
  // The log keeps each line to one, with its break written out.
  EXPECT_THAT(lines, testing::ElementsAre("assert failed:\\nno team"));
  EXPECT_EQ(Clock::TimeScale(), 0);
  // The clock is shared, so it has to run again before the next break can be seen to stop it.
  Clock::SetTimeScale(1);
  SysUtil::DebugBreak();
  EXPECT_EQ(Clock::TimeScale(), 0);
  Clock::SetTimeScale(1);
  EXPECT_EQ(SysUtil::TransKeyCodeToKey(SysUtil::TransKeyToKeyCode(27)), 27);
}

}  // namespace
