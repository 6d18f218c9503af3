// How features talk to the game server and the chat server.
//
//   msg::CSHeroLock request;
//   request.setHeroId(id);
//   Net::Send(request, true);
//
// A call does nothing until the connection's manager has bound it.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "protocol/messages_fwd.h"

// A server, and the one to try when its name does not resolve.
struct ServerAddress {
  std::string ip;
  int port = 0;
  std::string backupIp = {};
  int backupPort = 0;
};

// What can be asked of a connection. A test without a server can listen to SendWait.
struct ConnectionHooks {
  Signal<> SelectServer;
  Signal<const msg_base&, bool> SendWait;
  Signal<const ServerAddress&> Connect;
  Signal<> ReConnect;
  Signal<> Disconnect;
};

struct GameConnectionHooks : ConnectionHooks {
  Signal<int, std::string_view, bool> HotSendWait;
  Signal<> HandShakeSuccess;
};

class Net {
 public:
  // Any message from the server ends the wait; `isWait` shows the waiting indicator until then.
  static void Send(const msg_base& data, bool isWait);
  // For the script layer, which encodes its own requests.
  static void Send(int msgId, std::string_view buf, bool isWait);

  static void Connect(const ServerAddress& address);
  static void ReConnect();
  static void Disconnect();
  static void HandShakeSuccess();

  static GameConnectionHooks& Hooks();
};

class NewChatNet {
 public:
  // `isWait` watches for a time-out; chat has no waiting indicator.
  static void Send(const msg_base& data, bool isWait);

  static void Connect(const ServerAddress& address);
  static void ReConnect();
  static void Disconnect();

  static ConnectionHooks& Hooks();
};
