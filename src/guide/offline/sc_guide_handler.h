// The server's side of the offline first tutorial: its canned battles, and the answer to its end.
#pragma once

#include "net/message_handler.h"
#include "protocol/messages_fwd.h"

class SCGuideHandler final : public IMessageHandler {
 public:
  void Register() override;

  static void OnSCNewPlayerBattle(const msg::SCNewPlayerBattle& reply);
  static void OnSCComleteNewGuide(const msg::SCComleteNewGuide& reply);
};
