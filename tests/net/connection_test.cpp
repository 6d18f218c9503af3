/*
 * Drives the client's connections against a local sandbox server: framing, dispatch, pings, waits
 * for replies, lost networks and encryption. Most tests push or script a message, advance the game
 * with Frame or Play, and then look at the messages received, the closes counted, the wait
 * indicator or the dialog. Frame and Play move the game's time, while data is also read on another
 * thread, so a test that depends on that thread has to wait in real time.
 */
#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "engine/system/device.h"
#include "net/msg_handler.h"
#include "net/wait_manager.h"
#include "protocol/chat.pb.h"
#include "protocol/msg_def.h"
#include "protocol/player.pb.h"
#include "tests/net/net_fixture.h"

namespace {

using testing::ElementsAre;

// Together about two seconds of real time, after which the loop gives up and the checks fail.
constexpr int kLongestWait = 400;  // frames of 5 ms

// Starts each test logged in, with no messages recorded, and counts how often the connection is
// reported closed.
class Connection : public NetFixture {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running without a login.
    ASSERT_TRUE(LogIn());
    NetEvent::Instance().OnDisConnect.Add(scope, [this] { ++closes; });
    received.clear();
  }

  Scope scope;
  int closes = 0;
};

TEST_F(Connection, DispatchesWhatCameBeforeThePeerClosed) {
  server->Push(msg::SCKickPlayer());
  server->Game().Cut();
  // The message is dispatched well before the close is reported: nothing at 0.9 seconds, one close
  // by 2.9.
  Play(0.9);
  EXPECT_THAT(ReceivedIds(), ElementsAre(MsgDef::SCKickPlayer));
  EXPECT_EQ(closes, 0);
  Play(2);
  EXPECT_EQ(closes, 1);
}

TEST_F(Connection, ClosesOnABadFrameAfterTheGoodOnes) {
  const std::string good = EncodeFrame(MsgDef::SCChangeName, 0, "");
  ExpectError("the client cannot read");
  // The explicit length of 4 keeps the zero bytes, which would otherwise end the string. The first
  // prefix claims 0x00040005, or 262,149 bytes, and the second 11. The third frame is well formed,
  // but its body announces a field of 127 bytes and then stops.
  for (const std::string& bad : {std::string("\0\x04\0\x05", 4), std::string("\0\0\0\x0B", 4),
                                 EncodeFrame(MsgDef::SCPing, 0, "\x0A\x7F")}) {
    received.clear();
    closes = 0;
    // The good frame after the bad one must not be dispatched, so just one id is expected.
    server->Game().WriteRaw(good + bad + good);
    // The reading thread tells of the bad frame in its own time, later on a busy machine.
    for (int frame = 0; frame < kLongestWait && closes == 0; ++frame) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_THAT(ReceivedIds(), ElementsAre(MsgDef::SCChangeName));
    EXPECT_EQ(closes, 1);
    // The next round writes to the game connection again, so the client gets time to come back.
    Play(1);
  }
}

TEST_F(Connection, CarriesFramesLargerThanTheSocketTakesAtOnce) {
  msg::CSChangeName request;
  request.setName(std::string(250'000, 'x'));
  // Forty requests of 250,000 characters queue about 10 MB before the game runs on. Each needs its
  // own scripted reply.
  for (int i = 0; i < 40; ++i) {
    server->Script<msg::CSChangeName>(msg::SCChangeName());
    Net::Send(request, false);
  }
  Play(2);
  EXPECT_EQ(Received<msg::SCChangeName>().size(), 40);
}

// Each receive's messages live in memory that an earlier receive's messages used: small ones in
// records parsed into again, large ones in the receive's arena. Nothing of an earlier message
// shows through, not even a field that the later one leaves out.
TEST_F(Connection, MessagesArriveWholeAndOnceEachWhileTheirMemoryIsUsedAgain) {
  for (int round = 0; round < 8; ++round) {
    received.clear();
    std::vector<std::string> sent;
    // The rounds send 20, 40, 80 and 160 messages and then repeat, so the amount of memory needed
    // both grows and shrinks.
    for (int i = 0; i < 20 << (round % 4); ++i) {
      // Every seventh message is large, and the others grow from no padding to 280 characters.
      const size_t padding = i % 7 == 3 ? 5000 : 40 * round;
      sent.push_back(fmt::format("{} {} {}", round, i, std::string(padding, 'n')));
      msg::SCHumanUpdate update;
      update.mutableHuman().setName(sent.back());
      // Odd rounds leave the food out, so a value left over from the even round before would show
      // as specified.
      if (round % 2 == 0) update.mutableHuman().setFood(round + 1);
      server->Push(update);
    }
    Frame();
    std::vector<std::string> names;
    for (const auto& update : Received<msg::SCHumanUpdate>()) {
      names.push_back(update.getHuman()->getName());
      EXPECT_EQ(update.getHuman()->foodSpecified(), round % 2 == 0) << "round " << round;
    }
    EXPECT_EQ(names, sent) << "round " << round;
  }
}

TEST_F(Connection, GoesOnAfterAHandlerThrows) {
  ExpectError("bad handler");
  // Both messages are handled in the same frame. The exception must cost only the first, and the
  // second still arrives.
  MsgHandler::Reg(MsgDef::SCKickPlayer, {scope, [] { throw std::runtime_error("bad handler"); }});
  server->Push(msg::SCKickPlayer());
  server->Push(msg::SCChangeName());
  Frame();
  EXPECT_THAT(ReceivedIds(), ElementsAre(MsgDef::SCChangeName));
}

TEST_F(Connection, PingsEveryTenSecondsAndClosesAfterThreeUnanswered) {
  // Forgets what the login sent, so that the count starts from here.
  server->ForgetRequests();
  NewChatNetManager::Instance().Dispose();
  Play(21);
  // Pings fall at about 10 and 20 seconds, so 21 seconds hold two.
  EXPECT_EQ(Sent<msg::CSPing>(), 2);

  // Scripted without a reply, the next three pings stay unanswered. They fall at about 30, 40 and
  // 50 seconds: at 48 the connection is still open, at 51 it has closed.
  for (int i = 0; i < 3; ++i) server->Script<msg::CSPing>();
  Play(27);
  EXPECT_EQ(closes, 0);
  Play(3);
  EXPECT_EQ(closes, 1);
}

TEST_F(Connection, ScriptHandlersTakeAnIdOverAndTheirErrorsAreLogged) {
  std::vector<std::string> bodies;
  // Hands the body on as raw bytes, so the handler can receive "raw", which is no encoded message.
  NetHost::Instance().script.parse = {scope,
                                      [](int, std::string_view body) { return Payload(body); }};
  const MsgHandler::ScriptHandler keep(
      scope, [&](const Payload& body) { bodies.push_back(body.As<std::string>()); });
  MsgHandler::RegIL(MsgDef::SCChangeName,
                    {Owner::Forever(), [] { throw std::runtime_error("oops"); }});
  MsgHandler::RegIL(MsgDef::SCChangeName, keep);
  // Registering the same handler twice must not run it twice: one "raw" is expected. The throwing
  // handler registered before it must not stop it either, and the built-in handling sees nothing.
  MsgHandler::RegIL(MsgDef::SCChangeName, keep);

  ExpectError("oops");
  server->Game().WriteRaw(EncodeFrame(MsgDef::SCChangeName, 0, "raw"));
  Frame();
  EXPECT_THAT(bodies, ElementsAre("raw"));
  EXPECT_THAT(received, testing::IsEmpty());
}

TEST_F(Connection, AReplacementDecidesWhetherTheHandlersOwnBodyRuns) {
  bool handles = true;
  // Returning true means the message has been dealt with and the handler's own body is skipped.
  // With false that body runs and opens the dialog.
  IMessageHandler::Replace(MsgDef::SCAccountReconnectResult, {scope, [&] { return handles; }});
  server->Push(msg::SCAccountReconnectResult());
  Frame();
  EXPECT_FALSE(dialog);

  handles = false;
  server->Push(msg::SCAccountReconnectResult());
  Frame();
  EXPECT_TRUE(dialog);
}

TEST_F(Connection, AnyMessageEndsTheWaitButOnlyOnItsOwnConnection) {
  // Scripted without a reply, so nothing but the pushes below can end the wait.
  server->Script<msg::CSChangeName>();
  Net::Send(msg::CSChangeName(), true);
  server->PushChat(msg::SCPelChatLoginResult());
  Frame();
  EXPECT_TRUE(wait_tip);
  // This message has nothing to do with the request, yet it ends the wait because it came on the
  // game connection. The chat message before it did not.
  server->Push(msg::SCMsgFill());
  Frame();
  EXPECT_FALSE(wait_tip);
}

TEST_F(Connection, AWaitingPairIsSentAgainWhenItsIndicatorRunsOut) {
  Action resend;
  // Keeps the resend action instead of letting the indicator run out, so the test can trigger it
  // by hand.
  CommonEvent::Instance().ShowWaitingWithTimeout.Add(scope, [&](float, Action a) { resend = a; });
  MessageManger::MessageWaitingPairs()[MsgDef::CSChangeName] = MsgDef::SCChangeName;
  MessageManger::Init();
  Net::Send(msg::CSChangeName(), true);
  resend();
  Frame();
  EXPECT_EQ(Sent<msg::CSChangeName>(), 2);
}

TEST_F(Connection, LosingTheNetworkThreeTimesInTenSecondsEndsTheSession) {
  Service<Device>().reachability = Reachability::None;
  Play(1.5);
  EXPECT_GE(closes, 1);
  EXPECT_FALSE(dialog);
  Play(2);
  // The third loss shows up as the dialog and not as a third close.
  EXPECT_EQ(closes, 2);
  EXPECT_TRUE(dialog);
}

using Waits = NetFixture;

TEST_F(Waits, TwoTimeOutsWithinAMinuteEndTheSessionExceptInBattle) {
  // One request left unanswered: the indicator is still there after 9.9 seconds and gone at 10.9,
  // so the wait lasts about ten.
  const auto time_out = [this] {
    Net::Send(msg::CSChangeName(), true);
    Play(9.9);
    EXPECT_TRUE(wait_tip);
    Play(1);
    EXPECT_FALSE(wait_tip);
  };
  time_out();
  in_battle = true;
  time_out();
  in_battle = false;
  // Puts the first and third time-outs about 62 seconds apart, more than the minute. The one in
  // battle is only about 51 seconds before the third, so the dialog would open too early if it
  // counted. The fourth follows the third by about 11 seconds and ends the session.
  Frame(40);
  time_out();
  EXPECT_FALSE(dialog);
  time_out();
  EXPECT_TRUE(dialog);
}

TEST_F(Waits, SomeRequestsWaitWithoutTheIndicatorAndTheTokenNotAtAll) {
  const struct {
    int id;
    bool waits;
    bool shows_indicator;
  } cases[] = {
      {MsgDef::CSPushToken, false, false},          {MsgDef::CSLogin, true, false},
      {MsgDef::CSCharacterLogin, true, false},      {MsgDef::CSPelChatSendMessage, true, false},
      {MsgDef::CSWatchVideoAdverStart, true, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.id);
    // Ends the wait of the case before, which would otherwise be taken for this one's.
    WaitManager::Instance().Remove();
    WaitManager::Instance().Add(each.id, true);
    EXPECT_EQ(WaitManager::Instance().IsWait(), each.waits);
    EXPECT_EQ(wait_tip, each.shows_indicator);
  }

  ChatWaitManager::Instance().Remove();
  // The same message waits in the table above. Here the false passed to Send keeps the wait from
  // starting.
  NewChatNet::Send(msg::CSPelChatSendMessage(), false);
  EXPECT_FALSE(ChatWaitManager::Instance().IsWait());
}

TEST(Cipher, TakesTheFirstFrameAsKeyAndRunsOnAcrossFrames) {
  std::string text = "Plaintext";
  RC4("Key").Crypt(text);
  // The widely published RC4 test result for this key and text.
  EXPECT_EQ(text, "\xBB\xF3\x16\xE8\xD9\x40\xAF\x0A\xD3");

  std::string payloads;
  sandbox::FrameServer server(0, [&](auto&, const Frame& frame) { payloads += frame.payload; });
  TcpClient client;
  bool connected = false;
  client.OnConnect = {&client, [&] { connected = true; }};
  // Polls until the server has caught up with the client's traffic, and only then lets the client
  // handle what came in.
  const auto exchange = [&] {
    do server.Poll();
    while (!server.IsLevelWith(client.GetTraffic()));
    client.DealMessage();
  };
  client.SetEncrypt(true);
  client.Connect({"127.0.0.1", server.Port()});
  exchange();
  // With encryption on, the open socket does not yet count as connected. The key frame has to come
  // first.
  EXPECT_FALSE(connected);

  const std::string key = EncodeFrame(7, 7, "key");
  server.WriteRaw(key);
  exchange();
  EXPECT_TRUE(connected);
  client.SendRaw(5, "ab");
  client.SendRaw(6, "c");
  exchange();
  // The key is the whole first frame after its four length bytes, not just the text "key". One
  // cipher decodes both payloads in a row, which works only if the client did not restart its key
  // stream for the second frame. The numbers 1 and 2 show that sent frames are counted from one.
  RC4(key.substr(4)).Crypt(payloads);
  EXPECT_EQ(payloads, EncodeFrame(5, 1, "ab").substr(4) + EncodeFrame(6, 2, "c").substr(4));
}

}  // namespace
