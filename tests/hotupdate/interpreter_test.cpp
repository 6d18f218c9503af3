#include <gmock/gmock.h>

#include "app/features.h"
#include "hotupdate/expose.h"
#include "hotupdate/script.h"
#include "hotupdate/script_layer.h"
#include "tests/support/log_check.h"

namespace {

class Scripts : public testing::Test {
 protected:
  Scripts() { RegisterFeatures(); }

  static void Start(const std::string& source) {
    ScriptLayer::Instance().Release();
    ScriptLayer::Instance().Start({{"main.lua", source}, {"compiled.lua", "\x1bLua"}});
  }
};

TEST_F(Scripts, ARunawayOrPryingScriptIsStoppedAndTheLayerGoesOn) {
  const std::pair<std::string, const char*> cases[] = {
      {"io.open('x')", "global 'io'"},
      {"os.exit()", "global 'os'"},
      {"load('return 1')", "global 'load'"},
      {"require('compiled')", "binary chunk"},
      {"while true do pcall(function() while true do end end) end", "too long"},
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

int Price(int count) {
  if (const auto price = RunSlot("Shop.Price", count)) return FromScript<int>(*price);
  return count * 10;
}

TEST_F(Scripts, AReplacementReachesTheOwnBodyAndEndsWithItsLayer) {
  Expose("Shop.Price", &Price);
  Start(R"(
    Fix = { replaces = { ["Shop.Price"] = function(count) return Shop.Price(count) + 1 end } }
    hot = { hotApp = { GetTypeNeedFixed = function() return { "Fix" } end } })");
  EXPECT_EQ(Price(2), 21);
  ScriptLayer::Instance().Release();
  EXPECT_EQ(Price(2), 20);
}

}  // namespace
