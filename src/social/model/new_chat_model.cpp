#include "social/model/new_chat_model.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "alliance/model/alliance_notification_model.h"
#include "config/tables/conf_chat_room.h"
#include "core/notification_manager.h"
#include "player/model/player_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

using Line = msg::DPelChatMessageInfo;

constexpr unsigned kRoomNotOpen = 1;
constexpr unsigned kSystemContent = 2;

uint64_t SenderOf(const Line& line) { return line.uidinfo().getUid(); }

// The "type" of a system line, which is JSON; empty when it has none.
std::string SystemTypeOf(const Line& line) {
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
  if (!is_new && type != "RemoveNotice") return !type.empty();
  if (!is_new || WindowManager::CurrentWindow() != WindowType::Window_AllianceNotice) {
    AllianceNotificationModel::MarkBoardUnread();
  }
  RedDotManager::Instance().SetPoint(RedDotType::AllianceMeeageChat, is_new ? 1 : 0);
  return false;
}

}  // namespace

void NewChatModel::OnSCGainChatMessage(const msg::SCPelChatGainMessage& list) {
  if (list.getRet() == kRoomNotOpen) return Notify(ApplicationCMD::CHAT_ROOM_NOT_OPEN);
  Lines lines(list.getChatMessage().begin(), list.getChatMessage().end());
  std::ranges::stable_sort(lines, {}, &Line::getOrder);
  if (list.getChatRoom()->getRoomType() == AllianceChat) {
    allianceOriChatList = std::move(lines);
    FilterAllianceChatMsg();
    Notify(ApplicationCMD::CHAT_ROOM_ALLIANCE_GAIN_MESSAGE_LIST);
  } else {
    roomInfo = *list.getChatRoom();
    oriRoomChatList = std::move(lines);
    FilterChatMsg();
    Notify(ApplicationCMD::CHAT_ROOM_GAIN_MESSAGE_LIST);
  }
  isNeedRequest = false;
  Notify(ApplicationCMD::CHAT_UPDATE_MAIN_MSG);
}

void NewChatModel::SCSendChatMessage(const msg::SCPelChatSendMessage& push) {
  for (const Line& line : push.getChatMessage()) {
    if (std::cmp_equal(SenderOf(line), PlayerModel::Instance().ID())) {
      Notify(ApplicationCMD::CHAT_CLEAR_INPUT_MESSAGE);
    }
  }
  push.getChatRoom()->getRoomType() == AllianceChat ? AddAllianceLines(push) : AddWorldLines(push);
  if (WindowManager::IsOpen(WindowType::Window_Chat)) TipManager::HideWaitTips();
}

void NewChatModel::AddWorldLines(const msg::SCPelChatSendMessage& push) {
  roomInfo = *push.getChatRoom();
  for (const Line& line : push.getChatMessage()) {
    oriRoomChatList.push_back(line);
    if (!IsShown(line)) continue;
    chatRoomMessageInfoList.push_back(line);
    mainUIChatMsgList.push_back(line);
  }
  Notify(ApplicationCMD::CHAT_ROOM_ADD_MESSAGE);
}

void NewChatModel::AddAllianceLines(const msg::SCPelChatSendMessage& push) {
  int unread = 0;
  for (const Line& line : push.getChatMessage()) {
    allianceOriChatList.push_back(line);
    if (IsShown(line)) allianceChatList.push_back(line);
    unread += CountsAsUnread(line);
  }
  Notify(ApplicationCMD::CHAT_ROOM_ALLIANCE_ADD_MESSAGE);
  RedDotManager::Instance().SetPoint(RedDotType::AllianceChat, unread, RedDotManager::kAdd);
  Notify(ApplicationCMD::ALLIANCE_CHAT_RED, unread);
}

void NewChatModel::SCBlackList(const msg::SCPelChatBlackList& list) {
  blackUserList.assign(list.getBlackList().begin(), list.getBlackList().end());
  FilterChatMsg();
  FilterAllianceChatMsg();
  Notify(ApplicationCMD::CHAT_ROOM_BLACK_LIST);
}

void NewChatModel::SCGainRoomListMessage(const msg::SCPelChatGainRoomListMessage& list) {
  roomList.assign(list.getRoomInfos().begin(), list.getRoomInfos().end());
  std::set<int> types;
  for (const msg::DPelChatRoomInfo& room : roomList)
    types.insert(static_cast<int>(room.getRoomType()));
  roomIds.assign(types.begin(), types.end());
  Notify(ApplicationCMD::CHAT_ROOM_LIST);
}

void NewChatModel::OnSCChatChangeChatRoom(const msg::SCPelChatChangeChatRoom& reply) {
  if (reply.getResultCode() < 1) return TipManager::ShowErrorTip("already full");
  Notify(ApplicationCMD::CHAT_ROOM_CHANGED);
}

std::vector<msg::DPelChatRoomInfo> NewChatModel::GetSubChatRoom() const {
  std::vector<msg::DPelChatRoomInfo> rooms;
  std::ranges::copy_if(
      roomList, std::back_inserter(rooms), [this](const msg::DPelChatRoomInfo& room) {
        const auto row = ConfChatRoom::Get(static_cast<int>(room.getRoomSubType()));
        return room.getRoomType() == currentSelectRoomType && row &&
               row->needLevel <= PlayerModel::Instance().Level();
      });
  return rooms;
}

bool NewChatModel::CheckUserInBlackList(uint64_t uid) const {
  return std::ranges::count(blackUserList, uid, &msg::DPelChatUserInfo::getUid) > 0;
}

bool NewChatModel::IsShown(const Line& line) const { return !CheckUserInBlackList(SenderOf(line)); }

void NewChatModel::FilterChatMsg() {
  chatRoomMessageInfoList = oriRoomChatList;
  std::erase_if(chatRoomMessageInfoList, [this](const Line& line) { return !IsShown(line); });
  mainUIChatMsgList = chatRoomMessageInfoList;
  std::erase_if(mainUIChatMsgList,
                [](const Line& line) { return line.getRoomId() == NoticeMsgId; });
}

void NewChatModel::FilterAllianceChatMsg() {
  allianceChatList = allianceOriChatList;
  std::erase_if(allianceChatList, [this](const Line& line) { return !IsShown(line); });
}

void NewChatModel::ClearAllData() {
  oriRoomChatList.clear();
  allianceOriChatList.clear();
  FilterChatMsg();
  FilterAllianceChatMsg();
  blackUserList.clear();
  roomList.clear();
  roomIds.clear();
  isNeedRequest = true;
}
