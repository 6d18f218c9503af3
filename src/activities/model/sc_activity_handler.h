// Hands the server's messages about timed activities to their models.
#pragma once

#include "net/message_handler.h"

class SCActivityHandler final : public IMessageHandler {
 public:
  void Register() override;
};
