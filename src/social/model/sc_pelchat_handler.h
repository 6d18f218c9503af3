// Hands the chat server's answers and pushes to NewChatModel.
#pragma once

#include "net/message_handler.h"

class SCPelchatHandler final : public IMessageHandler {
 public:
  void Register() override;
};
