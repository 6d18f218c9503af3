// Keeps the troops in step with the server, and shows what came of growing one.
#pragma once

#include "net/message_handler.h"

class SCTroopHandler final : public IMessageHandler {
 public:
  void Register() override;

  static void OnSCTroopInit(const msg::SCTroopInit& init);
  static void OnSCTroopUpdate(const msg::SCTroopUpdate& update);
  static void OnSCTroopUpgrade(const msg::SCTroopUpgrade& reply);
  static void OnSCTroopGradeUp(const msg::SCTroopGradeUp& reply);
  static void OnSCTroopTransform(const msg::SCTroopTransform& reply);
};
