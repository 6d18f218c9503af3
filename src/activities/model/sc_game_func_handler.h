// Hands the server's game-function messages (the seven-day sign-in among them) to their models.
#pragma once

#include "net/message_handler.h"

class SCGameFuncHandler final : public IMessageHandler {
 public:
  void Register() override;
};
