// Handles the server's system messages: notices, switches, the clock and the end of a login.
#pragma once

#include "engine/base/signal.h"
#include "net/message_handler.h"
#include "protocol/messages_fwd.h"

class SCCommonHandler final : public IMessageHandler {
 public:
  void Register() override;

  // Whether the pushes of a login have ever been complete, and the signal each time that they are.
  static bool IsSCInit();
  static Signal<>& OnConnectSucceed();

  // Its body is the script layer's, if it has one; no message is routed here.
  static void OnCSGmCmd(const msg::CSGmCmd& command);
  // Their bodies, if any, are the script layer's.
  static void OnSCBonusInfo(const msg::SCBonusInfo& message);
  static void OnSCKick(const msg::SCKick& message);
  static void OnSCReconnectResult(const msg::SCReconnectResult& message);
  static void OnSCGameError(const msg::SCGameError& message);
  static void OnSCShowZenkSdkButton(const msg::SCShowZenkSdkButton& message);
};
