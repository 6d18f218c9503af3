// The part of a chat model that does not depend on the connection it is fed by: the latest lines
// of the world room and of the alliance, each as received and without blocked senders, the block
// list and the rooms that can be joined. NewChatModel (the chat server) and ChatModel (the game
// connection) share it over their own records.
#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/list_preferences.h"
#include "config/tables/conf_chat_room.h"
#include "core/notification_manager.h"
#include "core/player_facts.h"

template <class Room, class Line, class User>
class ChatRooms {
 public:
  using Lines = std::vector<Line>;

  // The room id of the notice that the chat window adds itself.
  static constexpr std::string_view NoticeMsgId = "-100";
  // The room type of the alliance's room.
  static constexpr unsigned AllianceChat = 1000;
  // The lines each list keeps, the latest ones: far more than anybody scrolls back through.
  static constexpr size_t MaxLines = 300;

  const Line& GetItemDataByIndex(int index) const { return chatRoomMessageInfoList.at(index); }
  const Line& GetMainChatMsgItemDataByIndex(int index) const { return mainUIChatMsgList.at(index); }
  bool CheckUserInBlackList(uint64_t uid) const {
    return std::ranges::count(blackUserList, uid, &User::getUid) > 0;
  }

  void FilterChatMsg() {
    chatRoomMessageInfoList.clear();
    mainUIChatMsgList.clear();
    for (const Line& line : oriRoomChatList) {
      if (!IsShown(line)) continue;
      chatRoomMessageInfoList.push_back(line);
      if (line.getRoomId() != NoticeMsgId) mainUIChatMsgList.push_back(line);
    }
  }
  void FilterAllianceChatMsg() {
    allianceChatList.clear();
    std::ranges::copy_if(allianceOriChatList, std::back_inserter(allianceChatList),
                         [this](const Line& line) { return IsShown(line); });
  }

  // The alliance's lines, for the room of another alliance or of none.
  void ClearAllianceLines() {
    allianceOriChatList.clear();
    allianceChatList.clear();
  }

  void ClearAllData() {
    allianceOriChatList.clear();
    allianceChatList.clear();
    oriRoomChatList.clear();
    chatRoomMessageInfoList.clear();
    mainUIChatMsgList.clear();
    roomList.clear();
    roomIds.clear();
    blackUserList.clear();
    isFirstInChat = true;
    isNeedRequest = true;
  }

  int roomType = ChatType::ROOMCHAT;  // What the chat window shows.
  unsigned currentSelectRoomType = 101;
  std::string currentSelectRoomSubType = "1_1";
  std::optional<Room> roomInfo;

  // As received, so that unblocking somebody brings their lines back.
  Lines oriRoomChatList;
  Lines allianceOriChatList;
  // Without blocked senders; the main screen's also without the notice. Others hold references to
  // these, so they are only ever refilled.
  Lines chatRoomMessageInfoList;
  Lines mainUIChatMsgList;
  Lines allianceChatList;

  std::vector<User> blackUserList;
  std::vector<Room> roomList;
  std::vector<int> roomIds;  // The types in roomList, ascending.

  // The world list holds no notice yet, as after each full list of its room.
  bool isFirstInChat = true;
  bool isNeedRequest = true;  // No list of lines has come yet.

 protected:
  static bool IsAllianceRoom(const Room& room) { return room.getRoomType() == AllianceChat; }
  static uint64_t SenderOf(const Line& line) { return line.uidinfo().getUid(); }
  static bool IsOwn(const Line& line) {
    return std::cmp_equal(SenderOf(line), PlayerFacts::Instance().id());
  }
  bool IsShown(const Line& line) const { return !CheckUserInBlackList(SenderOf(line)); }

  // The oldest lines go; the list itself stays, for those that hold a reference to it.
  static void KeepTail(Lines& lines) {
    if (lines.size() > MaxLines) lines.erase(lines.begin(), lines.end() - MaxLines);
  }

  // A full list of one room, ordered; the caller posts what it says. True for the alliance's.
  template <class List>
  bool StoreFullList(const List& list) {
    Lines lines(list.getChatMessage().begin(), list.getChatMessage().end());
    std::ranges::stable_sort(lines, {}, &Line::getOrder);
    KeepTail(lines);
    if (IsAllianceRoom(*list.getChatRoom())) {
      allianceOriChatList = std::move(lines);
      FilterAllianceChatMsg();
      return true;
    }
    roomInfo = *list.getChatRoom();
    oriRoomChatList = std::move(lines);
    FilterChatMsg();
    // The new lines have no notice among them: the chat window adds it again.
    isFirstInChat = true;
    return false;
  }

  // The oldest lines are cut off once all are in, not once for each.
  template <class Range>
  void AppendWorldLines(const Range& lines) {
    for (const Line& line : lines) {
      oriRoomChatList.push_back(line);
      if (!IsShown(line)) continue;
      chatRoomMessageInfoList.push_back(line);
      mainUIChatMsgList.push_back(line);
    }
    KeepTail(oriRoomChatList);
    KeepTail(chatRoomMessageInfoList);
    KeepTail(mainUIChatMsgList);
  }
  template <class Range>
  void AppendAllianceLines(const Range& lines) {
    for (const Line& line : lines) {
      allianceOriChatList.push_back(line);
      if (IsShown(line)) allianceChatList.push_back(line);
    }
    KeepTail(allianceOriChatList);
    KeepTail(allianceChatList);
  }

  // An absent list keeps the old block list, but the lines are filtered again all the same.
  template <class List>
  void StoreBlackList(const List* list) {
    if (list) blackUserList.assign(list->getBlackList().begin(), list->getBlackList().end());
    FilterChatMsg();
    FilterAllianceChatMsg();
    Notify(ApplicationCMD::CHAT_ROOM_BLACK_LIST);
  }
  template <class List>
  void StoreRoomList(const List* list) {
    roomIds.clear();
    if (list) {
      roomList.assign(list->getRoomInfos().begin(), list->getRoomInfos().end());
      std::set<int> types;
      for (const Room& room : roomList) types.insert(static_cast<int>(room.getRoomType()));
      roomIds.assign(types.begin(), types.end());
    }
    Notify(ApplicationCMD::CHAT_ROOM_LIST);
  }

  // The rooms of the selected type that the player's level allows.
  std::vector<Room> SubRoomsOpenToPlayer() const {
    std::vector<Room> rooms;
    std::ranges::copy_if(roomList, std::back_inserter(rooms), [this](const Room& room) {
      const auto row = ConfChatRoom::Get(static_cast<int>(room.getRoomSubType()));
      return room.getRoomType() == currentSelectRoomType && row &&
             row->needLevel <= PlayerFacts::Instance().level();
    });
    return rooms;
  }
};
