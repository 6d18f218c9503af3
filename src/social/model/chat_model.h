// The older chat that rides on the game connection. Nothing asks it for lines any more, but a
// server that pushes them fills it, and its events reach the chat window like the chat server's.
#pragma once

#include "core/singleton.h"
#include "net/message_handler.h"
#include "protocol/legacy_chat.pb.h"
#include "social/model/chat_rooms.h"

class ChatModel final
    : public SimpleSingleton<ChatModel>,
      public ChatRooms<msg::DChatRoomInfo, msg::DChatMessageInfo, msg::DChatUserInfo> {
 public:
  ChatModel() {
    currentSelectRoomType = 0;
    isNeedRequest = false;
  }

  void OnSCGainChatMessage(const msg::SCGainChatMessage& list);
  void SCSendChatMessage(const msg::SCSendChatMessage& push);
  void SCBlackList(const msg::SCBlackList* list);
  void SCGainRoomListMessage(const msg::SCGainRoomListMessage* list);

  // Ordered by sub-room.
  std::vector<msg::DChatRoomInfo> GetSubChatRoom() const;
};

class SCChatHandler final : public IMessageHandler {
 public:
  void Register() override;
};
