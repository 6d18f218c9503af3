/*
 * Sorts what the chat server sends into the world's and the alliance's lines, and tells the
 * windows and red dots what changed. Storage sits in the ChatRooms base; this class adds the
 * notifications, the unread count and the tie to one alliance. The chat login records the alliance
 * through AskedForTheAllianceOf, and from then on each ALLIANCE_REFRESH compares it with the
 * current one in FollowTheAlliance.
 */
#include "social/model/new_chat_model.h"

#include <nlohmann/json.hpp>

#include "alliance/model/alliance_model.h"
#include "alliance/model/alliance_notification_model.h"
#include "core/notification_manager.h"
#include "script/hot_fix.h"
#include "social/model/chat_net_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

using Line = msg::DPelChatMessageInfo;

constexpr unsigned kRoomNotOpen = 1;
constexpr unsigned kSystemContent = 2;

// The "type" of a system line, which is JSON; empty when it has none.
std::string SystemTypeOf(const Line& line) {
  // With exceptions turned off, malformed JSON yields a discarded value, which is not an object,
  // so a bad line ends as an empty type instead of throwing.
  const auto content = nlohmann::json::parse(line.getContent(), nullptr, false);
  const bool has_type =
      content.is_object() && content.contains("type") && content["type"].is_string();
  return has_type ? content["type"].get<std::string>() : "";
}

// Acts on news about the alliance's board. Any other line counts as unread.
bool CountsAsUnread(const Line& line) {
  if (line.getContentType() != kSystemContent) return true;
  const std::string type = SystemTypeOf(line);
  const bool is_new = type == "SetNewNotice";
  // A system line without a readable type is not counted; one with some other type is.
  if (!is_new && type != "RemoveNotice") return !type.empty();
  // While the notice window is the current one, a new notice does not mark the board unread,
  // though the dot below is still set.
  if (!is_new || WindowManager::CurrentWindow() != WindowType::Window_AllianceNotice) {
    AllianceNotificationModel::MarkBoardUnread();
  }
  RedDotManager::Instance().SetPoint(RedDotType::AllianceMeeageChat, is_new ? 1 : 0);
  return false;
}

}  // namespace

NewChatModel::NewChatModel() {
  Listen(ApplicationCMD::ALLIANCE_REFRESH, {this, &NewChatModel::FollowTheAlliance});
}

void NewChatModel::OnSCGainChatMessage(const msg::SCPelChatGainMessage& list) {
  HOTFIX(this, list);
  // Returns early, so isNeedRequest keeps its value when the room is not open.
  if (list.getRet() == kRoomNotOpen) return Notify(ApplicationCMD::CHAT_ROOM_NOT_OPEN);
  Notify(StoreFullList(list) ? ApplicationCMD::CHAT_ROOM_ALLIANCE_GAIN_MESSAGE_LIST
                             : ApplicationCMD::CHAT_ROOM_GAIN_MESSAGE_LIST);
  isNeedRequest = false;
  Notify(ApplicationCMD::CHAT_UPDATE_MAIN_MSG);
}

void NewChatModel::SCSendChatMessage(const msg::SCPelChatSendMessage& push) {
  HOTFIX(this, push);
  for (const Line& line : push.getChatMessage()) {
    if (IsOwn(line)) Notify(ApplicationCMD::CHAT_CLEAR_INPUT_MESSAGE);
  }
  if (IsAllianceRoom(*push.getChatRoom())) {
    AddAllianceLines(push);
  } else {
    roomInfo = *push.getChatRoom();
    AppendWorldLines(push.getChatMessage());
    Notify(ApplicationCMD::CHAT_ROOM_ADD_MESSAGE);
  }
  if (WindowManager::IsOpen(WindowType::Window_Chat)) TipManager::HideWaitTips();
}

void NewChatModel::AddAllianceLines(const msg::SCPelChatSendMessage& push) {
  HOTFIX(this, push);
  AppendAllianceLines(push.getChatMessage());
  int unread = 0;
  // Each line must pass through here, since CountsAsUnread also updates the notice board. Two chat
  // lines and one "SetNewNotice" give 2.
  for (const Line& line : push.getChatMessage()) unread += CountsAsUnread(line);
  Notify(ApplicationCMD::CHAT_ROOM_ALLIANCE_ADD_MESSAGE);
  // kAdd puts this push's lines on top of the unread count so far; FollowTheAlliance sets it back
  // to 0.
  RedDotManager::Instance().SetPoint(RedDotType::AllianceChat, unread, RedDotManager::kAdd);
  Notify(ApplicationCMD::ALLIANCE_CHAT_RED, unread);
}

void NewChatModel::SCBlackList(const msg::SCPelChatBlackList* list) {
  HOTFIX(this, list);
  StoreBlackList(list);
}

void NewChatModel::SCGainRoomListMessage(const msg::SCPelChatGainRoomListMessage* list) {
  HOTFIX(this, list);
  StoreRoomList(list);
}

void NewChatModel::OnSCChatChangeChatRoom(const msg::SCPelChatChangeChatRoom& reply) {
  HOTFIX(nullptr, reply);
  if (reply.getResultCode() < 1) return TipManager::ShowErrorTip("already full");
  Notify(ApplicationCMD::CHAT_ROOM_CHANGED);
}

std::vector<msg::DPelChatRoomInfo> NewChatModel::GetSubChatRoom() const {
  HOTFIX_RETURN(this);
  return SubRoomsOpenToPlayer();
}

void NewChatModel::ClearAllData() {
  HOTFIX(this);
  ChatRooms::ClearAllData();
  // Empty is not the same as 0: 0 means the login asked while the player had no alliance, and
  // empty makes FollowTheAlliance wait for a login.
  alliance_.reset();
}

void NewChatModel::AskedForTheAllianceOf(int64_t alliance) {
  HOTFIX(this, alliance);
  alliance_ = alliance;
}

void NewChatModel::FollowTheAlliance() {
  HOTFIX(this);
  const AllianceModel& alliance = AllianceModel::Instance();
  const int64_t now = alliance.HasLeague() ? alliance.MyAllianceInfo().Id : 0;
  // Before the chat's login the lines are not asked for yet: the login asks for the alliance's.
  if (!alliance_ || *alliance_ == now) return;
  // Stored before the notifications, so another refresh for the same alliance returns above. Going
  // from 7 to 9 clears the lines and requests new ones; going from 7 to 0 only clears.
  alliance_ = now;
  ClearAllianceLines();
  Notify(ApplicationCMD::CHAT_ALLIANCE_ROOM_CHANGED);
  Notify(ApplicationCMD::CHAT_ROOM_ALLIANCE_GAIN_MESSAGE_LIST);
  RedDotManager::Instance().SetPoint(RedDotType::AllianceChat, 0);
  Notify(ApplicationCMD::ALLIANCE_CHAT_RED, 0);
  if (now != 0) ChatNetManager::RequestGainChatMessage(ChatType::ALLIANCECHAT);
}
