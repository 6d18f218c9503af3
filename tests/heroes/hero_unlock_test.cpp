// When talents and break-throughs open, and how the player hears of it.
#include "config/tables/conf_constants.h"
#include "core/application_model.h"
#include "heroes/model/hero_break_through_model.h"
#include "heroes/model/talent_model.h"
#include "home/model/home_model.h"
#include "tests/support/played_game.h"
#include "tests/support/sample_tables.h"

namespace {

using HeroUnlocks = PlayedGame;

// The key and value go into the row unquoted, so neither may hold a comma.
void SetConstant(std::string_view key, const auto& value) {
  SetRows<ConfConstants>(fmt::format("sn,value\n{},{}", key, value));
}

TEST_F(HeroUnlocks, TalentsNeedTheStrongholdLevel) {
  EXPECT_TRUE(TalentModel::Instance().TalentLockTip());
  player.WaitForWindow(WindowType::Window_FunctionOpenTip);
  EXPECT_TRUE(player.SeesText("teaches talents"));

  // The constant is set to exactly the level the player has, so reaching the level is enough to
  // open talents. The model is cleared before it is asked again.
  SetConstant("TALENT_UNLOCK_CASTLE_LEVEL", HomeModel::Instance().StrongholdLevel());
  TalentModel::Clear();
  EXPECT_FALSE(TalentModel::Instance().TalentLockTip());
}

TEST_F(HeroUnlocks, TheServerCanCloseTalents) {
  EXPECT_FALSE(TalentModel::Instance().TalentCloseTip());
  ApplicationModel::Instance().SetSwitch({{"talent_system_close", "1"}});
  EXPECT_TRUE(TalentModel::Instance().TalentCloseTip());
  // The tip is waited for, since its text need not be on screen when TalentCloseTip returns.
  player.WaitUntil([&] { return player.SeesText("closed for now"); });
}

// The dates lie on both sides of the test's clock, which stands between 11:59 and 12:05. The same
// model is asked each time without a Clear, so its answer has to follow the constant as it now
// stands. A value that is no date leaves the break-through shut.
TEST_F(HeroUnlocks, LesserHeroesBreakThroughOnceTheirDateHasPassed) {
  const auto is_open_from = [](std::string_view date) {
    SetConstant("34HEROBREAK", date);
    return HeroBreakThroughModel::Instance().IsHeroBreak34Open();
  };
  ExpectError("【34HEROBREAK】 当前服务器时间戳");  // Every query leaves both times behind.
  EXPECT_TRUE(is_open_from("2025-01-15 11:59:00"));
  EXPECT_FALSE(is_open_from("2025-01-15 12:05:00"));
  ExpectError("");
  EXPECT_FALSE(is_open_from("soon"));
}

}  // namespace
