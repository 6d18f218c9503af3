#include "alliance/model/alliance_model.h"

#include <gmock/gmock.h>

#include "core/notification_manager.h"
#include "player/model/player_model.h"
#include "protocol/league.pb.h"
#include "sandbox/server/rules/alliance.h"
#include "tests/support/played_game.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

using enum AllianceMemberType;

constexpr int64_t kLeaderId = 7;

AllianceModel& Model() { return AllianceModel::Instance(); }
int Badge() { return RedDotManager::Instance().GetPoint(RedDotType::Alliance); }

msg::DLeagueMember MemberRecord(int64_t id, AllianceMemberType rank, int trophies) {
  msg::DLeagueMember member;
  member.setHumanId(id);
  member.setRank(static_cast<int>(rank));
  member.setMedal(trophies);
  return member;
}

class Alliances : public PlayedGame {
 protected:
  // Changes the player's own alliance's name and notice, all else as it stands; the server's
  // answer.
  int ChangeNameAndNotice(const std::string& name, const std::string& notice) {
    AllianceSettings settings = Model().MySettings();
    settings.name = name;
    Model().CSLeagueChangeSetting(settings, notice, Model().MyAllianceInfo().IsWar);
    return player.WaitFor<msg::SCLeagueChangeSetting>().getErrorCode();
  }
  void Update(FunctionRef<void(msg::DLeagueUpdateInfo&)> fill) {
    msg::SCLeagueUpdate push;
    push.mutable_updateinfo()->setHasLeague(true);
    fill(*push.mutable_updateinfo());
    player.Push(push);
  }
  void Join() {
    Update([](msg::DLeagueUpdateInfo& update) {
      update.mutable_leagueinfo()->setLeagueId(42);
      update.mutable_leagueinfo()->setName("<size=90>Ravens</size>");
      *update.add_memberadd() = MemberRecord(kLeaderId, Leader, 100);
      *update.add_memberadd() = MemberRecord(PlayerModel::Instance().ID(), Member, 300);
      update.add_requestadd()->setHumanId(9);
    });
  }
};

TEST_F(Alliances, FollowsUpdatesAndShowsApplicationsOnlyToOfficers) {
  EXPECT_FALSE(Model().HasLeague());
  Join();
  EXPECT_EQ(Model().MyAllianceInfo().Name, "Ravens");
  EXPECT_EQ(Model().MyAllianceLeaderInfo().Id, kLeaderId);
  EXPECT_TRUE(Model().MyAllianceData().GetAllianceMemberInfos().at(0)->IsMySelf());
  EXPECT_FALSE(Model().IsHaveJurisdiction(AllianceJurisdiction::Kick));
  EXPECT_EQ(Badge(), 0);

  Update([](auto& update) {
    *update.add_membermod() = MemberRecord(PlayerModel::Instance().ID(), Elder, 300);
  });
  EXPECT_TRUE(Model().IsHaveJurisdiction(AllianceJurisdiction::Kick));
  EXPECT_EQ(Badge(), 1);

  Update([](auto& update) { update.setHasLeague(false); });
  EXPECT_FALSE(Model().IsHaveJurisdiction(AllianceJurisdiction::Kick));
  EXPECT_EQ(Badge(), 0);

  Join();
  NotifyImmediate(ApplicationCMD::ALLIANCE_CHAT_RED, 2);
  EXPECT_EQ(Badge(), 2);
}

TEST_F(Alliances, SendsOnlyChangedSettingsAndTellsWhyTheyWereRefused) {
  Join();
  msg::SCLeagueChangeSetting refusal;
  refusal.setErrorCode(4);
  player.Server().Script<msg::CSLeagueChangeSetting>(refusal);
  Model().CSLeagueChangeSetting({.name = "Ravens", .needRequest = true}, "", false);
  player.Settle();

  const auto sent = player.Server().Requests<msg::CSLeagueChangeSetting>().at(0);
  EXPECT_EQ(sent.ShortDebugString(), "leagueId: 42 needRequest: true");
  EXPECT_TRUE(player.SeesText("Your rank does not allow that."));
  EXPECT_EQ(Model().MyAllianceInfo().Type, AllianceType::Open);
}

TEST_F(Alliances, OnlyThoseWhoCannotFightAreKeptOutOfTheWar) {
  struct Case {
    bool war_open;
    int64_t war_score;
    int members;
    int64_t enemy;
    const char* told;  // Empty when the player may go on.
  };
  // The sample tables ask for level 8 and a war score of 1000; the player is past level 8.
  const Case cases[] = {
      {true, 1000, 30, 0, ""},
      {true, 999, 30, 0, "1,000"},
      {true, 1000, 31, 0, "too many"},
      {false, 0, 31, 5, ""},
      {false, 5000, 10, 0, "take part in wars"},
  };
  Join();
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.war_open << " " << each.war_score << " " << each.members
                                    << " " << each.enemy);
    Update([&](auto& update) {
      msg::DLeagueInfo& info = *update.mutable_leagueinfo();
      info.setLeagueId(42);
      info.setWarOpen(each.war_open);
      info.setWarScore(each.war_score);
      info.setMemberAmount(each.members);
    });
    Model().AllianceWarInfo().EnemyWarButtleInfo.AllianceId = each.enemy;
    const bool kept_out = Model().ShowAllianceWarTwiceNotarize();
    player.Settle();
    EXPECT_EQ(kept_out, *each.told != 0);
    EXPECT_EQ(player.IsOpen(WindowType::Window_AllianceTwiceNotarize), *each.told != 0);
    if (*each.told != 0) {
      EXPECT_THAT(player.TextOf("Image/Text_Info"), testing::HasSubstr(each.told));
      player.Click("GameButton_OK");
    }
  }
}

}  // namespace

namespace {

// The sample alliance's stand-in leader has been away since before it began; a member may take
// the lead once they have belonged long enough, and only from the leader there is.
TEST_F(Alliances, AMemberOfLongStandingRecallsTheLeaderLongAway) {
  int64_t league = 0;
  player.Give([&](sandbox::Player& account) {
    league = sandbox::FoundSampleAlliance(account, static_cast<int>(Member));
  });
  const int64_t leader = Model().MyAllianceLeaderInfo().Id;
  const auto recall = [&](int64_t whom) {
    Model().CSLeagueDismiss(league, whom);
    return player.WaitFor<msg::SCLeagueDismiss>();
  };
  EXPECT_EQ(recall(leader).getErrorCode(), 5) << "not a member long enough";
  player.Settle();
  EXPECT_TRUE(player.SeesText("You can recall the leader only after 7 days in the alliance."));

  player.Server().MoveClock(std::chrono::days(8));
  EXPECT_EQ(recall(PlayerModel::Instance().ID()).getErrorCode(), 7) << "not the leader";
  const msg::SCLeagueDismiss done = recall(leader);
  EXPECT_TRUE(done.getResult());
  player.Settle();
  EXPECT_EQ(Model().MyAllianceLeaderInfo().Id, PlayerModel::Instance().ID());
  EXPECT_EQ(recall(leader).getErrorCode(), 7) << "the leader has changed";
}

// The server counts as the founding form does: umlauts and ß are one each, "龙" two; and it takes
// what the form lets through, one unit over the limit when the last character is worth two.
TEST_F(Alliances, TheServerCountsAsTheFormDoes) {
  const auto repeat = [](std::string_view letter, int times) {
    std::string text;
    for (int each = 0; each < times; ++each) text += letter;
    return text;
  };
  const auto found = [&](const char* name, const std::string& desc) {
    Model().CSCreateLeague({.name = name, .desc = desc, .bannerBackgroud = 105, .banner = 215}, {});
    return player.WaitFor<msg::SCCreateLeague>().getErrorCode();
  };
  EXPECT_EQ(found("Die Grünen Mühlbächer龙", ""), 3);  // 23
  EXPECT_EQ(found("Twenty-two characters.", ""), 3);
  EXPECT_EQ(found("Öl", ""), 3);  // under the least of 3
  EXPECT_EQ(found("Mühlenbund", repeat("ü", 202)), 4);
  EXPECT_EQ(found("Mühlenbund", repeat("龙", 101)), 4);
  ASSERT_EQ(found("Die Grünen Mühlbäch龙", repeat("ß", 199) + "龙"), 0);  // 21 and 201
  player.Settle();

  const auto post = [&](const std::string& notice) {
    return ChangeNameAndNotice(Model().MyAllianceInfo().Name, notice);
  };
  EXPECT_EQ(post(repeat("ä", 202)), 8);
  EXPECT_EQ(post(repeat("?", 101)), 8);
  EXPECT_EQ(post(repeat("ä", 199) + "?"), 0);
}

// The sample alliances go by their names in the language the world speaks; a player's alliance
// takes none of them, in no language and no capitals, so that its name is never retold.
TEST_F(Alliances, APlayersAllianceTakesNoSampleAlliancesNameInAnyLanguage) {
  const auto found = [&](const char* name) {
    Model().CSCreateLeague({.name = name, .bannerBackgroud = 105, .banner = 215}, {});
    return player.WaitFor<msg::SCCreateLeague>().getErrorCode();
  };
  for (const char* name : {"Silver Ravens", "Silberraben", "ashen crows", "AschenKrähen"})
    EXPECT_EQ(found(name), 5) << name;
  ASSERT_EQ(found("Owls"), 0);
  player.Settle();

  EXPECT_EQ(ChangeNameAndNotice("Stahltal", Model().MyAllianceInfo().LeagueNotice), 7);
}

}  // namespace
