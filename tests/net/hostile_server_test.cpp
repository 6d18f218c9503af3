// Every message that the client handles, empty, filled at random and with every field at one end
// of its range. A handler may refuse one with
// an error line. It may not crash, hang or touch memory that is not its own, and the game must
// start again afterwards. A new handler is taken in by itself.

#include "core/event_helper.h"
#include "net/msg_handler.h"
#include "net/net_manager.h"
#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "tests/support/played_game.h"
#include "tests/support/random_message.h"

namespace {

constexpr int kShards = 8;
// Of the fields that are set: none, some, and twice all.
constexpr double kShares[] = {0, 0.5, 1, 1};

class HostileServer : public PlayedGame, public testing::WithParamInterface<int> {
 protected:
  // Straight to the registry, since some messages end the connection.
  void Deliver(int id, const msg_base& message) {
    const std::unique_ptr<msg_base> parsed = MsgHandler::ParseMessage(id, EncodeMessage(message));
    EventHelper::Do([&] { MsgHandler::Call(id, *parsed); });
    player.Wait(0.2);
  }

  void StartAgain() {
    player.Restart();
    player.LogIn();
  }
};

TEST_P(HostileServer, CannotBreakTheClient) {
  const std::vector<int> ids = MsgHandler::RegisteredIds();
  ASSERT_GT(ids.size(), kShards);
  AllowErrors();

  for (size_t i = GetParam(); i < ids.size(); i += kShards) {
    const int id = ids[i];
    SCOPED_TRACE(MsgHandler::GetMsgdef(id));
    const MessageKind* kind = FindMessageKind(id);
    ASSERT_TRUE(kind && kind->IsReply());
    for (uint64_t seed = 0; const double share : kShares) {
      const std::unique_ptr<msg_base> message = NewMessage(id);
      FillRandomly(*message, id * std::size(kShares) + seed++, share);
      Deliver(id, *message);
      if (!NetManager::Instance().IsConnected()) StartAgain();
    }
    for (const Extreme extreme :
         {Extreme::kHighest, Extreme::kLowest, Extreme::kAwkward, Extreme::kRoundsPast}) {
      const std::unique_ptr<msg_base> message = NewMessage(id);
      FillAtExtreme(*message, extreme);
      Deliver(id, *message);
      if (!NetManager::Instance().IsConnected()) StartAgain();
    }
  }
  StartAgain();
  EXPECT_TRUE(NetManager::Instance().IsConnected());
}

INSTANTIATE_TEST_SUITE_P(Shard, HostileServer, testing::Range(0, kShards));

}  // namespace
