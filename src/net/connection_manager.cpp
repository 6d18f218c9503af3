#include "net/connection_manager.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/system/device.h"
#include "net/wait_manager.h"

namespace {

constexpr int kReachabilityFrames = 60;
constexpr float kReconnectWaitSeconds = 10;

}  // namespace

void ConnectionManager::Init() {
  client_.SetEncrypt(false);
  RegisterEvents();
}

void ConnectionManager::Dispose() {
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
  address_ = address;
  if (connecting_) return;
  connecting_ = true;
  re_conn_ = false;
  client_.Connect(address_);
}

void ConnectionManager::ReConnect() {
  ::LogInfo("{}ReConnect ip={},port={}", wiring_.log_prefix, address_.ip, address_.port);
  if (connecting_) return;
  connecting_ = re_conn_ = true;
  client_.Connect(address_);
  wiring_.waiting().ShowWaitingWithTimeout.Emit(
      kReconnectWaitSeconds, {this, [this] { wiring_.events().OnReConnectFailed.Emit(); }});
}

void ConnectionManager::Disconnect() {
  LogInfo(fmt::format("[{}]----------[Disconnect],_client.Close", wiring_.name));
  client_.Close();
}

void ConnectionManager::ClearDnsData() {
  client_.ClearIp();
  if (!wiring_.chat_lines)
    LogInfo(fmt::format("[{}]----------[ClearDnsData],_client.ClearIp", wiring_.name));
}

void ConnectionManager::SetHeartBeat() {
  client_.SetHeartBeat(Clock::RealTime() - TcpClient::kPingInterval, 0);
}

void ConnectionManager::LogInfo(std::string_view text) const { WriteLog(LogLevel::Info, text); }

bool ConnectionManager::IsReachable() {
  return Service<Device>().reachability != Reachability::None;
}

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
  ResetValue();
  if (const std::string& refused = client_.RefusedStream(); refused.empty()) {
    refused_in_a_row_ = 0;
  } else if (refused_in_a_row_++ == 0) {
    LogError("{}The server sent what the client cannot read, and it connects less often: {}",
             wiring_.log_prefix, refused);
  }
  wiring_.events().OnDisConnect.Emit();
}
