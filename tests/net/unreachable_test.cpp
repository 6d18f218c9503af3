// A server that cannot be reached, or that starts again and forgets every session, as a player
// meets it: what could not be sent says so, and the game comes back without an error.

#include "core/language_manager.h"
#include "net/net_manager.h"
#include "protocol/gifts.pb.h"
#include "protocol/player.pb.h"
#include "protocol/session.pb.h"
#include "sandbox/server/sandbox.h"
#include "social/model/new_chat_model.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_type.h"

namespace {

using Unreachable = PlayedGame;

TEST_F(Unreachable, ARenameThatCannotBeSentSaysSo) {
  player.Click("GameButton_Profile");
  player.Click("GameButton_EditName");
  player.Type("InputField_Name", "Aldric");
  player.Server().Game().Suspend();
  player.WaitUntil([] { return !NetManager::Instance().TcpClient().CanSend(); }, "the cut");
  player.Click("GameButton_Notarize");
  EXPECT_TRUE(player.SeesText(Tr("network_request_not_sent")));
  EXPECT_TRUE(player.Server().Requests<msg::CSChangeName>().empty());
  player.Server().Game().Resume();
}

// The link holds every byte: the claim that it swallowed is said to be unanswered, and a second
// tap claims the day, once.
TEST_F(Unreachable, AClaimSwallowedByAStalledLinkSaysSoAndCanBeTappedAgain) {
  player.Click("GameButton_sign_in");
  player.WaitForWindow(WindowType::Window_SignIn);
  const std::string claim = "ScrollView/Item[0]/GameButton_Fetch";
  player.Server().Script<msg::CSObtainSevenDailyReward>();
  for (int i = 0; i < 2; ++i) player.Server().Script<msg::CSPing>();
  player.Click(claim);
  player.Wait(9);
  EXPECT_FALSE(player.SeesText(Tr("network_request_unanswered")));
  player.WaitUntil([&] { return player.SeesText(Tr("network_request_unanswered")); }, "the word",
                   3);

  player.Click(claim);
  player.WaitForWindow(WindowType::Window_SummonBoxGetReward);
  EXPECT_EQ(player.Server().Requests<msg::CSObtainSevenDailyReward>().size(), 2U);
}

TEST_F(Unreachable, AfterTheServersRestartTheOpenBagAndTheChatComeBackWithoutAnError) {
  player.Open(WindowType::WINDOW_BAG);
  // The chat comes back first, and logs in with the session that the servers have forgotten.
  player.Server().ForgetSessions();
  player.Server().Chat().Cut();
  player.Wait(2);
  player.Server().Game().Cut();
  player.Wait(3);
  player.Click("Window_Dialog/GameButton_Notarize");
  player.LogIn();
  player.Wait(10);
  EXPECT_TRUE(NewChatModel::Instance().isChatLoginResult);
  player.Open(WindowType::WINDOW_BAG);
  EXPECT_TRUE(player.Sees("List/Item[0]"));
}

}  // namespace
