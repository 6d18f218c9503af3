// Keeps the bag and its badge in step with the server.
#pragma once

#include "net/message_handler.h"

class SCItemHandler final : public IMessageHandler {
 public:
  void Register() override;

  static void OnSCItemInit(const msg::SCItemInit& init);
  static void OnSCItemChange(const msg::SCItemChange& change);
  static void OnSCUseItemResChange(const msg::SCUseItemResChange& change);
};
