/*
 * Drives the sandbox's game and chat servers through the client's own network code and checks the
 * replies. A test logs in, sends a request, runs a frame so that both ends can act, and reads what
 * the client recorded as received or sent. To see or change what the server holds, it passes a
 * function to the server's Edit, which bypasses the network. Tests of the stored accounts build
 * the server anew on a database in a temporary folder, and must let go of the old server before
 * the file is opened again.
 */
#include <algorithm>

#include "config/tables/conf_human.h"
#include "engine/storage/files.h"
#include "protocol/chat.pb.h"
#include "protocol/common.pb.h"
#include "protocol/msg_def.h"
#include "protocol/player.pb.h"
#include "sandbox/server/database.h"
#include "tests/net/net_fixture.h"
#include "tests/sandbox/raw_client.h"
#include "tests/support/temp_dir.h"

namespace sandbox {
namespace {

using testing::ElementsAre;

class GameServers : public NetFixture {
 protected:
  // Gives 1 for an accepted login and a negative code for a refused one. The client is restarted
  // first, so that each attempt begins without the session of the one before. If no result
  // arrived, at(0) throws and the test fails there.
  int LoginCode(const std::string& account, const std::string& password) {
    RestartClient();
    LogIn(account, password);
    return Received<msg::SCLoginResult>().at(0).getResultCode();
  }
  // Holds only after a login that went through, since it reads the reply to the character login
  // that follows the account's.
  msg::DHuman LoggedIn() { return *Received<msg::SCCharacterLoginResult>().at(0).getHuman(); }

  template <class Reply>
  int ResultOf(const msg_base& request, void (*send)(const msg_base&, bool) = Net::Send) {
    // Without this, at(0) below could find an older reply of the same type and report its code for
    // this request.
    received.clear();
    send(request, false);
    Frame();
    return Received<Reply>().at(0).getResultCode();
  }
};

TEST_F(GameServers, KeepAccountsAcrossRestartsWithoutTheirPasswords) {
  const TempDir folder;
  const Options options{.database = folder.Path() / "accounts.db"};
  server.emplace(options);
  ASSERT_EQ(LoginCode("ada", "open sesame"), 1);
  EXPECT_TRUE(LoggedIn().getIsNewUser());
  server->Edit([](Player& player) {
    player.Human().setName("Ada");
    player.Number("visits") = 3;
  });
  // The first server still holds the file, so a second one on it must refuse to start.
  EXPECT_THROW(Sandbox second(options), std::runtime_error);

  // Closes the database, so that the file is complete when it is searched for the password and
  // free for the next server.
  server.reset();
  EXPECT_THAT(ReadFile(options.database), testing::Not(testing::HasSubstr("sesame")));
  server.emplace(options);
  EXPECT_LT(LoginCode("ada", "open barley"), 0);
  ASSERT_EQ(LoginCode("ada", "open sesame"), 1);
  EXPECT_EQ(LoggedIn().getName(), "Ada");
  EXPECT_FALSE(LoggedIn().getIsNewUser());
  server->Edit([](Player& player) { EXPECT_EQ(player.Number("visits"), 3); });
}

// The accounts hold password hashes. One kept before them is narrowed too.
TEST_F(GameServers, KeepTheirAccountsFromOtherUsers) {
  const TempDir folder;
  const Options options{.database = folder.Path() / "accounts.db"};
  // Masking with perms::all leaves the nine read, write and execute bits, so special bits cannot
  // upset the comparison.
  const auto mode = [](const std::filesystem::path& file) {
    return std::filesystem::status(file).permissions() & std::filesystem::perms::all;
  };
  constexpr auto kOwnerOnly =
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
  server.emplace(options);
  ASSERT_EQ(LoginCode("ada", "open sesame"), 1);
  server->Edit([](Player& player) { player.Number("visits") = 1; });
  // SQLite's write-ahead log holds changes that are not yet in the main file, so it needs the same
  // protection.
  for (const char* file : {"accounts.db", "accounts.db-wal"}) {
    EXPECT_EQ(mode(folder.Path() / file), kOwnerOnly) << file;
  }
  server.reset();
  // Widened while no server runs, so that only the next opening can narrow it again.
  std::filesystem::permissions(options.database, std::filesystem::perms::others_read,
                               std::filesystem::perm_options::add);
  server.emplace(options);
  EXPECT_EQ(mode(options.database), kOwnerOnly);
}

// Damage that reading the accounts would not meet, in the index of their names, would otherwise
// show only when the first change is saved, and then as no more than a change that cannot be.
TEST_F(GameServers, SayWhatToDoWithAccountsThatCannotBeOpenedAndLeaveThemBe) {
  const TempDir folder;
  const Options options{.database = folder.Path() / "accounts.db"};
  server.emplace(options);
  ASSERT_TRUE(LogIn());
  server.reset();
  constexpr size_t kPage = 4096;
  constexpr size_t kIndexPage = 2;  // The third, after the header's and the table's.
  std::string index_damaged = ReadFile(options.database);
  // The page to damage spans bytes 8192 to 12287, so the file must be longer than 12288 bytes for
  // the fill to stay inside it.
  ASSERT_GT(index_damaged.size(), (kIndexPage + 1) * kPage);
  std::fill_n(index_damaged.begin() + kIndexPage * kPage, kPage, 'x');

  // The first content lacks even SQLite's header. The second keeps its first two pages whole, so
  // only a check that goes into the index can find the damage.
  for (const auto& [damaged, reason] :
       {std::pair(std::string(8192, 'x'), "not a database"), {index_damaged, "malformed"}}) {
    SCOPED_TRACE(reason);
    WriteFileAtomically(options.database, damaged);
    try {
      const Sandbox refused(options);
      // Reached only if the constructor did not throw.
      ADD_FAILURE() << "opened";
    } catch (const DatabaseError& error) {
      EXPECT_EQ(error.trouble, FileTrouble::kDamaged);
      EXPECT_THAT(error.what(), testing::HasSubstr(reason));
      EXPECT_THAT(error.what(),
                  testing::HasSubstr("bring it back from a backup, or move it aside"));
    }
    EXPECT_EQ(ReadFile(options.database), damaged);
  }
}

TEST_F(GameServers, CheckEveryToken) {
  // A token is good only for the account that it was issued to.
  EXPECT_LT(LoginCode("bob", server->Tokens().Issue("eve")), 0);
  EXPECT_EQ(LoginCode("bob", server->Tokens().Issue("bob")), 1);
  EXPECT_LT(LoginCode("bob", ""), 0) << "an account of the lobby has no password";
  ASSERT_EQ(LoginCode("ada", "open sesame"), 1);
  const std::string session_id = Received<msg::SCSessionId>().at(0).getSessionId();

  msg::CSCharacterLogin character;
  character.setToken("guess");
  EXPECT_LT(ResultOf<msg::SCCharacterLoginResult>(character), 0);

  msg::CSPelChatLogin chat;
  // The id is the right one, so only the token can be the reason for the refusal.
  chat.setHumanId(player_id);
  chat.setToken("guess");
  EXPECT_LT(ResultOf<msg::SCPelChatLoginResult>(chat, NewChatNet::Send), 0);

  // Stands in for the client's own handler, so that the refusals below set off nothing further in
  // the client.
  IMessageHandler::Replace(MsgDef::SCAccountReconnectResult,
                           {Owner::Forever(), [] { return true; }});
  // Neither a real session id offered as its own token nor the login token used for both fields
  // may resume a session.
  for (const auto& [id, token] : {std::pair(session_id, session_id), {login_token, login_token}}) {
    msg::CSAccountReconnect resume;
    resume.setOldSessionId(id);
    resume.setToken(token);
    EXPECT_LT(ResultOf<msg::SCAccountReconnectResult>(resume), 0);
  }
}

TEST_F(GameServers, TurnAwayBannedAndDeletedAccounts) {
  ASSERT_TRUE(LogIn("ada", ""));
  // The time is in milliseconds: the ban ends one minute from now, and moving the clock by two
  // minutes passes it.
  server->Edit([](Player& player) { player.Number(Player::kBannedUntil) = player.Now() + 60'000; });
  EXPECT_EQ(LoginCode("ada", ""), -13);
  server->MoveClock(std::chrono::minutes(2));
  EXPECT_EQ(LoginCode("ada", ""), 1);
  Net::Send(msg::CSDeleteAccount(), true);
  Frame();
  EXPECT_EQ(LoginCode("ada", ""), -15);
}

TEST_F(GameServers, RunARuleWhollyOrNotAtAll) {
  ASSERT_TRUE(LogIn());
  server->Edit([](Player& player) { player.Human().setDiamond(150); });
  // The name is changed and a message sent before the charge on purpose: when the charge is
  // refused, both must be undone.
  server->GetRules().On<msg::CSChangeName>([](Player& player, const msg::CSChangeName& request) {
    player.Human().setName(request.getName());
    player.Send(msg::SCKickPlayer());
    if (request.getName() == "Cy") player.IfRefused(msg::SCChangeName());
    // Two entries of one kind must be added up. From 150 gems the first rename takes 100 and
    // leaves 50, which would cover either entry alone but not both, so the later renames are
    // refused.
    player.Charge({Goods::Gems(50), Goods::Gems(50)});
    return msg::SCChangeName();
  });
  const auto rename = [&](const char* name) {
    // Lets messages still under way from earlier steps arrive before the list is cleared.
    Frame();
    received.clear();
    msg::CSChangeName request;
    request.setName(name);
    Net::Send(request, true);
    Frame();
    return ReceivedIds();
  };

  // The new name goes out ahead of the message sent after it, and the gems follow in an update of
  // their own that holds nothing but the changed field.
  EXPECT_THAT(rename("Al"), ElementsAre(MsgDef::SCHumanUpdate, MsgDef::SCKickPlayer,
                                        MsgDef::SCHumanUpdate, MsgDef::SCChangeName));
  EXPECT_EQ(Received<msg::SCHumanUpdate>().back().getHuman()->ShortDebugString(), "diamond: 50");
  // A refused rule yields one general message, or the reply given to IfRefused if there was one,
  // and never the kick sent before the charge.
  EXPECT_THAT(rename("Bo"), ElementsAre(MsgDef::SCMsgFill));
  EXPECT_THAT(rename("Cy"), ElementsAre(MsgDef::SCChangeName));
  server->Edit([](Player& player) {
    EXPECT_EQ(player.Human().getName(), "Al");
    EXPECT_EQ(player.Count(Kind::kResource, kGems), 50);
    // A negative price does not count as affordable, though 50 is more than -1.
    EXPECT_FALSE(player.Has({Goods::Gems(-1)}));
  });
}

TEST_F(GameServers, RaiseTheLevelWithExperienceAndShowWhatWasGranted) {
  ASSERT_TRUE(LogIn());
  server->Edit([](Player& player) {
    player.Human().setLevel(1);
    // Enough to pass levels 1 and 2 with 7 to spare, so one grant must raise the level twice.
    const int exp = ConfHuman::Get(1)->exp + ConfHuman::Get(2)->exp + 7;
    const msg::DDropInfo drop =
        player.Grant({Goods::Exp(exp), Goods::Item(101, 2), Goods::Item(101, 3), Goods::Food(9)});
    EXPECT_EQ(player.Human().getLevel(), 3);
    EXPECT_EQ(player.Human().getExp(), 7);
    EXPECT_EQ(drop.getFood(), 9);
    // The two grants of item 101 are shown as one entry of 2 + 3 = 5, and food has a field of its
    // own.
    ASSERT_EQ(drop.getBonus().size(), 1);
    EXPECT_EQ(drop.getBonus().at(0).getAmount(), 5);
  });
}

TEST_F(GameServers, TickOncePerSecond) {
  ASSERT_TRUE(LogIn());
  int ticks = 0;
  server->GetRules().OnTick([&](Player&) { ++ticks; });
  Play(3);
  // The three seconds may begin and end anywhere between two ticks, hence the margin of one.
  EXPECT_NEAR(ticks, 3, 1);
}

// Connections that never log in are closed by the deadline; a session's, the one that it resumes
// on, and one whose login was refused are not.
TEST_F(GameServers, CloseOnlyTheConnectionsThatHaveNotLoggedInByTheDeadline) {
  ASSERT_TRUE(LogIn());
  auto now = std::chrono::steady_clock::now();
  for (FrameServer* each : {&server->Game(), &server->Chat()}) {
    each->SetClock([&] { return now; });
  }
  const RawClient game(server->Game().Port());
  const RawClient chat(server->Chat().Port());
  // The servers must take the connections in before the clock moves, or their deadlines would
  // count from the later time.
  Frame();
  now += FrameServer::kLoginDeadline;
  Frame();
  EXPECT_TRUE(game.HasEnded());
  EXPECT_TRUE(chat.HasEnded());

  // Drops the client's connection, which makes it resume its session on a new one.
  server->Game().Cut();
  Play(2);
  ASSERT_EQ(Received<msg::SCAccountReconnectResult>().at(0).getResultCode(), 1);
  now += std::chrono::hours(1);
  Play(2);
  // Counts of one show that nothing was closed and connected again during the hour.
  EXPECT_EQ(Sent<msg::CSAccountReconnect>(), 1);
  EXPECT_EQ(Sent<msg::CSPelChatLogin>(), 1);
  EXPECT_EQ(Sent<msg::CSLogin>(), 1);
  EXPECT_FALSE(network_tip);

  // A refused login is not closed, and so not tried again behind the player's back.
  ASSERT_LT(LoginCode("ada", "open barley"), 0);
  now += std::chrono::hours(1);
  Play(10);
  // The first login and the refused one.
  EXPECT_EQ(Sent<msg::CSLogin>(), 2);
}

}  // namespace
}  // namespace sandbox
