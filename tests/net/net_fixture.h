// The network layer alone against a sandbox, over real sockets and on a clock of the test's own.
// Plain fields stand in for the windows and tips, and a small handler for the account's.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "net/message_handler.h"
#include "net/net_connect_manager.h"
#include "net/net_host.h"
#include "net/net_manager.h"
#include "protocol/session.pb.h"
#include "sandbox/server/sandbox.h"
#include "tests/support/log_check.h"

class NetFixture : public testing::Test {
 protected:
  using Window = NetHost::Window;

  // Most tests start a while after the client did, past the wait before a first reconnect.
  explicit NetFixture(bool long_after_start_up = true);

  static NetConnectManager& Session() { return NetConnectManager::Instance(); }

  void StartClient();
  void RestartClient();
  // Through the debug panel's road. True when the initial pushes have come.
  bool LogIn(const std::string& account = "ada", const std::string& password = "open sesame");
  bool Connect();
  void Frame(double seconds = 1.0 / 60);
  void Play(double seconds);

  template <class Request>
  int Sent() const {
    return static_cast<int>(server->Requests<Request>().size());
  }
  template <class Message>
  std::vector<Message> Received() const {
    std::vector<Message> found;
    for (const auto& each : received) {
      if (const auto* match = dynamic_cast<const Message*>(each.get())) found.push_back(*match);
    }
    return found;
  }
  std::vector<int> ReceivedIds() const;

  std::optional<sandbox::Sandbox> server;
  std::vector<std::shared_ptr<msg_base>> received;
  std::set<Window> open;
  std::optional<NetHost::Dialog> dialog;
  std::string login_token;
  std::string lobby_token;
  int64_t player_id = 0;
  bool wait_tip = false;
  bool network_tip = false;
  std::vector<std::string> toasts;
  bool in_battle = false;
  int session_resets = 0;
  int restarts = 0;

 private:
  class Handler;

  void FillHost();
};
