// The summon hub, against the sandbox's pools.
#include "summon/ui/summon_hub_window.h"

#include <gmock/gmock.h>

#include "config/tables/conf_hero.h"
#include "config/tables/conf_summon_groups.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "engine/base/service.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "player/model/player_model.h"
#include "protocol/summon.pb.h"
#include "sandbox/server/goods.h"
#include "summon/model/summon_model.h"
#include "tests/support/played_game.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/badges/red_dot_type.h"

namespace {

// An account that has already been shown the first-summon window, so the button leads to the hub.
class SummonHub : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    SummonModel::Instance().SetMetSummonFirst(true);
  }
};

// The hub's rows that lie wholly in view, by their titles, from the top; "" for a row cut at an
// edge.
std::vector<std::string> RowsInView(const Driver& player) {
  const Ref<VirtualList> list = player.Find<VirtualList>("Window_Summon/ScrollView");
  const float view = list->Viewport()->Size().y;
  std::vector<std::string> shown;
  for (const VirtualList::Row& row : list->Rows()) {
    const float top = list->OffsetInView(row);
    if (top + row.length <= 0 || top >= view) continue;
    const bool whole = top >= -0.5F && top + row.length <= view + 0.5F;
    shown.push_back(whole ? player.TextOf(row.node) : "");
  }
  return shown;
}

// Leaves the hub at its last pool, as the tutorial's step on the common pool does.
void LeaveTheHubAtItsEnd(Driver& player) {
  player.Open(WindowType::Window_Summon);
  player.WaitFor<msg::SCSummonInfoNew>();
  player.ScrollTo("ScrollView", "text=Common Summon");
  player.Click("Rect_Top/GameButton_Close");
}

TEST_F(SummonHub, ListsEveryPoolUnderTheTitleRowAndOpensThePoolOfATap) {
  player.Click("GameButton_summon");  // On the main menu.
  player.WaitFor<msg::SCSummonInfoNew>();
  ASSERT_TRUE(player.IsOpen(WindowType::Window_Summon));
  // The featured Atlan pool leads, in place of the hero of the month.
  EXPECT_TRUE(player.Sees("ItemAtlan"));
  EXPECT_FALSE(player.Sees("Item2"));
  EXPECT_TRUE(player.SeesText("Atlan Gate"));
  EXPECT_EQ(player.TextOf("Text_GemNum"), "20,000");

  player.ScrollTo("ScrollView", "text=Hero Summon");
  player.Click("text=Hero Summon");
  SummonModel& model = SummonModel::Instance();
  EXPECT_EQ(model.CurSummonType, SummonTypeEnum::Hero);
  EXPECT_EQ(model.CurSummonGroups->sn, 3001);
  EXPECT_EQ(model.CurCollectData, 80301);
  player.WaitForWindow(WindowType::Window_SummonInfo);
}

TEST_F(SummonHub, OpensAtItsTopAndABackFromAPoolKeepsThePlaceLeft) {
  LeaveTheHubAtItsEnd(player);
  player.Click("GameButton_summon");
  player.WaitFor<msg::SCSummonInfoNew>();
  player.Settle();
  std::vector<std::string> shown = RowsInView(player);
  ASSERT_GE(shown.size(), 3U);
  EXPECT_EQ(shown[0], "The Atlan Gate is open");
  EXPECT_EQ(shown[1], "Atlan Gate");

  player.ScrollTo("ScrollView", "text=Hero Summon");
  player.Wait(1);
  shown = RowsInView(player);
  player.Click("text=Hero Summon");
  player.WaitForWindow(WindowType::Window_SummonInfo);
  player.Click("Rect_Top/GameButton_Close");
  player.WaitForWindow(WindowType::Window_Summon);
  player.Settle();
  EXPECT_EQ(RowsInView(player), shown);
}

// The recommended pool is one of the first two, which the hub shows at its top.
TEST_F(SummonHub, TheRecommendedPoolsButtonLandsOnThatPool) {
  SummonModel& model = SummonModel::Instance();
  model.SetMetSummonFirst(false);
  LeaveTheHubAtItsEnd(player);
  player.Click("GameButton_summon");
  player.WaitForWindow(WindowType::Window_SummonFirst);
  EXPECT_EQ(player.TextOf("NameText"), "Nyxara the Veiled");
  Ptr<const ConfSummonGroups> recommended;
  ASSERT_TRUE(model.TryGetSummonFirstData(recommended));
  player.Click("GameButton_Ok");
  player.WaitFor<msg::SCSummonInfoNew>();
  player.Settle();
  EXPECT_THAT(RowsInView(player), testing::Contains(Tr(recommended->name)));
}

// A notch brings the next banner, or the one before, to the top edge; so does a drag that ends
// between two.
TEST_F(SummonHub, AWheelNotchMovesOneBannerAndNoneRestsCutAtTheTop) {
  player.Click("GameButton_summon");
  player.WaitFor<msg::SCSummonInfoNew>();
  player.Settle();
  const Ref<Node> list = player.Find("Window_Summon/ScrollView");
  const auto notch = [&](float notches) {
    Service<Input>().Feed(WheelInput{LocalToScreen(*list, {0, 0}), {0, notches}});
    player.Wait(1);
    return RowsInView(player).front();
  };
  EXPECT_EQ(notch(-1), "Atlan Gate");
  EXPECT_EQ(notch(-1), "Tavern of Legends");
  EXPECT_EQ(notch(1), "Atlan Gate");
  player.Drag(list, {0, 600});  // A banner and a half.
  player.Wait(1);
  EXPECT_EQ(RowsInView(player).front(), "Worldrift");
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

// The tavern's title names the hero that its pool's card shows below it.
TEST_F(SummonHub, TheTavernTitleNamesThePoolsFeaturedHero) {
  constexpr int kTavern = 7001;
  msg::SCSummonInfo info;
  msg::DSummonInfo& pool = info.addSummons();
  pool.setSummonSn(kTavern);
  pool.setCanFree(false);
  SummonModel::Instance().InitSummonInfo(info);
  player.Open(WindowType::Window_Summon, SummonHubParam{.NoRequest = true});
  player.Wait(0.5);
  const std::string featured =
      Tr(ConfHero::Get(ConfSummonGroups::Get(kTavern)->featureHeroId.front())->name);
  std::vector<std::string> named;
  for (int i = 1; i <= 5; ++i) {
    const std::string name = fmt::format("ItemTavern/Text_HeroNameList/Name{}", i);
    if (player.Sees(name)) named.push_back(player.TextOf(name));
  }
  EXPECT_THAT(named, testing::ElementsAre(featured));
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

// A free summon that waits keeps the menu's badge over a restart, before the new session has asked
// for the pools, and the summon that takes it takes the badge, restart or not.
TEST_F(SummonHub, AWaitingFreeSummonKeepsItsBadgeOverARestartUntilItIsTaken) {
  constexpr char kBadge[] = "GameButton_summon/RedDot";
  player.Click("GameButton_summon");
  player.WaitFor<msg::SCSummonInfoNew>();
  player.Click("Rect_Top/GameButton_Close");
  EXPECT_TRUE(player.Sees(kBadge));
  player.Restart();
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kBadge));

  SummonModel::Instance().SetMetSummonFirst(true);
  player.Click("GameButton_summon");
  player.WaitFor<msg::SCSummonInfoNew>();
  player.ScrollTo("ScrollView", "text=Common Summon");
  player.Click("text=Common Summon");
  player.Click("FreeBtn");
  player.WaitForWindow(WindowType::Window_SummonShowList);
  player.Wait(3);
  player.Click("Window_SummonShowList/Content/GameButton_Confirm");
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kBadge));
  player.Restart();
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kBadge));
}

// The badge counts the summons that cost no gems, the tokens' among them, at the start of a
// session as in its course: a restart changes nothing of it.
TEST_F(SummonHub, TheBadgeCountsTheSameSummonsAfterARestartAsInPlay) {
  const std::string badge = "GameButton_summon/RedDot/Text_Num";
  // Two summons' worth of the common pool's tokens, beside its free summon.
  player.Give([](sandbox::Player& account) { account.Grant({sandbox::Goods::Item(5004, 250)}); });
  player.Click("GameButton_summon");
  player.WaitFor<msg::SCSummonInfoNew>();
  player.Click("Rect_Top/GameButton_Close");
  player.Wait(1);
  const std::string in_play = player.TextOf(badge);
  EXPECT_EQ(in_play, PlayerModel::Instance().IsVip() ? "4" : "3");
  player.Restart();
  player.Wait(1);
  EXPECT_EQ(player.TextOf(badge), in_play);
}

}  // namespace
