/*
 * Runs short Lua sources in the script layer and checks what passes between them and C++. The
 * fixture replaces the shared layer with one made from a test's source; the test then calls its
 * functions by name and compares results or logged errors. Functions offered to a script are
 * registered before the layer that uses them is started. The checks cover limits on time, memory
 * and library access, string patterns, the size cap of a bundle, replaced C++ functions and
 * messages filled from tables.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "app/features.h"
#include "engine/storage/files.h"
#include "hotupdate/expose.h"
#include "hotupdate/script.h"
#include "hotupdate/script_bundle.h"
#include "hotupdate/script_layer.h"
#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "protocol/pvp.pb.h"
#include "tests/support/log_check.h"
#include "tests/support/random_message.h"

namespace {

class Scripts : public testing::Test {
 protected:
  // googletest builds the fixture anew for each test, so this registration is repeated and has to
  // bear that.
  Scripts() { RegisterFeatures(); }

  static void Start(const std::string& source) {
    ScriptLayer::Instance().Release();
    // compiled.lua holds the four bytes that open a precompiled Lua chunk, for the case that
    // requires it. The hex escape ends before L, which is no hex digit.
    ScriptLayer::Instance().Start({{"main.lua", source}, {"compiled.lua", "\x1bLua"}});
  }
};

// A body goes into Bad, beside a working Good in the same source, so calling Good afterwards shows
// that this very layer still runs. The loop around pcall would catch an ordinary error and carry
// on, so the stop has to get past pcall.
TEST_F(Scripts, ARunawayOrPryingScriptIsStoppedAndTheLayerGoesOn) {
  const std::pair<std::string, const char*> cases[] = {
      {"io.open('x')", "global 'io'"},
      {"os.exit()", "global 'os'"},
      {"load('return 1')", "global 'load'"},
      {"require('compiled')", "binary chunk"},
      {"while true do pcall(function() while true do end end) end", "too long"},
      // Searches that backtrack for ages inside the string library.
      {"return ('a'):rep(60):find('.-.-.-.-.-.-.-.-b')", "too long"},
      {"return ('a'):rep(60):match('(a*)*(a*)*(a*)*(a*)*b')", "too long"},
      {"return ('a'):rep(60):gsub('a-a-a-a-a-a-a-a-b', '')", "too long"},
      {"for _ in ('a'):rep(60):gmatch('.-.-.-.-.-.-.-.-b') do end", "too long"},
      {"return ('x'):rep(1 << 30)", "memory"},
      {"local t = {}; t[1] = t; return t", "holds itself"},
      {"setmetatable({}, {__gc = print})", "finalisers"},
      {"Messages.Encode('CSPing', {nope = 1})", "no field nope"},
  };
  for (const auto& [body, error] : cases) {
    Start("function Bad() " + body + " end function Good(n) return n + 1 end");
    ExpectError(error);
    EXPECT_TRUE(CallScript("Bad").IsNil()) << body;
    EXPECT_EQ(CallScript("Good", 1).Integer(), 2) << body;
  }
}

// A slow device's client calls, however long they take together, do not stop the script that
// makes them: only the script's own running is held to the clock.
TEST_F(Scripts, TheClientsOwnWorkForAScriptDoesNotCountAgainstIt) {
  // Five calls of 300 ms make 1.5 s spent in the client. The function is put straight into the
  // shared exports, which a release of the layer does not clear, so the test takes it out again at
  // the end.
  Service<ScriptExports>().functions["Slow.Draw"] = ScriptValue::Function(Owner::Forever(), [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return ScriptValue();
  });
  // The script's own steps after the calls are where the clock is read.
  Start(
      "function Refill() for _ = 1, 5 do Slow.Draw() end "
      "local n = 0 for i = 1, 100000 do n = n + i end return 1 end");
  EXPECT_EQ(CallScript("Refill").Integer(), 1);
  EXPECT_TRUE(ScriptLayer::Instance().IsRunning());
  Service<ScriptExports>().functions.erase("Slow.Draw");
}

// The string library's searches, as scripts rely on them.
TEST_F(Scripts, PatternsFindMatchAndReplaceAsTheStringLibraryDoes) {
  // The raw strings need the delimiter x because a pattern such as "%b()" contains the characters
  // that would end a plain one. The expected text joins the results by commas: find gives first
  // and last position counted from 1, so "o w" in "hello world" is 5,7, and gsub adds its number
  // of replacements.
  const std::pair<const char*, const char*> cases[] = {
      {R"x(("hello world"):find("o w"))x", "5,7"},
      {R"x(("hello"):find("l+"))x", "3,4"},
      {R"x(("a.b"):find(".", 1, true))x", "2,2"},
      {R"x(("abc"):find("b", -1))x", "nil"},
      {R"x(("abc"):find("c", -1))x", "3,3"},
      {R"x(("abc"):find("", 10))x", "nil"},
      {R"x(("THE (quick) fox"):find("%((%a+)%)"))x", "5,11,quick"},
      {R"x(("f(a(b)c)d"):find("%b()"))x", "2,8"},
      {R"x(("THE (quick) fox"):find("%f[%a]%a+", 5))x", "6,10"},
      {R"x(("key=value"):match("(%w+)=(%w+)"))x", "key,value"},
      {R"x(("  trim  "):match("^%s*(.-)%s*$"))x", "trim"},
      {R"x(("2024-01-05"):match("(%d+)-(%d+)-(%d+)"))x", "2024,01,05"},
      {R"x(("hello"):match("()ll()"))x", "3,5"},
      {R"x(("aaa"):match("a-b"))x", "nil"},
      {R"x(("[x]"):match("[]]"))x", "]"},
      {R"x(("x1"):match("[^%a]"))x", "1"},
      {R"x(("ABCdef"):match("[A-C]+"))x", "ABC"},
      {R"x(("abab"):match("(ab)%1"))x", "ab"},
      {R"x(("color"):match("colou?r"))x", "color"},
      {R"x(("hello world"):gsub("o", "0"))x", "hell0 w0rld,2"},
      {R"x(("abc"):gsub("%w", "%0%0"))x", "aabbcc,3"},
      {R"x(("hello world"):gsub("(%w+)", "<%1>"))x", "<hello> <world>,2"},
      {R"x(("$name is $age"):gsub("%$(%w+)", {name = "Al", age = 3}))x", "Al is 3,2"},
      {R"x(("abc"):gsub("", "-"))x", "-a-b-c-,4"},
      {R"x(("abc"):gsub("^a", "x"))x", "xbc,1"},
      {R"x(("aaa"):gsub("a", "b", 2))x", "bba,2"},
      {R"x(("xxx"):gsub("x", function() return nil end))x", "xxx,3"},
      {R"x(Gather(("a=1, b=2"):gmatch("(%w+)=(%w+)")))x", "a,1,b,2"},
      {R"x(Gather(("abc"):gmatch("a*")))x", "a,,"},
      {R"x(("hello"):gsub("l", "%2"))x", "error: invalid capture index %2"},
      {R"x(("a"):find("[a"))x", "error: malformed pattern (missing ']')"},
      {R"x(("a"):find("%"))x", "error: malformed pattern (ends with '%')"},
      {R"x(("a"):gsub("a", true))x", "error: string/function/table expected"},
  };
  // Show counts with select("#"), so a lone nil is still shown. Gather lists what an iterator
  // gives, and a missing second capture adds nothing: gmatch("a*") on "abc" gives "a", "" and "",
  // shown as "a,,".
  std::string source = R"(
    function Gather(next, state)
      local all = {}
      for a, b in next, state do all[#all + 1] = a; all[#all + 1] = b end
      return table.unpack(all)
    end
    function Show(ok, ...)
      if not ok then return "error: " .. (...) end
      local shown = {}
      for i = 1, select("#", ...) do shown[i] = tostring((select(i, ...))) end
      return table.concat(shown, ",")
    end
    Cases = {)";
  for (const auto& [expression, expected] : cases) {
    // The expression is an argument, not part of the format, so its own braces are left alone.
    source += fmt::format("function() return {} end,\n", expression);
  }
  source += "}\nfunction Run(i) return Show(pcall(Cases[i])) end";
  Start(source);
  // `i` is raised before use because Lua's Cases count from 1.
  for (int i = 0; const auto& [expression, expected] : cases) {
    const std::string shown = CallScript("Run", ++i).Text();
    // Lua may put the place of an error before its message, so the mark "error: " and the text
    // after those 7 characters are looked for separately.
    if (const std::string_view error = expected; error.starts_with("error: ")) {
      EXPECT_THAT(shown, testing::StartsWith("error: ")) << expression;
      EXPECT_THAT(shown, testing::HasSubstr(error.substr(7))) << expression;
    } else {
      EXPECT_EQ(shown, expected) << expression;
    }
  }
}

TEST_F(Scripts, ABundleThatUnpacksPastTheCapIsRefusedBeforeItIsAllInMemory) {
  // One byte more than a quarter, rounded down. With a cap of 100 that is 26: three entries make
  // 78 and pass, four make 104 and are refused.
  const std::string quarter(kMostScriptBytes / 4 + 1, ' ');
  const ScriptBundle bundle{
      .bytes = PackBundle({{"a.lua", quarter}, {"b.lua", quarter}, {"c.lua", quarter}}),
  };
  EXPECT_EQ(bundle.Unpack().size(), 3U);
  const ScriptBundle bomb{
      .bytes = PackBundle(
          {{"a.lua", quarter}, {"b.lua", quarter}, {"c.lua", quarter}, {"d.lua", quarter}})};
  EXPECT_THAT([&] { bomb.Unpack(); },
              testing::ThrowsMessage<StorageError>(testing::HasSubstr("d.lua: too large")));
}

// Asks the slot first and runs its own body when no replacement gives a value.
int Price(int count) {
  if (const auto price = RunSlot("Shop.Price", count)) return FromScript<int>(*price);
  return count * 10;
}

TEST_F(Scripts, AReplacementReachesTheOwnBodyAndEndsWithItsLayer) {
  Expose("Shop.Price", &Price);
  Start(R"(
    Fix = { replaces = { ["Shop.Price"] = function(count) return Shop.Price(count) + 1 end } }
    hot = { hotApp = { GetTypeNeedFixed = function() return { "Fix" } end } })");
  // The own body gives 2 * 10 = 20 and the replacement adds 1. The replacement's call enters Price
  // again, where RunSlot has to give nothing this time, or the calls would not end.
  EXPECT_EQ(Price(2), 21);
  ScriptLayer::Instance().Release();
  EXPECT_EQ(Price(2), 20);
}

// A client function that takes a message reads the script's table where it stands; it must come
// out as the copy that any other parameter gets would fill it, errors included.
TEST_F(Scripts, ATableFillsAMessageParameterAsItsCopyWould) {
  std::string kept;
  Expose("Probe.Keep", [&](const msg::SCBattleLogUpdate& update) { kept = EncodeMessage(update); });
  Expose("Probe.Echo", [](const ScriptValue& value) { return value; });
  // Compare builds the table twice, so both ways start from a fresh one. Probe.Keep returns
  // nothing on success, and `error or ""` fills that gap so that the list keeps its four entries.
  Start(R"(
    function Compare(make, body)
      local ok, error = pcall(Probe.Keep, make(body))
      local copied_ok, copied = pcall(Messages.Encode, "SCBattleLogUpdate", make(body))
      return { ok, error or "", copied_ok, copied }
    end
    Cases = {
      function(body) return Messages.Decode(Messages.Id("SCBattleLogUpdate"), body) end,
      function() return { adds = { { id = 1, targetName = "x", isWin = "yes" }, { id = 2.0 } },
                          dels = { 3, 4, n = 5 }, [1] = "a list part" } end,
      function() return { nope = 1 } end,
      function() return { [2] = 1 } end,
      function() return { adds = 5 } end,
      function() return { adds = setmetatable({}, {}) } end,
      function() return { adds = { 7 } } end,
      function() return { adds = { { id = 1.5 } } } end,
      function() return { adds = { { id = 1 << 40 } } } end,
      function() return { adds = { { targetName = 5 } } } end,
      function() return { adds = { { medalChange = {} } } } end,
      function() return { dels = { "3" } } end,
    }
    function Run(i, body) return Compare(Cases[i], body) end
    -- A table that crosses to a function of the script's by way of the client is a copy.
    function Relay()
      local seen = {}
      local relayed = Probe.Echo(function(t) t.b = 2 return t.a end)
      return relayed(seen) == nil and seen.b == nil and relayed({ a = 7 }) == 7
    end)");
  msg::SCBattleLogUpdate random;
  FillRandomly(random, 1, 0.5);
  const std::string body = EncodeMessage(random);
  for (int i = 1; i <= 12; ++i) {
    // Emptied so that a refused table is not judged by the bytes of the case before.
    kept.clear();
    const ScriptValue::Table result = CallScript("Run", i, body).AsTable();
    ASSERT_EQ(result.items.size(), 4U) << i;
    EXPECT_EQ(result.items[0].IsTrue(), result.items[2].IsTrue()) << i;
    // If the table was taken, the bytes of the filled parameter must equal those encoded from the
    // copy; if it was refused, both error texts must be the same.
    EXPECT_EQ(result.items[0].IsTrue() ? kept : result.items[1].Text(), result.items[3].Text())
        << i;
  }
  EXPECT_TRUE(CallScript("Relay").IsTrue());
}

}  // namespace
