// What the game connection and the chat connection have in common: a client, whether it is
// connected or connecting, and the binding to a facade and its events.
#pragma once

#include <string_view>

#include "net/net.h"
#include "net/net_events.h"
#include "net/tcp_client.h"

class RequestWait;

class ConnectionManager : public Object {
 public:
  ::TcpClient& TcpClient() { return client_; }
  bool IsConnected() const { return is_connected_; }
  void SetIsConnected(bool connected) { is_connected_ = connected; }

  void Init();
  void Dispose();
  // Binding twice binds once.
  virtual void RegisterEvents();
  void UnregisterEvents() { bound_.End(); }

  // Once a frame.
  void Update();

  // While a connect is running, this only remembers the address for ReConnect.
  void Connect(const ServerAddress& address);
  void ReConnect();
  void Disconnect();
  virtual void Send(const msg_base& msg, bool isWait) = 0;

  // Neither connected nor connecting: the client is not pumped, so no close is reported. A
  // connect that was held back is dropped.
  void ResetValue();
  void SetReConnState() { re_conn_ = false; }
  void ClearDnsData();
  // Makes the next ping due at once.
  void SetHeartBeat();

  virtual void LogInfo(std::string_view text) const;

  // How many connections in a row the server has ended with what the client cannot read. The
  // first is logged as an error, the rest only counted.
  int RefusedInARow() const { return refused_in_a_row_; }
  void ForgiveRefusals() { refused_in_a_row_ = 0; }
  // Whether a connect waits, after such connections, for its time or for the player.
  bool IsHeldBack() const { return held_back_; }
  // Tells the player that the server's replies cannot be read; the button makes the connect that
  // is held back.
  void AskToTryAgain();

 protected:
  struct Wiring {
    std::string_view name;
    std::string_view log_prefix;
    ConnectionHooks& (*hooks)();
    ConnectionEvents& (*events)();
    WaitingEvents& (*waiting)();
    RequestWait& (*wait)();
    // The chat connection's own lines: its connect line tells whether one is running, and
    // forgetting its addresses writes none.
    bool chat_lines = false;
    // After a connection that ended in what cannot be read, the next connect waits, each time
    // longer, and after a few in a row it waits for the player. The chat's waits are the session
    // manager's.
    bool holds_back = false;
  };

  explicit ConnectionManager(Wiring wiring) : wiring_(wiring) {}

  static bool IsReachable();
  virtual void OnUnreachable() = 0;

  ::TcpClient client_;
  Scope bound_;

 private:
  void OnConnect();
  void OnConnectFailed();
  void OnClose();
  void HoldBack();
  void ConnectHeld();

  const Wiring wiring_;
  ServerAddress address_;
  bool is_connected_ = false;
  bool connecting_ = false;
  bool re_conn_ = false;
  int refused_in_a_row_ = 0;
  bool held_back_ = false;
  double held_until_ = 0;  // Real time; infinite while the player is asked.
};
