#include <gmock/gmock.h>

#include "battle/raid_params.h"
#include "battle/ui/raid_player_info_window.h"
#include "core/language_manager.h"
#include "protocol/chat.pb.h"
#include "protocol/player.pb.h"
#include "protocol/social.pb.h"
#include "sandbox/server/rules/raids.h"
#include "sandbox/server/world.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_type.h"

namespace {

using RaidPlayerInfo = PlayedGame;
using Mode = OpenRaidPlayerInfoType;

constexpr char kRows[] = "scrollViewLoop_TeamHeroLoopList/Viewport/Content/PlayerInfoHeroTroopItem";

int64_t AddOsric(Driver& player) {
  int64_t id = 0;
  player.Give([&id](sandbox::Player& me) { id = sandbox::AddRival(me, "Osric", 1250).Id(); });
  return id;
}

void HearFrom(Driver& player, int64_t uid, const std::string& name) {
  msg::SCPelChatSendMessage push;
  push.mutable_chatroom()->setRoomId("101#1_1");
  push.mutable_chatroom()->setRoomType(101);
  push.mutable_chatroom()->setRoomSubType(1);
  msg::DPelChatMessageInfo& line = *push.add_chatmessage();
  line.setRoomId("101#1_1");
  line.setOrder(1);
  line.setContent("Who wants a raid?");
  line.setContentType(0);
  line.mutable_uidinfo()->setUid(static_cast<uint64_t>(uid));
  line.mutable_uidinfo()->setName(name);
  player.Server().PushChat(push);
  player.Settle();
}

TEST_F(RaidPlayerInfo, AChatRowOpensTheSpeakersCardWithTheirDefenceTeam) {
  const int64_t osric = AddOsric(player);
  HearFrom(player, osric, "Osric");
  player.Open(WindowType::Window_Chat);
  player.Click("ChatListItem[0]/showBtn");
  player.Click("viewBtn");
  player.WaitForWindow(WindowType::WINDOW_PLAYERINFO);
  // The card stays behind the loading mark until a moment after the data.
  EXPECT_TRUE(player.Sees("Rect_Loading"));
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("Rect_Loading"));
  EXPECT_EQ(player.TextOf("Rect_Player/Name"), "Osric");
  EXPECT_EQ(player.TextOf("cup_num"), "1250");
  EXPECT_EQ(player.TextOf("defense_team"), "Defence Team");
  EXPECT_EQ(player.Count(kRows), 5);
  EXPECT_FALSE(player.Sees("team_empty"));
  // Every starting hero carries a troop, and none an artifact yet.
  EXPECT_EQ(player.Count("Troop/EditTeamTroopsItem"), 5);
  EXPECT_EQ(player.Count("Artifact/EditTeamArtifactItem"), 5);
  EXPECT_TRUE(player.Sees("player_alliance_panel/empty"));
  EXPECT_FALSE(player.Sees("Rect_AllianceInfo"));
  EXPECT_THAT(player.TextOf("Rect_Player/Alliance"), testing::StartsWith("Last active: "));
  player.Click("gameButton_Ok");
  player.Settle();
  EXPECT_FALSE(player.IsOpen(WindowType::WINDOW_PLAYERINFO));
}

TEST_F(RaidPlayerInfo, OnlyTheContestModesSendTheirTeam) {
  const int64_t osric = AddOsric(player);
  struct Case {
    Mode mode;
    bool sends_team;
  };
  for (const Case& each :
       {Case{Mode::FromReadyToBattle, false}, Case{Mode::FromeMonthRace, true},
        Case{Mode::FromeTournamentAttack, true}, Case{Mode::FromWorldBossOther, true},
        Case{Mode::FromeBalanceAttack, false}}) {
    SCOPED_TRACE(static_cast<int>(each.mode));
    player.Server().ForgetRequests();
    player.Open(WindowType::WINDOW_PLAYERINFO,
                RaidPlayerInfoParam{.targetId = osric,
                                    .teamId = 1201,
                                    .isRobot = true,
                                    .OpenRaidPlayerInfoType = each.mode});
    player.Wait(0.5);
    const auto sent = player.Server().Requests<msg::CSGetPlayerInfo>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].getHumanId(), osric);
    EXPECT_TRUE(sent[0].getIsRobot());
    EXPECT_EQ(sent[0].teamIdSpecified(), each.sends_team);
    EXPECT_EQ(player.TextOf("defense_team"), Tr(Window_RaidPlayerInfo::TeamTitleKey(each.mode)));
    player.Click("gameButton_Close");
    player.Settle();
  }
}

TEST_F(RaidPlayerInfo, AnOwnModeShowsTheViewersTeamWithoutAsking) {
  player.Server().ForgetRequests();
  player.Open(WindowType::WINDOW_PLAYERINFO,
              RaidPlayerInfoParam{.teamId = 1, .OpenRaidPlayerInfoType = Mode::FromWorldBoss});
  player.Wait(0.5);
  EXPECT_TRUE(player.Server().Requests<msg::CSGetPlayerInfo>().empty());
  EXPECT_EQ(player.Count(kRows), 5);
  EXPECT_EQ(player.TextOf("defense_team"), "Event Team");
  EXPECT_NE(player.TextOf("team_power_num"), "0");

  // A team that has nobody shows the empty mark.
  player.Click("gameButton_Close");
  player.Open(WindowType::WINDOW_PLAYERINFO,
              RaidPlayerInfoParam{.teamId = 2, .OpenRaidPlayerInfoType = Mode::FromeTournament});
  player.Wait(0.5);
  EXPECT_EQ(player.Count(kRows), 0);
  EXPECT_TRUE(player.Sees("team_empty"));
}

TEST_F(RaidPlayerInfo, AnUnknownPlayerLeavesTheCardLoading) {
  player.Open(WindowType::WINDOW_PLAYERINFO, RaidPlayerInfoParam{.targetId = 987654});
  player.Wait(1);
  EXPECT_TRUE(player.Sees("Rect_Loading"));
  EXPECT_FALSE(player.Sees("Rect_Player"));
}

}  // namespace
