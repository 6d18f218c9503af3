#include "social/model/sc_pelchat_handler.h"

#include "engine/base/log.h"
#include "protocol/chat.pb.h"
#include "script/hot_fix.h"
#include "social/model/chat_net_manager.h"
#include "social/model/new_chat_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

namespace {

NewChatModel& Chat() { return NewChatModel::Instance(); }

// A refusal is what a login with the token of a session that the server has forgotten meets,
// as after its restart; the next session's login to chat follows by itself.
void OnSCPelChatLoginResult(const msg::SCPelChatLoginResult& reply) {
  if (reply.getResultCode() < 1) {
    LogWarning("OnSCPelChatLoginResult resultCode==={}", reply.getResultCode());
  } else {
    Chat().isChatLoginResult = true;
    // Lines said while the player was away, or in another session, come with a full list.
    ChatNetManager::RequestChatMsg();
  }
  if (WindowManager::IsOpen(WindowType::Window_Chat)) TipManager::HideWaitTips();
}

}  // namespace

void SCPelchatHandler::Register() {
  HOTFIX(this);
  On(&OnSCPelChatLoginResult);
  On<msg::SCPelChatGainMessage>([](const auto& list) { Chat().OnSCGainChatMessage(list); });
  On<msg::SCPelChatSendMessage>([](const auto& push) { Chat().SCSendChatMessage(push); });
  On<msg::SCPelChatBlackList>([](const auto& list) { Chat().SCBlackList(&list); });
  On<msg::SCPelChatGainRoomListMessage>(
      [](const auto& list) { Chat().SCGainRoomListMessage(&list); });
  On(&NewChatModel::OnSCChatChangeChatRoom);
}
