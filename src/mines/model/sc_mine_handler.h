// The server's messages about the mine war.
#pragma once

#include "net/message_handler.h"

class SCMineHandler final : public IMessageHandler {
 public:
  void Register() override;
};
