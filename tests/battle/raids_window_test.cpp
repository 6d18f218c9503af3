#include <gmock/gmock.h>

#include "battle/model/raids_model.h"
#include "core/language_manager.h"
#include "engine/graphics/screen.h"
#include "engine/text/label.h"
#include "player/model/player_info_model.h"
#include "protocol/pvp.pb.h"
#include "protocol/teams.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/rules/teams.h"
#include "tests/support/played_game.h"
#include "tests/support/window_shapes.h"
#include "tools/driver/target.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_type.h"

namespace {

using RaidArena = PlayedGame;

void PushBox(Driver& player, int status, int progress, int64_t trigger = 0) {
  msg::SCPvpBattleBoxUpdate push;
  push.setStatus(status);
  push.setProgress(progress);
  push.setTriggerTime(trigger);
  player.Push(push);
  player.Settle();
}

TEST_F(RaidArena, ShowsThePlayersStandingAndTheLadder) {
  player.Open(WindowType::WINDOW_RADIS);
  player.Settle();
  EXPECT_FALSE(player.TextOf("Rect_Player/Name").empty());
  EXPECT_FALSE(player.Sees("Rect_Player/Alliance"));
  EXPECT_EQ(player.TextOf("cup_num"), "0");
  EXPECT_EQ(player.Count("scrollViewLoop_HeroLoopList/Viewport/Content/HeroItem_New"), 5);
  // Only the player's own rank offers the ranking, and the first rank has no sign.
  EXPECT_TRUE(player.Sees("RaidRankItem[0]/rank_btn"));
  EXPECT_FALSE(player.Sees("RaidRankItem[1]/rank_btn"));
  EXPECT_FALSE(player.Sees("RaidRankItem[0]/rank_icon/sign"));
  EXPECT_TRUE(player.Sees("RaidRankItem[1]/rank_icon/sign"));
  EXPECT_EQ(player.TextOf("RaidRankItem[2]/rank_icon/rect_medal/num"), "500+");
}

// The own rank's button lies below its card, and only the list's button is labelled Rankings.
TEST_F(RaidArena, BothWaysToTheRankingLeaveTheRankCardsFree) {
  player.Open(WindowType::WINDOW_RADIS);
  player.Settle();
  const Ref<Node> button = player.Find("RaidRankItem[0]/rank_btn");
  EXPECT_FALSE(
      button->CanvasRect().Overlaps(player.Find("RaidRankItem[0]/rank_icon")->CanvasRect()));
  EXPECT_EQ(player.Count("text=Rankings"), 1);
  for (const char* way :
       {"RaidRankItem[0]/rank_btn", "Rect_RaidArenaList/gameButton_LeaderBoard"}) {
    player.Click(way);
    player.WaitForWindow(WindowType::Window_Rank);
    player.Open(WindowType::WINDOW_RADIS);
    player.Settle();
  }
}

TEST_F(RaidArena, TheChestFillsThenOpensOnATap) {
  player.Open(WindowType::WINDOW_RADIS);
  PushBox(player, PvpBoxModel::kFilling, 3);
  EXPECT_EQ(player.TextOf("Text_RaidEnergy"), "3/5");
  EXPECT_FALSE(player.Sees("raid_effect_winer_light"));

  player.Give([](sandbox::Player& account) {
    account.State<msg::SCPvpBattleBoxUpdate>().setStatus(PvpBoxModel::kReady);
  });
  PushBox(player, PvpBoxModel::kReady, 5);
  EXPECT_EQ(player.TextOf("Text_RaidEnergy"), "Ready to open!");
  EXPECT_TRUE(player.Sees("raid_effect_winer_light"));
  player.Server().ForgetRequests();
  player.Click("Rect_RaidArenaList/box");
  player.Settle();
  EXPECT_EQ(player.Server().Requests<msg::CSOpenPvpBattleBox>().size(), 1);
  // The emptied chest rests before it fills again.
  EXPECT_EQ(PvpBoxModel::Instance().status, PvpBoxModel::kWaiting);
  EXPECT_FALSE(player.Sees("raid_effect_winer_light"));
}

TEST_F(RaidArena, AWaitingChestCountsDownAndKeepsItsLastTextOnceDue) {
  player.Open(WindowType::WINDOW_RADIS);
  PushBox(player, PvpBoxModel::kFilling, 1);
  const int64_t now = PlayerInfoModel::Instance().CurrentTimestampMiSecond();
  PushBox(player, PvpBoxModel::kWaiting, 0, now + 125'000);
  player.Wait(0.5);
  const std::string shown = player.TextOf("Text_RaidEnergy");
  EXPECT_THAT(shown, testing::HasSubstr("2m"));
  PushBox(player, PvpBoxModel::kWaiting, 0, now - 1000);
  player.Wait(0.5);
  EXPECT_EQ(player.TextOf("Text_RaidEnergy"), shown);
}

TEST_F(RaidArena, TheDefenceCardsAndTheEditButtonOpenTheTeamEditor) {
  for (const char* target : {"Rect_Player/edit_team_btn", "HeroItem_New[4]"}) {
    SCOPED_TRACE(target);
    player.Open(WindowType::WINDOW_RADIS);
    player.Settle();
    player.Click(target);
    player.WaitForWindow(WindowType::Window_EditTeam);
    player.Back();
    player.Settle();
  }
}

// A rank card's info badge is drawn smaller than a finger at the window's shape; a tap on it, or a
// little beside what is drawn, opens the tip that names the player's rank, on the own card and on
// one further along the ladder.
TEST(RaidArenaInAWindow, ATapOnOrBesideARanksBadgeOpensItsTip) {
  Driver player;
  player.UseWindow({720, 960});
  player.LogIn();
  player.Open(WindowType::WINDOW_RADIS);
  player.Settle();
  // 19 window pixels down and in from the drawn badge's middle, past its drawn edge.
  constexpr Vec2 kBeside{-38, -38};
  for (const char* card : {"RaidRankItem[0]", "RaidRankItem[3]"}) {
    for (const Vec2 off : {Vec2{}, kBeside}) {
      const Ref<Node> badge = player.Find(std::string(card) + "/rank_icon/tip_btn/face");
      ASSERT_TRUE(badge) << card;
      const Rect drawn = badge->CanvasRect();
      if (off != Vec2{}) ASSERT_FALSE(drawn.Contains(drawn.Center() + off)) << card;
      player.ClickAt(ScreenCentreOf(*badge) + off);
      player.Wait(0.5);  // The tip's pop-in.
      EXPECT_TRUE(TipManager::IsShown(TipsType::CommonTips)) << card << " " << off.x;
      EXPECT_TRUE(player.SeesText(Tr("ui_tips_title_RaidArena"))) << card << " " << off.x;
      TipManager::HideAllTips();
      if (TipManager::TipBack()) TipManager::TipBack()->SetActive(false);
      player.Settle();
    }
  }
}

// The defence team's name, as long as a name may be, reads whole on its line, clear of the
// heading and of the team's power, in each language and window shape.
TEST(RaidArenaInEachLanguage, TheDefenceTeamsNameReadsWholeClearOfItsPower) {
  InEachLanguageAndShape([](Driver& player) {
    for (const char* name : {"Rabenschar", "Rabenscharfelsen", "WWWWWWWWWWWWWWWW"}) {
      player.Give([name](sandbox::Player& account) {
        account.State<msg::SCTeamUpdate>().mutableTeams().Mutable(0)->setTeamName(name);
        sandbox::PushTeams(account);
      });
      player.Open(WindowType::WINDOW_RADIS);
      player.Settle();
      const Ref<Label> shown = player.Find<Label>("Rect_Player/team_num");
      EXPECT_EQ(shown->PlainText(), name);
      EXPECT_EQ(shown->Shown().scale, 1) << name;
      EXPECT_FALSE(shown->Shown().truncated) << name;
      EXPECT_EQ(shown->LineCount(), 1) << name;
      for (const char* other : {"Rect_Player/team_power", "Rect_Player/defense_team"}) {
        EXPECT_FALSE(shown->GetNode().CanvasRect().Overlaps(player.Find(other)->CanvasRect()))
            << name << " " << other;
      }
      player.Back();
      player.Settle();
    }
  });
}

// The defence row is the whole team: its five cards, frames and all, lie inside the row's well,
// in each language and window shape, none cut at the bottom or beyond the right edge.
TEST(RaidArenaInEachLanguage, TheDefenceRowShowsItsFiveCardsWhole) {
  InEachLanguageAndShape([](Driver& player) {
    player.Open(WindowType::WINDOW_RADIS);
    player.Settle();
    const Rect well = player.Find("scrollViewLoop_HeroLoopList/Viewport")->CanvasRect();
    for (int index = 0; index < 5; ++index) {
      const std::string card = "HeroItem_New[" + std::to_string(index) + "]";
      const Rect drawn = player.Find(card)->CanvasRect();
      EXPECT_EQ(drawn.Intersection(well), drawn) << card;
    }
  });
}

}  // namespace
