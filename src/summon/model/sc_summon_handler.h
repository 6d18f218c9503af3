// Hands the server's summon replies to the summon model.
#pragma once

#include "net/message_handler.h"

class SCSummonHandler final : public IMessageHandler {
 public:
  void Register() override;
};
