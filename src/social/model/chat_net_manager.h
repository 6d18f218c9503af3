// Every request of the chat connection. The answers come back through SCPelchatHandler.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/list_preferences.h"
#include "core/singleton.h"

// What a block-list change does.
enum class BlackListChange { kAdd = 0, kRemove = 1 };

class ChatNetManager final : public SimpleSingleton<ChatNetManager> {
 public:
  // Sent at each connect and reconnect of the chat socket.
  static void RequestChatLogin();
  // The world room, and the alliance's when the player is in one.
  static void RequestChatMsg();
  static void RequestGainChatMessage(unsigned type);
  // Nothing is sent for an empty line.
  static void RequestSendChatMessage(unsigned roomType, std::string_view content);
  static void RequestGainChatRoomList();
  static void RequestChangeChatRoom(std::string_view roomId);
  static void RequestGainBlackList();
  static void RequestModifyBlackList(int type, uint64_t userId);
};
