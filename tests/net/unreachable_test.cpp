// Servers that start again and forget every session, as a player meets them: the game comes back
// without an error.

#include "sandbox/server/sandbox.h"
#include "social/model/new_chat_model.h"
#include "tests/support/played_game.h"
#include "ui/framework/window_type.h"

namespace {

using Unreachable = PlayedGame;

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
