/*
 * Checks the helpers the rest of the engine builds on: references and signals that outlast their
 * targets, log escaping, number and text formatting, letter case, conversions at the edges of
 * their range, and libraries loaded at run time. The tests share no state but the Counter type,
 * which serves as a target to refer to, as a listener and as a mere owner of callbacks. Tables
 * pair an input or a written result with the text expected of it.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "engine/audio/mixer_library.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/number_style.h"
#include "engine/base/numeric.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/base/strings.h"
#include "engine/http/curl_library.h"
#include "tests/support/log_check.h"

namespace {

using testing::ElementsAre;

struct Counter : Object {
  void Bump() { ++count; }
  void Add(int amount) { count += amount; }
  int count = 0;
};

TEST(Ref, IsFalseAndThrowsOnceItsTargetIsGone) {
  auto counter = std::make_unique<Counter>();
  const Ref<Counter> ref = counter.get();
  const Ref<Object> base = ref;
  EXPECT_EQ(base.As<Counter>(), ref);
  // Both references, of the derived and of the base type, must notice that the object is gone,
  // though neither is told.
  counter.reset();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(base);
  EXPECT_THROW(ref->Bump(), EmptyHandleError);
}

TEST(Signal, AMethodListensOnceAndEndsWithItsOwner) {
  Signal<int> signal;
  Counter counter;
  Scope scope;
  signal.Add(&counter, &Counter::Add);
  signal.Add(&counter, &Counter::Add);
  // A listener may take fewer arguments than the signal sends: Bump ignores the 10, so the first
  // Emit adds 10 + 1, with the method added twice called once.
  signal.Add({scope, &counter, &Counter::Bump});
  signal.Emit(10);
  EXPECT_EQ(counter.count, 11);

  // Ending the scope drops Bump alone, so the next Emit adds just 10 and makes 21; after Remove
  // the third adds nothing.
  scope.End();
  signal.Emit(10);
  signal.Remove(&counter, &Counter::Add);
  signal.Emit(10);
  EXPECT_EQ(counter.count, 21);
  EXPECT_EQ(signal.Count(), 0);
}

TEST(Signal, SurvivesWhateverItsListenersDo) {
  auto signal = std::make_unique<Signal<>>();
  Counter first, removed, rest;
  std::vector<int> calls;
  // The callback takes itself off the list and then still uses what it captured, so Emit has to
  // keep a running callback alive. The hundred additions make the list grow while it is being
  // walked, and none of them may be called in this round.
  signal->Add(&first, [&] {
    signal->RemoveAll(&first);
    signal->RemoveAll(&removed);
    for (int i = 0; i < 100; ++i) signal->Add(&rest, [&] { calls.push_back(-1); });
    calls.push_back(1);
  });
  signal->Add(&removed, [&] { calls.push_back(2); });
  signal->Add(&rest, [] { throw std::runtime_error("broken"); });
  // The signal is destroyed in the middle of its own Emit, and the listener after this one is
  // still called, which gives the 3.
  signal->Add(&rest, [&] { signal.reset(); });
  signal->Add(&rest, [&] { calls.push_back(3); });
  ExpectError("broken");
  signal->Emit();
  EXPECT_THAT(calls, ElementsAre(1, 3));
}

// A reply of a hostile server reaches the log through many a line that quotes it.
TEST(Log, EscapesControlCharactersAndBytesThatAreNoUtf8) {
  using namespace std::string_literals;
  // Some literals are split because a hex escape takes in every hex digit that follows: "\x9B31m"
  // would read as one escape of four digits. The zero byte is appended to a std::string, as a
  // plain literal would end there. A backslash in the input stays single.
  const std::pair<std::string, std::string_view> cases[] = {
      {"plain [1] \\ text", "plain [1] \\ text"},
      {"Größe 日本 🐉", "Größe 日本 🐉"},
      {"reply ok\nerror: forged\r\t", "reply ok\\nerror: forged\\r\\t"},
      {"\x1B[2Jgone\x7F"s + '\0', "\\x1B[2Jgone\\x7F\\x00"},
      {"\xC2\x9B"
       "31m",
       "\\xC2\\x9B31m"},  // A control character of its own.
      {"\xFF\xFE"
       "cut \xE6\x97",
       "\\xFF\\xFEcut \\xE6\\x97"},                             // No UTF-8, or cut short.
      {"\xC0\xAF \xED\xA0\x80", "\\xC0\\xAF \\xED\\xA0\\x80"},  // Too long, and a surrogate.
  };
  std::vector<std::string> lines;
  const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  for (const auto& [raw, expected] : cases) {
    WriteLogUnfiltered(LogLevel::Info, raw);
    EXPECT_EQ(lines.back(), expected);
  }
}

TEST(Format, WritesEachStyle) {
  // Halves round away from zero as written in decimal: 2.675, held in binary as slightly less,
  // still gives 2.68. A value that rounds to zero loses its minus, and D2 counts digits without
  // the sign. Widths count characters, not bytes, so "äb" gets three spaces to reach five.
  // Placeholders that cannot be filled stay as they are.
  const std::pair<std::string, std::string_view> cases[] = {
      {Format("{1} of {0}", "ten", 3), "3 of ten"},
      {Format("{0:D2}:{1:D2}", 5, -7), "05:-07"},
      {Format("{0:f2} {1:F0} {2:f1}", 2.675, 99.5F, -0.04), "2.68 100 0.0"},
      {Format("{0:N1} {1:N0}", 1234567.25, 999), "1,234,567.3 999"},
      {Format("{0} {1}", 0.1F * 3, 1e7F), "0.3 10000000"},
      {Format("{0:P0} {0:0.#%}", 0.125F), "13% 12.5%"},
      {Format("{0:00} {1:0.##} {2:X2}", 7, 1.5, 10), "07 1.5 0A"},
      {Format("[{0,5}|{0,-4}]", "äb"), "[   äb|äb  ]"},
      {Format("{{{0}}}", 1), "{1}"},
      {Format("{1} {x} {0:Q} } {0", 1), "{1} {x} {0:Q} } {0"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

// German marks decimals with a comma and thousands with a point, and sets a percent sign apart;
// a plain placeholder groups from four digits on, and "D" keeps an id or a year bare.
TEST(Format, WritesNumbersInTheStyleItIsGiven) {
  const NumberStyle german{
      .decimal_mark = ',', .group_mark = '.', .group_from = 4, .percent = " %"};
  const auto in_german = [&](std::string_view pattern, auto... values) {
    // The list's array lives as long as args, to the end of this lambda, and the text is finished
    // by then.
    const std::initializer_list<FormatArg> args = {FormatArg(values)...};
    return FormatList(pattern, args, german);
  };
  const std::pair<std::string, std::string_view> cases[] = {
      {in_german("{0} {1} {2}", 1.5F, 20000, "7.5"), "1,5 20.000 7.5"},
      {in_german("{0} {1} {2} {3}", 999, 1200, -4518, 1234567.5), "999 1.200 -4.518 1.234.567,5"},
      {in_german("{0:D} {1:D}", 2026, 12345678), "2026 12345678"},
      {in_german("{0:F2} {1:N1} {2:N0}", 50.0, 1234567.25, 40733), "50,00 1.234.567,3 40.733"},
      {in_german("{0:P2} {0:0.#%} {1:#,##0}", 0.125, 7430), "12,50 % 12,5 % 7.430"},
      {in_german("{0:D2}:{1:00} {2:X2}", 5, 7, 10), "05:07 0A"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
  // There is no argument for {1}. Format would leave the placeholder in the text, this call gives
  // no text at all.
  EXPECT_EQ(TryFormatList("{0:F1} {1}", std::initializer_list<FormatArg>{2.25}, german),
            std::nullopt);
}

TEST(Strings, ChangeTheCaseOfLatinLettersToo) {
  // The signs × and ÷ lie among the accented letters, 0x20 apart like a capital and its small
  // letter, and must not be turned into each other. ß stays, having no single capital in this
  // range.
  EXPECT_EQ(ToUpper("Phönixelixier, Straße & Ærø"), "PHÖNIXELIXIER, STRAßE & ÆRØ");
  EXPECT_EQ(ToLower("ÜBER ÖL × ÄRGER"), "über öl × ärger");
  EXPECT_EQ(ToUpper("a÷b"), "A÷B");
  EXPECT_TRUE(EqualsIgnoreCase("Schlüssel", "SCHLÜSSEL"));
  EXPECT_EQ(AsciiToLower("ÄBC Ü"), "Äbc Ü");
  EXPECT_EQ(AsciiToUpper("äbc ü"), "äBC ü");
  // Text that begins with a digit or a capital, is empty, or is a lone first byte of a cut
  // character comes back unchanged.
  for (const auto& [text, begun] : std::initializer_list<std::pair<const char*, const char*>>{
           {"vor 5 Min. verursachte", "Vor 5 Min. verursachte"},
           {"übermorgen", "Übermorgen"},
           {"5m ago", "5m ago"},
           {"Just now", "Just now"},
           {"", ""},
           {"\xc3", "\xc3"}})
    EXPECT_EQ(UpperFirst(text), begun);
}

TEST(Numeric, StaysDefinedAtTheEdges) {
  EXPECT_EQ(SaturateCast<int>(3e9F), INT32_MAX);
  EXPECT_EQ(SaturateCast<int>(-1LL << 40), INT32_MIN);
  EXPECT_EQ(SaturateCast<int>(std::nan("")), 0);
  // The true quotient, 2147483648, is one more than an int holds, and the plain division would be
  // undefined.
  EXPECT_EQ(CheckedDivide(INT32_MIN, -1), INT32_MAX);
  EXPECT_THROW(CheckedDivide(1, 0), std::domain_error);
  EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
  EXPECT_EQ(ParseNumber<int>("12x"), std::nullopt);
}

// Each call that a loaded library's struct lists is found under the name it is listed by.
TEST(LoadedLibraries, FindEveryCallTheyListAndTellWhatIsMissing) {
  EXPECT_EQ(MixerLibrary::Get().problem, "");
  EXPECT_NE(MixerLibrary::Get().Volume, nullptr);
  EXPECT_EQ(CurlLibrary::Get().problem, "");
  EXPECT_NE(CurlLibrary::Get().url_cleanup, nullptr);

  LoadedLibrary c("libc.so.6");
  decltype(&strlen) length = nullptr;
  c.Find(length, "strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("four"), 4U);
  // The pointer still holds strlen from above, so this shows that a failed Find clears it and does
  // not leave the old call in place.
  c.Find(length, "no_such_call");
  EXPECT_EQ(length, nullptr);
  EXPECT_EQ(c.Problem(), "libc.so.6 lacks no_such_call");

  LoadedLibrary none("libno-such-library.so.0");
  none.Find(length, "strlen");
  EXPECT_EQ(length, nullptr);
  EXPECT_THAT(none.Problem(), testing::HasSubstr("libno-such-library.so.0"));
}

}  // namespace
