// What the chat server has said: the world room's and the alliance's lines, the block list and the
// rooms. A line of the player's own arrives like any other, when the server pushes it back.
#pragma once

#include <optional>
#include <vector>

#include "common/list_preferences.h"
#include "core/singleton.h"
#include "protocol/chat.pb.h"

class NewChatModel final : public SimpleSingleton<NewChatModel> {
 public:
  using Lines = std::vector<msg::DPelChatMessageInfo>;

  // The room id of the notice that the chat window adds itself.
  static constexpr std::string_view NoticeMsgId = "-100";
  // The room type of the alliance's room.
  static constexpr unsigned AllianceChat = 1000;

  void OnSCGainChatMessage(const msg::SCPelChatGainMessage& list);
  void SCSendChatMessage(const msg::SCPelChatSendMessage& push);
  void SCBlackList(const msg::SCPelChatBlackList& list);
  void SCGainRoomListMessage(const msg::SCPelChatGainRoomListMessage& list);
  static void OnSCChatChangeChatRoom(const msg::SCPelChatChangeChatRoom& reply);

  const msg::DPelChatMessageInfo& GetItemDataByIndex(int index) const {
    return chatRoomMessageInfoList.at(index);
  }
  const msg::DPelChatMessageInfo& GetMainChatMsgItemDataByIndex(int index) const {
    return mainUIChatMsgList.at(index);
  }
  // The rooms of the selected type that the player's level allows.
  std::vector<msg::DPelChatRoomInfo> GetSubChatRoom() const;
  bool CheckUserInBlackList(uint64_t uid) const;

  void FilterChatMsg();
  void FilterAllianceChatMsg();
  void ClearAllData();

  int roomType = ChatType::ROOMCHAT;  // What the chat window shows.
  unsigned currentSelectRoomType = 101;
  std::string currentSelectRoomSubType = "1_1";
  std::optional<msg::DPelChatRoomInfo> roomInfo;

  // As received, so that unblocking somebody brings their lines back.
  Lines oriRoomChatList;
  Lines allianceOriChatList;
  // Without blocked senders; the main screen's also without the notice.
  Lines chatRoomMessageInfoList;
  Lines mainUIChatMsgList;
  Lines allianceChatList;

  std::vector<msg::DPelChatUserInfo> blackUserList;
  std::vector<msg::DPelChatRoomInfo> roomList;
  std::vector<int> roomIds;  // The types in roomList, ascending.

  bool isFirstInChat = true;
  bool isNeedRequest = true;  // No list of lines has come yet.
  bool isChatLoginResult = false;

 private:
  bool IsShown(const msg::DPelChatMessageInfo& line) const;
  void AddWorldLines(const msg::SCPelChatSendMessage& push);
  void AddAllianceLines(const msg::SCPelChatSendMessage& push);
};
