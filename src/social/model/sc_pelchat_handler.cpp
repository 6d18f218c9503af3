#include "social/model/sc_pelchat_handler.h"

#include <nlohmann/json.hpp>

#include "common/common_util.h"
#include "config/global_constants.h"
#include "engine/base/log.h"
#include "net/net.h"
#include "net/net_manager.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_model.h"
#include "social/model/new_chat_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"

namespace {

NewChatModel& Chat() { return NewChatModel::Instance(); }

// How the player appears beside their lines.
std::string ChatLoginData(const PlayerModel& player) {
  const nlohmann::ordered_json data = {{"name", player.Name()},
                                       {"imageId", player.ImageId()},
                                       {"level", player.Level()},
                                       {"medal", player.MedalNum()},
                                       {"avatarInfo", PlayerAvatarModel::Instance().AvatarInfo()}};
  return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void OnSCPelChatLoginResult(const msg::SCPelChatLoginResult& reply) {
  if (reply.getResultCode() < 1) {
    LogError("OnSCPelChatLoginResult resultCode==={}", reply.getResultCode());
  } else {
    Chat().isChatLoginResult = true;
  }
  if (WindowManager::IsOpen(WindowType::Window_Chat)) TipManager::HideWaitTips();
}

}  // namespace

void SCPelchatHandler::RequestChatLogin() {
  const PlayerModel& player = PlayerModel::Instance();
  msg::CSPelChatLogin request;
  request.setToken(player.loginToken());
  request.setHumanId(player.ID());
  request.setLocale(CommonUtil::GetLanguageFromSDK());
  request.setClientVersion(GlobalConstants::Instance().ClientVersion);
  request.setExtraInfo(ChatLoginData(player));
  NewChatNet::Send(request, true);
  NewChatNetManager::Instance().SetHeartBeat();
}

void SCPelchatHandler::Register() {
  On(&OnSCPelChatLoginResult);
  On<msg::SCPelChatGainMessage>([](const auto& list) { Chat().OnSCGainChatMessage(list); });
  On<msg::SCPelChatSendMessage>([](const auto& push) { Chat().SCSendChatMessage(push); });
  On<msg::SCPelChatBlackList>([](const auto& list) { Chat().SCBlackList(list); });
  On<msg::SCPelChatGainRoomListMessage>(
      [](const auto& list) { Chat().SCGainRoomListMessage(list); });
  On(&NewChatModel::OnSCChatChangeChatRoom);
}
