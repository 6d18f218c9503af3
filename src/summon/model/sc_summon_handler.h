// Hands the server's summon replies to the summon model.
#pragma once

#include "net/message_handler.h"

// It has no state: the handlers are static and feed a single shared model. A new reply type needs
// a handler here and an On line in Register.
class SCSummonHandler final : public IMessageHandler {
 public:
  void Register() override;

  static void OnSCSummonInfo(const msg::SCSummonInfo& info);
  static void OnSCSummonHero(const msg::SCSummonHero& reply);
  static void OnSCSummonOpenSignBox(const msg::SCSummonOpenSignBox& reply);
  static void OnSCSummonInfoNew(const msg::SCSummonInfoNew& info);
  static void OnSCSummonHeroNew(const msg::SCSummonHeroNew& reply);
  static void OnSCSummonOptionalHero(const msg::SCSummonOptionalHero& reply);
};
