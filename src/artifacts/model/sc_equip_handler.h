// Hands the server's messages about artifacts to their model.
#pragma once

#include "net/message_handler.h"

class ArtifactModel;

class SCEquipHandler final : public IMessageHandler {
 public:
  void Register() override;

 private:
  template <class Message>
  void Forward(void (ArtifactModel::*method)(const Message&));
};
