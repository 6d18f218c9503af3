// The server's messages about battles and the raid contest. Most bodies are the script layer's.
#pragma once

#include "net/message_handler.h"

class SCBattleHandler final : public IMessageHandler {
 public:
  void Register() override;
};

class SCRaidContestHandler final : public IMessageHandler {
 public:
  void Register() override;
};
