// The registry that leads a received message to its handler. An id has one native handler, or any
// number of handlers in the script layer. Features register through IMessageHandler.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/payload.h"
#include "engine/base/signal.h"
#include "protocol/messages_fwd.h"

class MsgHandler {
 public:
  using Handler = Callback<void(const msg_base&)>;
  using ScriptHandler = Callback<void(const Payload&)>;

  // Replaces the id's native handler.
  static void Reg(int msgid, Handler func);
  static void UnReg(int msgid);
  // The ids that have a native handler, rising.
  static std::vector<int> RegisteredIds();

  // Takes the id over from its native handler. Two script handlers are the same when they have the
  // same owner and, if any, the same method; one that is added again moves to the end.
  static void RegIL(int msgid, ScriptHandler func);
  static void UnRegIL(int msgid, const ScriptHandler& func);

  struct Route {
    const msg_base* prototype = nullptr;  // Of what the native handler takes, if there is one.
    bool to_script = false;               // The script layer has asked for the id, now or earlier.
  };

  // Safe on any thread.
  static Route RouteOf(int msgid);

  // A reading thread's own copy of the routes, so that it takes no lock for each frame.
  class Routes {
   public:
    // Copies the routes again if any has changed since the last call.
    void Refresh();
    Route Of(int msgid) const;

   private:
    uint64_t version_ = 0;
    std::unordered_map<int, Route> routes_;
  };
  // Null without a native handler. Throws CodecError.
  static std::unique_ptr<msg_base> ParseMessage(int msgid, std::string_view body);
  static Payload ParseILMesage(int msgid, std::string_view body);

  // The message is of the type that the catalogue gives the id. A handler's exception reaches
  // the caller.
  static void Call(int msgid, const msg_base& msg) { RealCall(msgid, msg); }
  static void RealCall(int msgid, const msg_base& msg);
  // Raised when a native handler has returned.
  static Signal<int, const msg_base&>& OnHandled();
  // A handler's exception is logged.
  static void CallIL(int msgid, const Payload& msg);

  // Traces a request, and has one that is registered as waiting sent again when its wait runs out.
  static void SendCall(int msgid, const msg_base& msg);
  static void RegWaiting(int outMsg, int inMsg);
  static void UnRegWaiting(int outMsg, int inMsg);
  static bool ContainsOut(int outMsg);
  static bool ContainsIn(int inMsg);

  // The message's name, or its id in decimal.
  static std::string GetMsgdef(int msgid);
  // An info line, except during a battle.
  static void Log(std::string_view content);
};
