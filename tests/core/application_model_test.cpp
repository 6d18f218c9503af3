/*
 * Checks how ApplicationModel turns server-style text into switches and test groups. Rules go
 * through ParseNewSwitch, lists of switches through SetSwitch and groups through SetAbTest, and
 * the getters then show what was kept. The tests work on one shared instance and steer it through
 * GlobalConstants and PlayerFacts, which therefore have to be filled in first.
 */
#include "core/application_model.h"

#include <gtest/gtest.h>

#include "config/global_constants.h"
#include "core/player_facts.h"
#include "tests/support/log_check.h"

namespace {

ApplicationModel& Switches() { return ApplicationModel::Instance(); }

TEST(ApplicationModel, VersionRules) {
  GlobalConstants::Instance().ClientVersion = "1.2.1";
  // One entry that holds is enough for "1". An entry without conditions holds, while an empty list
  // has none that could. Versions are split at commas and not trimmed, so " 1.2.1" with its space
  // does not match.
  const std::pair<const char*, const char*> cases[] = {
      {"", "0"},
      {"[]", "0"},
      {"[{}]", "1"},
      {R"([{"p":0}])", "0"},
      {R"([{"p":1,"v":"1.2.0,1.2.1"}])", "1"},
      {R"([{"v":"1.2.0, 1.2.1"}])", "0"},
      {R"([{"p":"2"},{"v":"9.9.9"},{"v":"1.2.1"}])", "1"},
  };
  for (const auto& [rule, result] : cases) {
    EXPECT_EQ(ApplicationModel::ParseNewSwitch(rule), result) << rule;
  }
}

TEST(ApplicationModel, ABadSwitchDoesNotDropTheRest) {
  EXPECT_TRUE(Switches().FamilySwitch());
  EXPECT_FALSE(Switches().IsSwitchDataBack());
  ExpectError("chapter_special_control");
  // The two unreadable values leave the repeated key as "[{}]" set it, and the entries after them
  // still take effect.
  Switches().SetSwitch({{"chapter_special_control", "[{}]"},
                        {"chapter_special_control", "[1]"},
                        {"chapter_special_control", "{"},
                        {"family_system_close", "1"},
                        {"stronghold_level_limit_close", "-3"}});
  EXPECT_TRUE(Switches().GetNewSpecialSwitch("chapter_special_control"));
  EXPECT_FALSE(Switches().GetNewSpecialSwitch("family_system_close"));
  EXPECT_FALSE(Switches().FamilySwitch());
  EXPECT_EQ(Switches().StrongholdLevelLimit(), 24);
}

TEST(ApplicationModel, ANewPlayerInTheNoAdGroupWaitsForALevelOrThreeDays) {
  const auto sees_ads = [](int level, int64_t hours_old) {
    PlayerFacts::Instance().level = [=] { return level; };
    PlayerFacts::Instance().create_time = [=] {
      return Clock::UnixMillis() - hours_old * 3'600'000;
    };
    Switches().SetAbTest({{"newNoAd", {" True "}}});
    return Switches().isAdAbTestSeeAd;
  };
  // Three days are 72 hours, so at level 5 an age of 71 still waits and 73 does not.
  EXPECT_FALSE(sees_ads(5, 71));
  EXPECT_TRUE(sees_ads(5, 73));
  EXPECT_TRUE(sees_ads(10, 1));
}

TEST(ApplicationModel, AnAbGroupOverridesItsSwitchUnlessItIsUnreadable) {
  Switches().SetAbTest({{"worldEffect", {"false"}}});
  EXPECT_FALSE(Switches().WorldEnterEffectSwitch());
  EXPECT_FALSE(Switches().OpenNewbieQuest_AB());
  ExpectError("worldEffect");
  Switches().SetAbTest({{"worldEffect", {"maybe"}}});
  // The unreadable group also replaces the earlier "false", so the switch falls back to its own
  // value.
  EXPECT_TRUE(Switches().WorldEnterEffectSwitch());
}

}  // namespace
