// What the chat server has said: the world room's and the alliance's lines, the block list and the
// rooms. A line of the player's own arrives like any other, when the server pushes it back. The
// alliance's lines are those of the alliance the player is in, and go when the player leaves it.
#pragma once

#include <cstdint>
#include <optional>

#include "core/singleton.h"
#include "protocol/chat.pb.h"
#include "social/model/chat_rooms.h"

class NewChatModel final
    : public SimpleSingleton<NewChatModel>,
      public ChatRooms<msg::DPelChatRoomInfo, msg::DPelChatMessageInfo, msg::DPelChatUserInfo> {
 public:
  NewChatModel();

  void OnSCGainChatMessage(const msg::SCPelChatGainMessage& list);
  void SCSendChatMessage(const msg::SCPelChatSendMessage& push);
  // Without a list the old one stays, and the lines are filtered anew.
  void SCBlackList(const msg::SCPelChatBlackList* list);
  void SCGainRoomListMessage(const msg::SCPelChatGainRoomListMessage* list);
  static void OnSCChatChangeChatRoom(const msg::SCPelChatChangeChatRoom& reply);

  std::vector<msg::DPelChatRoomInfo> GetSubChatRoom() const;

  // Also forgets whose alliance's lines were asked for: the next session's chat login asks anew.
  void ClearAllData();
  // The alliance whose room the chat login asked for, 0 for none.
  void AskedForTheAllianceOf(int64_t alliance);
  // After any word about the player's alliance: on a change of alliance the old one's lines, its
  // unread count and the draft typed in its room go, and the new one's lines are asked for.
  void FollowTheAlliance();

  bool isChatLoginResult = false;

 private:
  void AddAllianceLines(const msg::SCPelChatSendMessage& push);

  // The alliance whose lines are held, 0 for none; unknown until the chat's login asks for them.
  std::optional<int64_t> alliance_;
};
