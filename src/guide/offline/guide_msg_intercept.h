// Holds back the building messages that would change a building while certain tutorial steps run,
// until the player taps the speed-up entry of the building menu or the connection comes back.
#pragma once

#include <memory>
#include <vector>

#include "protocol/messages_fwd.h"

class GuideMsgIntercept {
 public:
  struct InterceptMsg {
    int msgId = 0;
    std::shared_ptr<const msg_base> msg;
  };

  // True when the message is held: the caller must not deliver it now.
  static bool CheckInterceptMsg(int msgid, const msg_base& msg);
  // Delivers the held messages in arrival order. True when there were any.
  static bool CheckReleaseMsg();
  // Each frame: delivers what was held in a step that is no longer current.
  static void Update();
  // Drops the held messages; the steps whose holding has ended stay ended.
  static void Clear();
  static bool HasHeldMessages();
};
