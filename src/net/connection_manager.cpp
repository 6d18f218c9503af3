/*
 * Steers one TcpClient through connecting, reconnecting, waiting and closing. Requests come in
 * through the connection hooks, the client's callbacks turn its outcomes into flags, and the flags
 * decide which event is emitted. Update must run each frame, since it pumps the client and also
 * ends a timed wait. A connect that is held back counts as connecting, though the client has not
 * been asked yet, and ConnectHeld passes it on later with the newest address.
 */
#include "net/connection_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/language_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/system/device.h"
#include "net/net_host.h"
#include "net/wait_manager.h"

namespace {

constexpr int kReachabilityFrames = 60;
constexpr float kReconnectWaitSeconds = 10;
// After the first connection that ends in what cannot be read, the next connect waits this long,
// after each further one twice as long, up to the longest wait. After so many in a row the player
// is asked instead.
constexpr double kFirstHoldBack = 2;
constexpr double kLongestHoldBack = 30;
constexpr int kRefusalsBeforeAsking = 3;

}  // namespace

void ConnectionManager::Init() {
  client_.SetEncrypt(false);
  RegisterEvents();
}

void ConnectionManager::Dispose() {
  // The bindings end first, so closing the client does not come back through OnClose and emit
  // OnDisConnect.
  UnregisterEvents();
  LogInfo(fmt::format("[{}]----------[Dispose],_client.Close", wiring_.name));
  client_.Close();
}

void ConnectionManager::RegisterEvents() {
  UnregisterEvents();
  client_.OnConnect = {bound_, this, &ConnectionManager::OnConnect};
  client_.OnConnectFailed = {bound_, this, &ConnectionManager::OnConnectFailed};
  client_.OnClose = {bound_, this, &ConnectionManager::OnClose};
  client_.OnMessage = {bound_, [this](int msgid) { wiring_.wait().Received(msgid); }};

  ConnectionHooks& hooks = wiring_.hooks();
  hooks.SendWait.Add({bound_, this, &ConnectionManager::Send});
  hooks.Connect.Add({bound_, this, &ConnectionManager::Connect});
  hooks.ReConnect.Add({bound_, this, &ConnectionManager::ReConnect});
  hooks.Disconnect.Add({bound_, this, &ConnectionManager::Disconnect});
}

void ConnectionManager::Update() {
  if (!is_connected_ && !connecting_) return;
  if (held_back_) {
    // While the player is being asked, held_until_ is infinite and this comparison stays false, so
    // only the button leads on.
    if (Clock::RealTime() >= held_until_) ConnectHeld();
    return;
  }
  client_.DealMessage();
  if (Clock::Frame() % kReachabilityFrames == 0 && is_connected_ && !IsReachable()) OnUnreachable();
}

void ConnectionManager::Connect(const ServerAddress& address) {
  if (wiring_.chat_lines) {
    ::LogInfo("{}Connect ip={},port={},connecting={}", wiring_.log_prefix, address.ip, address.port,
              connecting_ ? "True" : "False");
  } else {
    ::LogInfo("{}Connect ip={},port={}", wiring_.log_prefix, address.ip, address.port);
  }
  // Stored before the early returns, so a connect that is already waiting goes to the latest
  // address.
  address_ = address;
  // The session manager hides every dialog before it connects, the question too.
  if (held_back_ && std::isinf(held_until_)) return AskToTryAgain();
  if (connecting_) return;
  connecting_ = true;
  re_conn_ = false;
  // connecting_ stays true through the wait. Without it Update would return at its first line and
  // the wait would not end.
  if (wiring_.holds_back && refused_in_a_row_ > 0) return HoldBack();
  client_.Connect(address_);
}

// The count of refusals is left alone, because OnClose calls this just before it updates the
// count.
void ConnectionManager::ResetValue() { is_connected_ = connecting_ = held_back_ = false; }

// A server that answers each login with what this client cannot read would otherwise be asked
// again at once, as often as it answers.
void ConnectionManager::HoldBack() {
  held_back_ = true;
  // What was asked on the spoiled connection is asked anew by the next login, not timed out.
  wiring_.wait().Remove();
  if (refused_in_a_row_ >= kRefusalsBeforeAsking) return AskToTryAgain();
  // The first refusal gives 2 * 2^0 = 2 seconds and the second 2 * 2^1 = 4. The third has already
  // gone to the player above.
  const double wait = std::min(kFirstHoldBack * std::exp2(refused_in_a_row_ - 1), kLongestHoldBack);
  held_until_ = Clock::RealTime() + wait;
  LogInfo(fmt::format("[{}]----------[Connect] in {} s", wiring_.name, wait));
}

void ConnectionManager::AskToTryAgain() {
  held_until_ = std::numeric_limits<double>::infinity();
  LogInfo(fmt::format("[{}]----------[Connect] waits for the player", wiring_.name));
  NetHost::Instance().ui.show_dialog({Tr("reconnect_title_unreadable"),
                                      Tr("reconnect_message_unreadable"),
                                      Tr("reconnect_button_try_again"),
                                      {this, [this] {
                                         NetHost::Instance().ui.hide_dialog();
                                         ConnectHeld();
                                       }}});
}

// Clearing the flag as it is read makes the held connect happen once. A button pressed after
// Disconnect or ResetValue finds it false and does nothing.
void ConnectionManager::ConnectHeld() {
  if (std::exchange(held_back_, false)) client_.Connect(address_);
}

void ConnectionManager::ReConnect() {
  ::LogInfo("{}ReConnect ip={},port={}", wiring_.log_prefix, address_.ip, address_.port);
  if (connecting_) return;
  // re_conn_ makes OnConnect and OnConnectFailed report a reconnect and hide the waiting display.
  // This path does not pass through HoldBack.
  connecting_ = re_conn_ = true;
  client_.Connect(address_);
  wiring_.waiting().ShowWaitingWithTimeout.Emit(
      kReconnectWaitSeconds, {this, [this] { wiring_.events().OnReConnectFailed.Emit(); }});
}

void ConnectionManager::Disconnect() {
  LogInfo(fmt::format("[{}]----------[Disconnect],_client.Close", wiring_.name));
  // The client knows nothing of a held connect, so connecting_ is cleared here. Left set, it would
  // turn away later calls to Connect.
  if (std::exchange(held_back_, false)) connecting_ = false;
  client_.Close();
}

void ConnectionManager::ClearDnsData() {
  client_.ClearIp();
  if (!wiring_.chat_lines)
    LogInfo(fmt::format("[{}]----------[ClearDnsData],_client.ClearIp", wiring_.name));
}

void ConnectionManager::SetHeartBeat() {
  // Dates the last ping one whole interval back.
  client_.SetHeartBeat(Clock::RealTime() - TcpClient::kPingInterval, 0);
}

void ConnectionManager::LogInfo(std::string_view text) const { WriteLog(LogLevel::Info, text); }

bool ConnectionManager::IsReachable() {
  return Service<Device>().reachability != Reachability::None;
}

// Flags change before the events, so listeners already see the new state. The refusal count is not
// reset here: a connection can open well and still end in something unreadable, so only its close
// tells.
void ConnectionManager::OnConnect() {
  is_connected_ = true;
  connecting_ = false;
  if (std::exchange(re_conn_, false)) {
    wiring_.events().OnReconnect.Emit();
    wiring_.waiting().HideWaiting.Emit();
  } else {
    wiring_.events().OnConnect.Emit();
  }
}

void ConnectionManager::OnConnectFailed() {
  LogWarning("{}Connection failed...", wiring_.log_prefix);
  // A failed reconnect and a failed first connect are reported through different events. A failure
  // while neither was running is only logged.
  const bool was_connecting = std::exchange(connecting_, false);
  if (std::exchange(re_conn_, false)) {
    wiring_.waiting().HideWaiting.Emit();
    wiring_.events().OnReConnectFailed.Emit();
  } else if (was_connecting) {
    wiring_.events().OnConnectTimeOut.Emit();
  } else {
    LogError("{}OnConncetFail not normal state", wiring_.log_prefix);
  }
}

void ConnectionManager::OnClose() {
  // State and count are settled before OnDisConnect, so a listener may call Connect at once: it is
  // not turned away as already connecting, and it is held back if this close was a refusal.
  ResetValue();
  if (const std::string& refused = client_.RefusedStream(); refused.empty()) {
    refused_in_a_row_ = 0;
  } else if (refused_in_a_row_++ == 0) {
    LogError("{}The server sent what the client cannot read, and it connects less often: {}",
             wiring_.log_prefix, refused);
  }
  wiring_.events().OnDisConnect.Emit();
}
