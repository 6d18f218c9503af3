/*
 * Builds and sends the requests of the chat connection. Each method fills one message, or two for
 * RequestChatMsg, and returns without waiting for an answer. The methods keep no state of their
 * own: player, alliance and version data are read from their singletons at the time of the call.
 */
#include "social/model/chat_net_manager.h"

#include <nlohmann/json.hpp>

#include "alliance/model/alliance_model.h"
#include "common/common_util.h"
#include "config/global_constants.h"
#include "net/net.h"
#include "net/net_manager.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_model.h"
#include "protocol/chat.pb.h"
#include "script/hot_fix.h"
#include "social/model/new_chat_model.h"

namespace {

// How the player appears beside their lines.
std::string ChatLoginData(const PlayerModel& player) {
  // An ordered_json writes its keys in the order given here; the plain json type would sort them
  // by name.
  const nlohmann::ordered_json data = {{"name", player.Name()},
                                       {"imageId", player.ImageId()},
                                       {"level", player.Level()},
                                       {"medal", player.MedalNum()},
                                       {"avatarInfo", PlayerAvatarModel::Instance().AvatarInfo()}};
  // An indent of -1 gives compact output on one line, and false leaves non-ASCII letters as UTF-8.
  // With the replace handler, invalid bytes in a name become U+FFFD; the default handler would
  // throw and no login would be sent.
  return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void ChatNetManager::RequestChatLogin() {
  HOTFIX(nullptr);
  const PlayerModel& player = PlayerModel::Instance();
  msg::CSPelChatLogin request;
  request.setToken(player.loginToken());
  request.setHumanId(player.ID());
  request.setLocale(CommonUtil::GetLanguageFromSDK());
  request.setClientVersion(GlobalConstants::Instance().ClientVersion);
  request.setExtraInfo(ChatLoginData(player));
  NewChatNet::Send(request, true);
  // So that the first heartbeat check after the answer pings at once.
  NewChatNetManager::Instance().SetHeartBeat();
}

void ChatNetManager::RequestChatMsg() {
  HOTFIX(nullptr);
  RequestGainChatMessage(ChatType::ROOMCHAT);
  const AllianceModel& alliance = AllianceModel::Instance();
  // Noted before the alliance request goes out, and also when there is no alliance: the 0 then
  // takes the place of an earlier id.
  NewChatModel::Instance().AskedForTheAllianceOf(alliance.HasLeague() ? alliance.MyAllianceInfo().Id
                                                                      : 0);
  if (alliance.HasLeague()) RequestGainChatMessage(ChatType::ALLIANCECHAT);
}

void ChatNetManager::RequestGainChatMessage(unsigned type) {
  HOTFIX(nullptr, type);
  msg::CSPelChatGainMessage request;
  request.setRoomType(type);
  NewChatNet::Send(request, false);
}

void ChatNetManager::RequestSendChatMessage(unsigned roomType, std::string_view content) {
  HOTFIX(nullptr, roomType, content);
  if (content.empty()) return;
  msg::CSPelChatSendMessage request;
  request.setRoomType(roomType);
  request.setContent(std::string(content));
  NewChatNet::Send(request, true);
}

void ChatNetManager::RequestGainChatRoomList() {
  HOTFIX(nullptr);
  NewChatNet::Send(msg::CSPelChatGainRoomListMessage(), false);
}

void ChatNetManager::RequestChangeChatRoom(std::string_view roomId) {
  HOTFIX(nullptr, roomId);
  // An empty id is dropped silently; the caller gets no sign that nothing was sent.
  if (roomId.empty()) return;
  msg::CSPelChatChangeChatRoom request;
  request.setRoomId(std::string(roomId));
  NewChatNet::Send(request, false);
}

void ChatNetManager::RequestGainBlackList() {
  HOTFIX(nullptr);
  NewChatNet::Send(msg::CSPelChatGainBlackList(), false);
}

// The type is a BlackListChange as an int, sent unchecked: 0 blocks the user and 1 unblocks them.
// Nothing changes in the models here.
void ChatNetManager::RequestModifyBlackList(int type, uint64_t userId) {
  HOTFIX(nullptr, type, userId);
  msg::CSPelChatModifyBlackList request;
  request.setUid(userId);
  request.setModifyType(type);
  NewChatNet::Send(request, false);
}
