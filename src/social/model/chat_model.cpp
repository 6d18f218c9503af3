/*
 * Feeds the older chat model from the game connection. SCChatHandler routes four messages to the
 * ChatModel singleton, which stores them through its ChatRooms base and then posts a notification,
 * so listeners find the new data in place.
 */
#include "social/model/chat_model.h"
#include "script/hot_fix.h"

namespace {

constexpr unsigned kRoomNotOpen = 1;

ChatModel& Chat() { return ChatModel::Instance(); }

}  // namespace

void ChatModel::OnSCGainChatMessage(const msg::SCGainChatMessage& list) {
  HOTFIX(this, list);
  // Leaves before anything is stored: the lines already held and isNeedRequest stay as they were.
  if (list.getRet() == kRoomNotOpen) return Notify(ApplicationCMD::CHAT_ROOM_NOT_OPEN);
  Notify(StoreFullList(list) ? ApplicationCMD::CHAT_ROOM_ALLIANCE_GAIN_MESSAGE_LIST
                             : ApplicationCMD::CHAT_ROOM_GAIN_MESSAGE_LIST);
  isNeedRequest = false;
}

void ChatModel::SCSendChatMessage(const msg::SCSendChatMessage& push) {
  HOTFIX(this, push);
  if (IsAllianceRoom(*push.getChatRoom())) {
    AppendAllianceLines(push.getChatMessage());
    return Notify(ApplicationCMD::CHAT_ROOM_ALLIANCE_ADD_MESSAGE);
  }
  // Only a push for a non-alliance room gets here, so roomInfo does not come to describe the
  // alliance's room.
  roomInfo = *push.getChatRoom();
  AppendWorldLines(push.getChatMessage());
  Notify(ApplicationCMD::CHAT_ROOM_ADD_MESSAGE);
}

std::vector<msg::DChatRoomInfo> ChatModel::GetSubChatRoom() const {
  HOTFIX_RETURN(this);
  std::vector<msg::DChatRoomInfo> rooms = SubRoomsOpenToPlayer();
  // Being stable, the sort keeps rooms of equal sub-type in the order of roomList.
  std::ranges::stable_sort(rooms, {}, &msg::DChatRoomInfo::getRoomSubType);
  return rooms;
}

void SCChatHandler::Register() {
  HOTFIX(this);
  On<msg::SCGainChatMessage>([](const auto& list) { Chat().OnSCGainChatMessage(list); });
  On<msg::SCSendChatMessage>([](const auto& push) { Chat().SCSendChatMessage(push); });
  // Passed by address because the store functions accept null for an absent list; from here it is
  // never null.
  On<msg::SCBlackList>([](const auto& list) { Chat().SCBlackList(&list); });
  On<msg::SCGainRoomListMessage>([](const auto& list) { Chat().SCGainRoomListMessage(&list); });
}

void ChatModel::SCBlackList(const msg::SCBlackList* list) {
  HOTFIX(this, list);
  StoreBlackList(list);
}

void ChatModel::SCGainRoomListMessage(const msg::SCGainRoomListMessage* list) {
  HOTFIX(this, list);
  StoreRoomList(list);
}
