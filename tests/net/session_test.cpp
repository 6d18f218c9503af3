/*
 * Plays logins, cuts, stalls and refusals against the sandbox and checks what the player is shown
 * and what the server was asked. Many tests log in, script or suspend the server, cut the
 * connection and play game time up to a limit and then past it. A bare Script<Request>() leaves
 * the next such request unanswered, and repeated calls add up. Sent() counts requests at the
 * server and Received() messages at the client; LogIn() empties that list but a reconnect does
 * not, so a second SCInitFinish marks a fresh login.
 */
#include "core/language_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/system/app_folders.h"
#include "net/frame.h"
#include "protocol/battle_result.pb.h"
#include "protocol/chat.pb.h"
#include "protocol/msg_def.h"
#include "protocol/player.pb.h"
#include "tests/net/net_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Sessions = NetFixture;

TEST_F(Sessions, LogInInTheOrderThatResumingNeedsAndKeepSecretsToThemselves) {
  std::string written;
  // Gathers the log and, further down, the files of the data folder into one string that can be
  // searched for secrets.
  const LogSink sink([&](LogLevel, std::string_view line) { written += line; });
  SetLogThreshold(LogLevel::Debug);
  ASSERT_TRUE(LogIn("ada", "open sesame"));
  std::vector<int> ids = ReceivedIds();
  // Pings have no fixed place in the order. The resize keeps the first four ids and pads with
  // zeros if fewer came, which then fails the match.
  std::erase(ids, MsgDef::SCPing);
  ids.resize(4);
  EXPECT_THAT(ids, ElementsAre(MsgDef::SCHandshake, MsgDef::SCLoginResult, MsgDef::SCSessionId,
                               MsgDef::SCCharacterLoginResult));
  EXPECT_EQ(Received<msg::SCPelChatLoginResult>().at(0).getResultCode(), 1);

  server->Game().Cut();
  Play(2);
  for (const auto& file : std::filesystem::directory_iterator(Service<AppFolders>().Data())) {
    if (file.is_regular_file()) written += ReadFile(file);
  }
  // These finds show that log and files were really gathered; the Not checks below would also pass
  // on an empty string.
  EXPECT_THAT(written, HasSubstr("\"ada\""));
  EXPECT_THAT(written, HasSubstr("[OnSCSessionId]   id===***"));
  EXPECT_THAT(written, HasSubstr("OnReconnect  oldSessionId = ***"));
  EXPECT_THAT(written, Not(HasSubstr("sesame")));
  EXPECT_THAT(written, Not(HasSubstr(login_token)));
  EXPECT_THAT(written, Not(HasSubstr(Received<msg::SCSessionId>().at(0).getSessionId())));
}

TEST_F(Sessions, TheBackupHostIsRememberedWithItsOwnPort) {
  lobby_token = server->Tokens().Issue("device-7");
  // Two pairs of host and port, of which only the second leads to the sandbox. A reconnect that
  // paired localhost with port 1 would get no answer, and at(0) below would throw.
  Session().SetSdkLoginData("", 1, "localhost", server->Game().Port());
  // The frames that follow have no length, so resolving and connecting may take real time without
  // using up game time. The dialog ends the loop if the connection fails.
  Session().ConnectServer();
  while (!NetManager::Instance().IsConnected() && !dialog) Frame(0);
  Play(1);
  server->Game().Cut();
  Play(2);
  EXPECT_EQ(Received<msg::SCAccountReconnectResult>().at(0).getResultCode(), 1);
}

TEST_F(Sessions, AHostThatDoesNotResolveShowsTheDialog) {
  ExpectError("asyn DNS resolve fail!");
  Session().SetSdkLoginData("", 1, "", 2);
  EXPECT_FALSE(Connect());
  EXPECT_TRUE(dialog);
}

TEST_F(Sessions, ResumeAfterACutAndGetEachMissedPushOnce) {
  ASSERT_TRUE(LogIn());
  const auto give_food = [this](int64_t amount) {
    server->Edit([&](sandbox::Player& player) { player.Human().setFood(amount); });
  };
  // 1 is pushed over the live connection, 2 while it is cut and 3 after the resume. A lost push
  // would shorten the list, a repeated one lengthen it.
  give_food(1);
  Frame();
  server->Game().Cut();
  give_food(2);
  Play(2);
  give_food(3);
  Frame();

  std::vector<int64_t> food;
  for (const auto& update : Received<msg::SCHumanUpdate>()) {
    if (update.getHuman()->foodSpecified()) food.push_back(update.getHuman()->getFood());
  }
  EXPECT_THAT(food, ElementsAre(1, 2, 3));
  // A single login in all: the session was resumed, not opened afresh.
  EXPECT_EQ(Sent<msg::CSLogin>(), 1);
  EXPECT_EQ(session_resets, 0);
  EXPECT_FALSE(network_tip);
}

// The numbering goes on where the forgotten frames left it, so a client that saw them all resumes.
TEST_F(Sessions, ResumeAfterTheServerForgotWhatItHadSent) {
  ASSERT_TRUE(LogIn());
  server->Edit([&](sandbox::Player& player) { player.Human().setFood(1); });
  Frame();
  // The frame before this lets the client receive the first push; once forgotten, it could not be
  // sent again.
  server->ForgetSentFrames();
  server->Game().Cut();
  server->Edit([&](sandbox::Player& player) { player.Human().setFood(2); });
  Play(2);

  std::vector<int64_t> food;
  for (const auto& update : Received<msg::SCHumanUpdate>()) {
    if (update.getHuman()->foodSpecified()) food.push_back(update.getHuman()->getFood());
  }
  EXPECT_THAT(food, ElementsAre(1, 2));
  EXPECT_EQ(Received<msg::SCAccountReconnectResult>().at(0).getResultCode(), 1);
  EXPECT_EQ(Sent<msg::CSLogin>(), 1);
}

TEST_F(Sessions, GiveUpAfterThreeTriesAndLogInAgainFromTheDialog) {
  ASSERT_TRUE(LogIn());
  server->Game().Suspend();
  // 16 s still lie within the tries and 18 s past the last of them.
  Play(16);
  EXPECT_TRUE(network_tip);
  EXPECT_FALSE(dialog);
  Play(2);
  ASSERT_TRUE(dialog);
  EXPECT_THAT(open, ElementsAre(Window::kLogin));
  EXPECT_EQ(session_resets, 1);
  EXPECT_FALSE(NewChatNetManager::Instance().IsConnected());

  server->Game().Resume();
  // Calls a copy, because the hide_dialog hook resets dialog, which would destroy the function
  // while it runs.
  Action(dialog->on_click)();
  Play(1);
  EXPECT_EQ(Received<msg::SCInitFinish>().size(), 2);
  EXPECT_EQ(Sent<msg::CSAccountReconnect>(), 0);
}

// Each connection dies before the resume is answered, as behind a proxy whose server is gone:
// the loop still gives up after its three attempts.
TEST_F(Sessions, ConnectionsThatDieBeforeTheResumeIsAnsweredAreCountedAsTries) {
  ASSERT_TRUE(LogIn());
  // Far more than three, so a loop that did not give up would run into the 60 s limit and not into
  // an answer.
  for (int i = 0; i < 100; ++i) server->Script<msg::CSAccountReconnect>();
  server->Game().Cut();
  // cut holds the number of resumes seen at the last cut, so one request leads to one cut. end is
  // an int and drops the fraction of a second.
  for (int cut = 0, end = Clock::RealTime() + 60; Clock::RealTime() < end && !dialog;) {
    Frame();
    if (Sent<msg::CSAccountReconnect>() > cut) {
      cut = Sent<msg::CSAccountReconnect>();
      server->Game().Cut();
    }
  }
  EXPECT_TRUE(dialog);
  EXPECT_EQ(Sent<msg::CSAccountReconnect>(), 3);
}

class Stalls : public NetFixture {
 protected:
  // The server stops answering, pings and all, as behind a link that holds every byte.
  void AnswerNothing() {
    server->Script<msg::CSChangeName>();
    // Any message that arrives ends a wait, so the pings must go unanswered as well.
    for (int i = 0; i < 3; ++i) server->Script<msg::CSPing>();
  }
  static void Rename(bool wait) {
    msg::CSChangeName request;
    request.setName("Aldric");
    Net::Send(request, wait);
  }
  // Initialised after the NetFixture base, so the text is looked up once StartClient() is through.
  const std::string unanswered = Tr("network_request_unanswered");
};

TEST_F(Stalls, ARequestThatTimesOutSaysItWasNotAnswered) {
  ASSERT_TRUE(LogIn());
  AnswerNothing();
  Rename(true);
  // The limit lies between the two checks: at 9 s the wait still shows, at 11 s it has ended.
  Play(9);
  EXPECT_TRUE(wait_tip);
  EXPECT_THAT(toasts, ElementsAre());
  Play(2);
  EXPECT_FALSE(wait_tip);
  EXPECT_THAT(toasts, ElementsAre(unanswered));
  EXPECT_FALSE(dialog);
}

// What the player never waited for times out without a word, as does one already told that it
// could not be sent.
TEST_F(Stalls, ARequestThatShowedNoIndicatorOrCouldNotBeSentTimesOutWithoutAWord) {
  ASSERT_TRUE(LogIn());
  AnswerNothing();
  Rename(false);
  Play(11);
  EXPECT_THAT(toasts, ElementsAre());

  // A suspended server still leaves room to send for a while. Only when CanSend() turns false is
  // the next request refused at once, with the one toast expected below.
  server->Game().Suspend();
  while (NetManager::Instance().TcpClient().CanSend()) Frame();
  Rename(true);
  Play(11);
  EXPECT_THAT(toasts, ElementsAre(Tr("network_request_not_sent")));
}

TEST_F(Stalls, ARequestCutOffWithItsConnectionSaysSoOnce) {
  ASSERT_TRUE(LogIn());
  server->Script<msg::CSChangeName>();
  Rename(true);
  Frame();
  server->Game().Cut();
  Play(2);
  EXPECT_EQ(Received<msg::SCAccountReconnectResult>().at(0).getResultCode(), 1);
  EXPECT_FALSE(wait_tip);
  // With the 2 s before, this passes the request's own limit, which must not add a second toast.
  Play(10);
  EXPECT_THAT(toasts, ElementsAre(unanswered));
  EXPECT_EQ(Sent<msg::CSChangeName>(), 1);
}

TEST_F(Stalls, TheNetworkTipStaysUntilTheResumeIsAnswered) {
  ASSERT_TRUE(LogIn());
  server->Script<msg::CSAccountReconnect>();
  server->Game().Cut();
  while (Sent<msg::CSAccountReconnect>() == 0) Frame();
  // 5 s are within the wait for the answer; the 6 s after them go past it.
  Play(5);
  EXPECT_TRUE(network_tip);
  // One that never comes lets go of the player in the end.
  Play(6);
  EXPECT_FALSE(network_tip);

  // The one scripted silence is used up, so this resume is answered.
  server->Game().Cut();
  Play(2);
  EXPECT_EQ(Received<msg::SCAccountReconnectResult>().at(0).getResultCode(), 1);
  EXPECT_FALSE(network_tip);
}

class JustStarted : public NetFixture {
 protected:
  // Leaves out the 60 s advance, so the clock still stands near zero when the client starts.
  JustStarted() : NetFixture(false) {}
};

TEST_F(JustStarted, TheFirstReconnectWaitsUntilEightSecondsAfterStartUp) {
  ASSERT_TRUE(LogIn());
  server->Game().Cut();
  Play(2);
  EXPECT_TRUE(network_tip);
  EXPECT_EQ(Sent<msg::CSAccountReconnect>(), 0);
  // Login and cut have used about 3 s, so about 5 remain. Taking them from the clock ends the wait
  // at the limit itself, however many frames ran before.
  Play(8 - Clock::RealTime());
  EXPECT_EQ(Sent<msg::CSAccountReconnect>(), 0);
  Play(1);
  EXPECT_EQ(Sent<msg::CSAccountReconnect>(), 1);
  EXPECT_FALSE(network_tip);
}

TEST_F(Sessions, NeverGiveUpDuringABattle) {
  ASSERT_TRUE(LogIn());
  in_battle = true;
  server->Game().Suspend();
  // More than twice the 18 s after which the same outage ends in the dialog outside a battle.
  Play(45);
  server->Game().Resume();
  Play(9);
  EXPECT_FALSE(dialog);
  EXPECT_EQ(Received<msg::SCAccountReconnectResult>().at(0).getResultCode(), 1);
}

class UnansweredResumes : public NetFixture {
 protected:
  // After a cut, the resume goes unanswered, and so does the repeat that its wait sends.
  void CutAndAnswerNoResume() {
    // Three silences are needed in all: for the resume after the cut, the one sent by hand below
    // and the repeat of that one. The first pair is set before the cut, so that no resume can slip
    // through answered.
    for (int i = 0; i < 2; ++i) server->Script<msg::CSAccountReconnect>();
    server->Game().Cut();
    while (Sent<msg::CSAccountReconnect>() == 0) Frame();
    // The handshake's answer has ended the first wait, as any message would.
    NewChatNetManager::Instance().Dispose();
    server->Script<msg::CSAccountReconnect>();
    // An answered ping would end the wait for the resume, so enough of them are silenced for the
    // 22 s played below.
    for (int i = 0; i < 5; ++i) server->Script<msg::CSPing>();
    Session().ReSendAccountReconnect();
    // The first wait runs out here and sends the repeat, which makes three requests; the second 11
    // s let the repeat's wait run out too.
    Play(11);
    EXPECT_EQ(Sent<msg::CSAccountReconnect>(), 3);
    EXPECT_FALSE(dialog);
    Play(11);
  }
};

TEST_F(UnansweredResumes, AreSentOnceMoreAndThenGivenUp) {
  ASSERT_TRUE(LogIn());
  CutAndAnswerNoResume();
  EXPECT_TRUE(dialog);
}

// One small won battle, shared by the tests that need a result to send.
msg::CSBattleResult BattleResult() {
  msg::DBattleResult result;
  result.setBattleType(1);
  result.setToken("t");
  result.setIsComplete(true);
  result.setIsWin(true);
  result.setUseTime(1);
  msg::CSBattleResult request;
  request.setResult(result);
  return request;
}

// Once a battle has sent its result, it has nothing left to lose by giving up.
TEST_F(UnansweredResumes, AreGivenUpAsOutsideABattleOnceTheBattleHasSentItsResult) {
  ASSERT_TRUE(LogIn());
  in_battle = true;
  // The result stays unanswered and in_battle stays true, so the dialog at the end can only be due
  // to the result having been sent.
  server->Script<msg::CSBattleResult>();
  Net::Send(BattleResult(), true);
  Frame();
  CutAndAnswerNoResume();
  EXPECT_TRUE(dialog);
  EXPECT_EQ(Sent<msg::CSBattleResult>(), 1);
}

// The answer came before the cut: the resumed session has nothing to send again.
TEST_F(Sessions, AnAnsweredResultIsNotSentAgainAfterAResume) {
  ASSERT_TRUE(LogIn());
  // Scripted with a reply, unlike the bare form, so the request counts as answered before the cut.
  server->Script<msg::CSBattleResult>(msg::SCBattleResult());
  Net::Send(BattleResult(), true);
  Play(1);
  server->Game().Cut();
  Play(2);
  EXPECT_EQ(Received<msg::SCAccountReconnectResult>().at(0).getResultCode(), 1);
  EXPECT_EQ(Sent<msg::CSBattleResult>(), 1);
}

TEST_F(Sessions, ARefusedResumeRestartsTheWholeFlowFromTheDialog) {
  ASSERT_TRUE(LogIn());
  // The server no longer knows the session, so it refuses the resume, and Handler turns that into
  // the dialog.
  server->ForgetSessions();
  server->Game().Cut();
  Play(2);
  // value() throws when there is no dialog, so a missing one fails the test here.
  Action(dialog.value().on_click)();
  EXPECT_THAT(open, ElementsAre(Window::kStart));
  EXPECT_EQ(restarts, 1);

  Session().ReLoginAllFlow();
  Play(1);
  EXPECT_EQ(Received<msg::SCInitFinish>().size(), 2);
}

TEST_F(Sessions, ARestartInTheMiddleOfAReconnectStillLogsIn) {
  ASSERT_TRUE(LogIn());
  // No frame runs between these three calls, so the restart meets a reconnect that is still under
  // way.
  Net::ReConnect();
  Session().KickPlayer();
  Session().ReLoginAllFlow();
  Play(1);
  EXPECT_EQ(Received<msg::SCInitFinish>().size(), 2);
}

TEST_F(Sessions, TheThirdFailedConnectGoesBackToTheStartWindow) {
  server->Game().Suspend();
  for (int attempt = 1; attempt <= 3; ++attempt) {
    EXPECT_FALSE(LogIn());
    // The first two failures show the dialog; the third takes it down and opens the start window
    // instead.
    EXPECT_EQ(dialog.has_value(), attempt < 3);
  }
  EXPECT_THAT(open, ElementsAre(Window::kStart));
  EXPECT_EQ(restarts, 1);
}

TEST_F(Sessions, AnUnansweredHandshakeOnTheLoginWindowShowsTheDialog) {
  server->Script<msg::CSHandshake>();
  // The login gets a reply that leads nowhere, so it neither completes nor stays unanswered.
  server->Script<msg::CSLogin>(msg::SCMsgFill());
  EXPECT_FALSE(LogIn());
  // LogIn() has played 1 s, so the checks fall at 9 s and 11 s, on either side of the limit.
  Play(8);
  EXPECT_FALSE(dialog);
  Play(2);
  EXPECT_TRUE(dialog);
}

// As from a server that speaks a newer protocol than the client, or a relay that spoils a reply.
TEST_F(Sessions, ALoginEndedByWhatCannotBeReadIsTriedLessOftenAndThenLeftToThePlayer) {
  ExpectError("cannot read");
  // The frame itself is well formed, 12 + 16 bytes, and passes the decoder. Its body cannot be
  // parsed: each 0xFF byte says that the number goes on, and none ends it.
  const std::string spoiled = EncodeFrame(MsgDef::SCHumanUpdate, 2, std::string(16, '\xff'));
  bool spoiling = true;
  std::vector<double> logins;
  // Like Play(), but notes the time of a new login as soon as the server has it and spoils that
  // login while spoiling is set.
  const auto play = [&](double seconds) {
    for (const double end = Clock::RealTime() + seconds; Clock::RealTime() < end;) {
      Frame();
      if (std::cmp_greater(Sent<msg::CSLogin>(), logins.size())) {
        logins.push_back(Clock::RealTime());
        if (spoiling) server->Game().WriteRaw(spoiled);
      }
    }
  };
  // Not LogIn(), whose Play() would let the first login pass unnoticed and unspoiled.
  Session().SetAccountLoginData("ada", "open sesame", "127.0.0.1", server->Game().Port());
  Session().ConnectServer();
  play(60);

  ASSERT_EQ(logins.size(), 3U);
  // The pause grows from at least 2 s to at least 4 s, and no fourth login comes in the rest of
  // the minute.
  EXPECT_GE(logins[1] - logins[0], 2);
  EXPECT_GE(logins[2] - logins[1], 4);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->message, Tr("reconnect_message_unreadable"));
  // Each try is the player's, and one more spoiled login asks again.
  Action(dialog->on_click)();
  play(5);
  // The three automatic logins and the one from the click; a new failure goes straight back to the
  // dialog.
  EXPECT_EQ(logins.size(), 4U);
  ASSERT_TRUE(dialog);

  spoiling = false;
  Action(dialog->on_click)();
  play(2);
  EXPECT_EQ(logins.size(), 5U);
  EXPECT_FALSE(dialog);
  // Nothing has emptied received since the start, so none of the four spoiled logins got this far.
  EXPECT_EQ(Received<msg::SCInitFinish>().size(), 1U);
}

TEST_F(Sessions, ChatComesBackByItself) {
  ASSERT_TRUE(LogIn());
  server->Chat().Suspend();
  Play(5);
  server->Chat().Resume();
  Play(2);
  // One from the login and one from the return of the chat server, while the game connection shows
  // neither dialog nor tip.
  EXPECT_EQ(Received<msg::SCPelChatLoginResult>().size(), 2);
  EXPECT_FALSE(dialog || network_tip);
}

}  // namespace
