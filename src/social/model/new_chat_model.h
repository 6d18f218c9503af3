// What the chat server has said: the world room's and the alliance's lines, the block list and the
// rooms. A line of the player's own arrives like any other, when the server pushes it back.
#pragma once

#include "core/singleton.h"
#include "protocol/chat.pb.h"
#include "social/model/chat_rooms.h"

class NewChatModel final
    : public SimpleSingleton<NewChatModel>,
      public ChatRooms<msg::DPelChatRoomInfo, msg::DPelChatMessageInfo, msg::DPelChatUserInfo> {
 public:
  void OnSCGainChatMessage(const msg::SCPelChatGainMessage& list);
  void SCSendChatMessage(const msg::SCPelChatSendMessage& push);
  // Without a list the old one stays, and the lines are filtered anew.
  void SCBlackList(const msg::SCPelChatBlackList* list);
  void SCGainRoomListMessage(const msg::SCPelChatGainRoomListMessage* list);
  static void OnSCChatChangeChatRoom(const msg::SCPelChatChangeChatRoom& reply);

  std::vector<msg::DPelChatRoomInfo> GetSubChatRoom() const;

  bool isChatLoginResult = false;

 private:
  void AddAllianceLines(const msg::SCPelChatSendMessage& push);
};
