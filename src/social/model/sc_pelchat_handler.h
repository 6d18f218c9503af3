// Signs in to the chat server and hands its messages to NewChatModel.
#pragma once

#include "net/message_handler.h"

class SCPelchatHandler final : public IMessageHandler {
 public:
  static void RequestChatLogin();

  void Register() override;
};
