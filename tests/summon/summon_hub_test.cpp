// The summon hub, against the sandbox's pools.
#include "summon/ui/summon_hub_window.h"

#include "config/tables/conf_summon_groups.h"
#include "core/application_model.h"
#include "engine/graphics/screen.h"
#include "protocol/summon.pb.h"
#include "summon/model/summon_model.h"
#include "tests/support/played_game.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/badges/red_dot_type.h"

namespace {

using SummonHub = PlayedGame;

TEST_F(SummonHub, ListsEveryPoolUnderTheTitleRowAndOpensThePoolOfATap) {
  player.Click("GameButton_summon");  // On the main menu.
  player.WaitFor<msg::SCSummonInfoNew>();
  ASSERT_TRUE(player.IsOpen(WindowType::Window_Summon));
  // The featured Atlan pool leads, in place of the hero of the month.
  EXPECT_TRUE(player.Sees("ItemAtlan"));
  EXPECT_FALSE(player.Sees("Item2"));
  EXPECT_TRUE(player.SeesText("Atlan Gate"));
  EXPECT_EQ(player.TextOf("Text_GemNum"), "20000");

  player.ScrollTo("ScrollView", "text=Hero Summon");
  player.Click("text=Hero Summon");
  SummonModel& model = SummonModel::Instance();
  EXPECT_EQ(model.CurSummonType, SummonTypeEnum::Hero);
  EXPECT_EQ(model.CurSummonGroups->sn, 3001);
  EXPECT_EQ(model.CurCollectData, 80301);
  player.WaitForWindow(WindowType::Window_SummonInfo);
}

// "Tap a hero to meet them": the title shows its two heroes, and a tap on one opens it.
TEST_F(SummonHub, TheAtlanTitleOpensEachHeroItShows) {
  player.Click("GameButton_summon");
  player.WaitFor<msg::SCSummonInfoNew>();
  player.Settle();
  const Node& title = *player.Find("ItemAtlan");
  const Rect card = title.LocalRect();
  // Where the title's picture draws them, across the card at mid-height.
  for (const auto& [across, name] :
       {std::pair{0.72F, "Nyxara the Veiled"}, std::pair{0.89F, "Aurelian Dawnward"}}) {
    const Vec2 at{card.min.x + card.Width() * across, card.Center().y};
    ASSERT_FALSE(player.SeesText(name));
    player.ClickAt(LocalToScreen(title, at));
    player.WaitForWindow(WindowType::WINDOW_HEROINFO);
    EXPECT_TRUE(player.SeesText(name));
    player.Back();
    player.WaitUntil([&] { return !player.IsOpen(WindowType::WINDOW_HEROINFO); });
  }
}

TEST_F(SummonHub, ShowsTheYearCardOnlyWhileTheSwitchAllowsIt) {
  msg::SCSummonInfo info;
  msg::DSummonInfo& pool = info.addSummons();
  pool.setSummonSn(3001);
  pool.setCanFree(false);
  info.setYearHeroSn(1);
  SummonModel::Instance().InitSummonInfo(info);
  player.Open(WindowType::Window_Summon, SummonHubParam{.NoRequest = true});
  EXPECT_TRUE(player.Sees("ItemYear"));
  player.Back();

  ApplicationModel::Instance().SetSwitch({{"year_hero_summon_close", "1"}});
  player.Open(WindowType::Window_Summon, SummonHubParam{.NoRequest = true});
  EXPECT_TRUE(player.Sees("Item2"));
  EXPECT_FALSE(player.Sees("ItemYear"));
}

TEST_F(SummonHub, ItsCloseButtonSetsTheBadgeAndRunsTheCallerOnlyThen) {
  int closed = 0;
  const Action count{Owner::Forever(), [&] { ++closed; }};
  player.Open(WindowType::Window_Summon, SummonHubParam{.CloseAc = count});
  player.WaitFor<msg::SCSummonInfoNew>();
  player.Back();
  EXPECT_EQ(closed, 0);
  player.Open(WindowType::Window_Summon, SummonHubParam{.CloseAc = count});
  player.Click("Rect_Top/GameButton_Close");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(player.IsOpen(WindowType::Window_Summon));
}

TEST_F(SummonHub, CountsATimedPoolDownAndAsksAgainWhenItEnds) {
  msg::SCSummonInfo info;
  msg::DSummonInfo& pool = info.addSummons();
  pool.setSummonSn(3001);
  pool.setCanFree(false);
  pool.setLeftTime(1500);
  SummonModel::Instance().InitSummonInfo(info);
  player.Open(WindowType::Window_Summon, SummonHubParam{.NoRequest = true});
  EXPECT_EQ(player.TextOf("TimeText"), "Ends in 0s");
  const auto left = [] { return SummonModel::Instance().GetSummonInfo(3001)->getLeftTime(); };
  const auto asked = [&] { return player.Server().Requests<msg::CSSummonInfoNew>().size(); };
  // The first step comes with the first frame, and then one a second.
  const size_t before = asked();
  EXPECT_EQ(left(), 500);
  player.Wait(1.05);
  EXPECT_EQ(asked(), before + 1);
}

}  // namespace
