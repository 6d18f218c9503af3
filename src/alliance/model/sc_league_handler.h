// Hands the server's alliance messages to AllianceModel, and reports the results of requests.
#pragma once

#include "net/message_handler.h"

class SCLeagueHandler final : public IMessageHandler {
 public:
  void Register() override;

  // Its body, if any, is the script layer's.
  static void OnSCLeagueBossInfo(const msg::SCLeagueBossInfo& message);

 private:
  void RegisterState();
  void RegisterJoining();
  void RegisterManagement();
  void RegisterWar();
};
