// The server's messages about teams, and about the activity stages, which the script layer runs.
#pragma once

#include "net/message_handler.h"

class SCActivitybarrierHandler final : public IMessageHandler {
 public:
  void Register() override;
};
