#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sandbox/server/frame_server.h"
#include "tests/sandbox/raw_client.h"

namespace sandbox {
namespace {

constexpr int kAsksForMuch = 1;
constexpr int kAsksForLittle = 2;
constexpr int kLogsIn = 3;
constexpr int kIsRefused = 4;

// A server on a clock of the test's own, whose connections log in, or are refused, with a frame.
class GatedServer {
 public:
  GatedServer()
      : server_(0, [](const auto& peer, const Frame& frame) {
          if (frame.id == kLogsIn) peer->LogIn();
          if (frame.id == kIsRefused) peer->RefuseLogIn();
          peer->Write(EncodeFrame(frame.id, 0, "ok"));
        }) {
    server_.SetClock([this] { return now_; });
  }

  FrameServer& operator*() { return server_; }
  FrameServer* operator->() { return &server_; }
  void Wait(std::chrono::milliseconds time) { now_ += time; }
  // Sends a frame and polls until its answer has come.
  bool Ask(const RawClient& client, int id) {
    const std::string answer = EncodeFrame(id, 0, "ok");
    std::string heard;
    if (!client.Send(EncodeFrame(id, 0, ""))) return false;
    for (int i = 0; i < 1000 && heard.size() < answer.size(); ++i) {
      server_.Poll();
      const auto bytes = client.ReadNow();
      if (!bytes) return false;
      heard += *bytes;
    }
    return heard == answer;
  }

 private:
  FrameServer server_;
  std::chrono::steady_clock::time_point now_{};
};

TEST(FrameServer, ClosesAConnectionThatNeverReadsAndGoesOnServingTheOthers) {
  const std::string much(1 << 20, 'x');
  FrameServer server(0, [&](const auto& peer, const Frame& frame) {
    peer->Write(EncodeFrame(frame.id, 0, frame.id == kAsksForMuch ? much : "little"));
  });
  const RawClient deaf(server.Port());
  const RawClient polite(server.Port());
  for (int i = 0; i < 64; ++i) {
    deaf.Send(EncodeFrame(kAsksForMuch, 0, ""));
    server.Poll();
  }

  const std::string answer = EncodeFrame(kAsksForLittle, 0, "little");
  std::string heard;
  ASSERT_TRUE(polite.Send(EncodeFrame(kAsksForLittle, 0, "")));
  for (int i = 0; i < 1000 && heard.size() < answer.size(); ++i) {
    server.Poll();
    heard += polite.ReadNow().value_or("");
  }
  EXPECT_EQ(heard, answer);

  // What the kernel had taken may still come, but then the connection ends.
  bool ended = false;
  for (int i = 0; i < 100'000 && !ended; ++i) {
    ended = !deaf.ReadNow();
    server.Poll();
  }
  EXPECT_TRUE(ended);
}

// A refused one stays for its client to say why and try again.
TEST(FrameServer, ClosesTheConnectionsThatHaveNotLoggedInByTheDeadline) {
  GatedServer server;
  const RawClient silent(server->Port());
  const RawClient talking(server->Port());
  const RawClient refused(server->Port());
  const RawClient member(server->Port());
  ASSERT_TRUE(server.Ask(talking, kAsksForLittle));
  ASSERT_TRUE(server.Ask(refused, kIsRefused));
  ASSERT_TRUE(server.Ask(member, kLogsIn));

  server.Wait(FrameServer::kLoginDeadline - std::chrono::milliseconds(1));
  server->Poll();
  EXPECT_FALSE(silent.HasEnded());
  EXPECT_FALSE(talking.HasEnded());

  server.Wait(std::chrono::milliseconds(1));
  server->Poll();
  EXPECT_TRUE(silent.HasEnded());
  EXPECT_TRUE(talking.HasEnded());
  server.Wait(std::chrono::hours(24));
  EXPECT_TRUE(server.Ask(member, kAsksForLittle));
  EXPECT_TRUE(server.Ask(refused, kAsksForLittle));
  EXPECT_TRUE(server.Ask(member, kIsRefused));
  server.Wait(FrameServer::kLoginDeadline);
  EXPECT_TRUE(server.Ask(member, kAsksForLittle)) << "a refusal after the login changes nothing";
}

// One that has sent a frame is on its way to a login; those that have sent none or were refused
// are not, and give way, oldest first.
TEST(FrameServer, PastTheBoundANewcomerTakesThePlaceOfTheOldestNotOnItsWayToALogin) {
  GatedServer server;
  const RawClient member(server->Port());
  ASSERT_TRUE(server.Ask(member, kLogsIn));
  const RawClient talking(server->Port());
  ASSERT_TRUE(server.Ask(talking, kAsksForLittle));
  const RawClient refused(server->Port());
  ASSERT_TRUE(server.Ask(refused, kIsRefused));
  std::vector<std::unique_ptr<RawClient>> silent;
  while (silent.size() + 2 < FrameServer::kMostNotLoggedIn) {
    silent.push_back(std::make_unique<RawClient>(server->Port()));
  }
  server->Poll();

  const RawClient first(server->Port());
  server->Poll();
  EXPECT_TRUE(refused.HasEnded());
  EXPECT_FALSE(silent.front()->HasEnded());
  const RawClient second(server->Port());
  server->Poll();
  EXPECT_TRUE(silent.front()->HasEnded());
  for (size_t i = 1; i < silent.size(); ++i) ASSERT_FALSE(silent[i]->HasEnded()) << i;
  EXPECT_FALSE(talking.HasEnded());
  EXPECT_FALSE(first.HasEnded());
  EXPECT_FALSE(second.HasEnded());

  // Now every one of them has sent a frame, and a newcomer is closed at once.
  silent.erase(silent.begin());
  for (const auto& each : silent) ASSERT_TRUE(server.Ask(*each, kAsksForLittle));
  ASSERT_TRUE(server.Ask(first, kAsksForLittle));
  ASSERT_TRUE(server.Ask(second, kAsksForLittle));
  const RawClient turned_away(server->Port());
  server->Poll();
  EXPECT_TRUE(turned_away.HasEnded());
  EXPECT_FALSE(talking.HasEnded());
  EXPECT_TRUE(server.Ask(member, kAsksForLittle));

  // A connection that logs in makes room.
  ASSERT_TRUE(server.Ask(talking, kLogsIn));
  const RawClient next(server->Port());
  server->Poll();
  EXPECT_FALSE(next.HasEnded());
}

}  // namespace
}  // namespace sandbox
