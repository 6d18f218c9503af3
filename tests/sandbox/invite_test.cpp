// The web server's invite reports: the invitee is the player whose client reports the code, as
// the platform proves them, never one that the report names.
#include <fmt/format.h>
#include <httplib.h>

#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "protocol/player.pb.h"
#include "protocol/social.pb.h"
#include "sandbox/server/player.h"
#include "sandbox/server/world.h"
#include "social/model/invite_model.h"
#include "tests/support/played_game.h"

namespace {

// Sets a second player beside the one being played, to act as the inviter. The invite code is that
// player's id in upper-case hexadecimal, so an id of 255 would give "FF".
class InviteReports : public PlayedGame {
 protected:
  void SetUp() override {
    PlayedGame::SetUp();
    sandbox::World& world = player.Server().GetWorld();
    world.Transact([&] {
      sandbox::Player& made = world.AddPlayer();
      made.Human().setName("Brenna");
      inviter = made.Id();
    });
    code = fmt::format("{:X}", inviter);
  }

  // Sends a report past the client, as anyone could, and lets the game settle so that its effects
  // can be checked. Gives -1 if no reply came.
  int Post(const std::string& body) {
    httplib::Client web(player.Server().Http().Origin());
    const auto reply = web.Post("/invite", body, "application/json");
    player.Settle();
    return reply ? reply->status : -1;
  }

  // Copies the state out within a transaction. The id must be that of an existing player, as the
  // result of Find is used unchecked.
  msg::SCInviteInfoMsg InvitesOf(int64_t id) {
    msg::SCInviteInfoMsg invites;
    sandbox::World& world = player.Server().GetWorld();
    world.Transact([&] { invites = world.Find(id)->State<msg::SCInviteInfoMsg>("invites"); });
    return invites;
  }

  int64_t inviter = 0;
  std::string code;
};

TEST_F(InviteReports, OneThatDoesNotProveItsInviteeIsRefusedAndBindsNobody) {
  const PlayerModel& me = PlayerModel::Instance();
  // In turn: the player's game id, their platform id without a token, and their platform id with a
  // wrong one.
  const std::string forged[] = {
      fmt::format(R"({{"invitee": {}, "code": "{}"}})", me.ID(), code),
      fmt::format(R"({{"userId": "{}", "code": "{}"}})", me.SdkId(), code),
      fmt::format(R"({{"userId": "{}", "token": "guessed", "code": "{}"}})", me.SdkId(), code),
  };
  for (const std::string& body : forged) {
    SCOPED_TRACE(body);
    EXPECT_EQ(Post(body), 401);
  }
  // Checked on both players and in the client, since a binding would show in all three.
  EXPECT_EQ(InvitesOf(me.ID()).getIntroducer(), 0);
  EXPECT_EQ(InvitesOf(inviter).getInviteNum(), 0);
  EXPECT_FALSE(InviteModel::Instance().HasIntroducer());
}

TEST_F(InviteReports, ThePlayersOwnReportBindsThemOnceAndCountsOnce) {
  // Takes the client's own path, which adds the proof that the forged reports lack.
  SDKManager::Instance().CheckInviteInfo(code);
  player.WaitUntil([] { return InviteModel::Instance().HasIntroducer(); }, "the inviter");
  EXPECT_EQ(InviteModel::Instance().introducerName, "Brenna");
  EXPECT_EQ(InvitesOf(inviter).getInviteNum(), 1);

  // The same report once more, as its bytes went, takes no second count.
  const auto sent = player.Server().Http().Calls("/invite");
  ASSERT_EQ(sent.size(), 1);
  // A repeated report is accepted with 200, yet the count stays at 1.
  EXPECT_EQ(Post(sent.front().body), 200);
  EXPECT_EQ(InvitesOf(PlayerModel::Instance().ID()).getIntroducer(), inviter);
  EXPECT_EQ(InvitesOf(inviter).getInviteNum(), 1);
}

}  // namespace
