// Hands the server's building messages to the models that keep their data.
#pragma once

#include "net/message_handler.h"

class SCBuildingHandler final : public IMessageHandler {
 public:
  void Register() override;

  // The tutorial and the production windows also call these, without a message.
  static void OnSCBuyBuildingSuccess(int buildingId);
  static void SCUpgradeBuildingResultSucceed(int buildingId);
  static void SCBuildingTimerSucceed(const msg::SCBuildingTimer& timer);

 private:
  void RegisterCity();
  void RegisterBuilders();
  void RegisterProduction();
};
