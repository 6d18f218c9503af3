/*
 * Plays the chat connection against the sandbox server, first with more history than usual and
 * then with bytes that are no valid frame. Both tests watch the client's login requests to tell
 * when it has connected again.
 */
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "net/frame.h"
#include "protocol/chat.pb.h"
#include "sandbox/server/world.h"
#include "social/model/chat_net_manager.h"
#include "tests/support/log_check.h"
#include "tests/support/played_game.h"

namespace {

using ChatFrames = PlayedGame;

TEST_F(ChatFrames, TheServerRefusesAnOverLongLineAndSendsNoMoreHistoryThanAFrameHolds) {
  // As an older sandbox kept them, lines of any length.
  player.Server().Edit([](sandbox::Player& account) {
    // About 400,000 characters are put straight into the stored room, so the limit on a sent line
    // does not apply to them.
    auto& room = account.GetWorld().State<msg::SCPelChatGainMessage>("chat 101#1_1");
    for (int i = 0; i < 40; ++i) {
      msg::DPelChatMessageInfo& line = *room.add_chatmessage();
      line.setRoomId("101#1_1");
      line.setContent(std::string(10'000, 'x'));
    }
  });
  // One character over the limit and exactly at it: the first line is refused, the second kept.
  ChatNetManager::RequestSendChatMessage(1, std::string(201, 'y'));
  ChatNetManager::RequestSendChatMessage(1, std::string(200, 'z'));
  player.Settle();
  // Cutting the connection makes the client log in a second time, and the history that follows is
  // the one examined.
  player.Server().Chat().Cut();
  const auto history = player.WaitFor<msg::SCPelChatGainMessage>();

  ASSERT_FALSE(history.getChatMessage().empty());
  // The newest line stands last and must survive, so what is left out to fit the frame has to come
  // from the older ones.
  EXPECT_EQ(history.getChatMessage().rbegin()->getContent(), std::string(200, 'z'));
  EXPECT_TRUE(std::ranges::none_of(history.getChatMessage(), [](const auto& line) {
    return line.getContent().starts_with('y');
  }));
  EXPECT_LE(history.ByteSizeLong() + kFrameHeaderSize, MAX_BUFF_SIZE);
  EXPECT_EQ(player.Server().Requests<msg::CSPelChatLogin>().size(), 2U);
}

TEST_F(ChatFrames, AChatServerThatSendsWhatCannotBeReadIsAskedLessOftenAndThenLeftAlone) {
  // A frame that claims two gigabytes.
  const std::string spoiled("\x7f\xff\xff\xff", kFrameLengthSize);
  ExpectError("cannot read");
  int said = 0;
  // Counts the matching errors itself, because four spoiled connections must produce just one
  // logged line.
  const LogSink errors([&](LogLevel level, std::string_view line) {
    said += level == LogLevel::Error && line.find("cannot read") != line.npos;
  });
  size_t spoiled_logins = 0;
  for (int second = 0; second < 120; ++second) {
    const size_t logins = player.Server().Requests<msg::CSPelChatLogin>().size();
    // A higher login count means a new connection, so each one gets the spoiled bytes once.
    if (logins > spoiled_logins) {
      spoiled_logins = logins;
      player.Server().Chat().WriteRaw(spoiled);
    }
    player.Wait(1);
  }
  // The first, then one after each of three waits.
  EXPECT_EQ(spoiled_logins, 4U);
  EXPECT_EQ(said, 1);
}

}  // namespace
