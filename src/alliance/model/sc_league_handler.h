// Hands the server's alliance messages to AllianceModel, and reports the results of requests.
#pragma once

#include "net/message_handler.h"

class SCLeagueHandler final : public IMessageHandler {
 public:
  void Register() override;

 private:
  void RegisterState();
  void RegisterJoining();
  void RegisterManagement();
  void RegisterWar();
};
