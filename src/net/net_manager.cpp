/*
 * Fills in what differs between the game and chat connections on top of a shared
 * ConnectionManager: the services each one uses, how it sends, and what it does when the network
 * is lost. A game request is recorded with WaitManager before it reaches the client, so that it
 * can be sent again after a resume. Repeated losses on the game side end the session through
 * NetConnectManager, while the chat side only closes its own connection.
 */
#include "net/net_manager.h"

#include "core/language_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "net/msg_handler.h"
#include "net/net_connect_manager.h"
#include "net/net_host.h"
#include "net/wait_manager.h"
#include "protocol/catalogue.h"
#include "protocol/session.pb.h"

namespace {

// So many losses of the network within so many seconds end the session.
constexpr size_t kLossLimit = 3;
constexpr double kLossSeconds = 10;

// Passing this function rather than its result leaves it to ConnectionManager when the service is
// fetched.
template <class Base, class T>
Base& ServiceAs() {
  return Service<T>();
}

}  // namespace

// Net::Hooks returns the derived GameConnectionHooks, so a lambda narrows it to the base; the
// chat's Hooks already has that type.
NetManager::NetManager()
    : ConnectionManager({
          .name = "NetManager",
          .log_prefix = "",
          .hooks = []() -> ConnectionHooks& { return Net::Hooks(); },
          .events = ServiceAs<ConnectionEvents, NetEvent>,
          .waiting = ServiceAs<WaitingEvents, CommonEvent>,
          .wait = ServiceAs<RequestWait, WaitManager>,
          .holds_back = true,
      }) {}

void NetManager::RegisterEvents() {
  ConnectionManager::RegisterEvents();
  Net::Hooks().HotSendWait.Add({bound_, this, &NetManager::HotSend});
  Net::Hooks().HandShakeSuccess.Add({bound_, this, &NetManager::HandShakeSuccess});
}

// Add and Keep come before the send, so that a loss reported during it finds the request recorded.
// SayNotSent comes last because it asks whether Keep has taken the request.
void NetManager::Send(const msg_base& msg, bool isWait) {
  const bool sendable = client_.CanSend();
  WaitManager& waits = WaitManager::Instance();
  waits.Add(MsgId(msg), isWait);
  waits.Keep(msg);
  client_.Send(msg);
  MsgHandler::SendCall(MsgId(msg), msg);
  if (!sendable && isWait) SayNotSent(MsgId(msg));
}

// There is no msg_base to hand to SendCall, so these requests are neither traced nor repeated by
// its registered waits.
void NetManager::HotSend(int msgId, std::string_view buf, bool isWait) {
  const bool sendable = client_.CanSend();
  WaitManager& waits = WaitManager::Instance();
  waits.Add(msgId, isWait);
  waits.Keep(msgId, buf);
  client_.SendRaw(msgId, buf);
  if (!sendable && isWait) SayNotSent(msgId);
}

// A player who asked for something while the connection is down is told so at once, rather than
// left to wonder. The wait stays armed, for what its time-out does. A request that the session
// sends again by itself once it is back needs no word.
void NetManager::SayNotSent(int msgId) {
  if (WaitManager::Instance().UnansweredId() == msgId) return;
  WaitManager::Instance().SaidNotSent();
  NetHost& host = NetHost::Instance();
  // The offline tutorial answers requests itself, so there the notice would be wrong.
  if (!host.game.is_offline_guide()) host.ui.show_error_tip(Tr("network_request_not_sent"));
}

void NetManager::CheckConnect() {
  if (IsConnected() && IsReachable()) {
    if (client_.IsSendHeartBeat()) client_.Send(msg::CSPing());
    return;
  }
  LogInfo("[NetManager]=======CheckConnect,切回应用，socket断开");
  // Ends the session at once, without going through the retry loop.
  NetConnectManager::Instance().UnConnectTip();
}

void NetManager::OnUnreachable() {
  LogInfo("[NetManager]----------[UpdateCheckConnect],Net.Disconnect");
  if (!NetHost::Instance().game.is_in_battle()) {
    const double now = Clock::RealTime();
    // Losses at 0, 4 and 9 s make three and end the session. At 0, 6 and 12 s the first is more
    // than 10 s old by the third, so two remain and the connection is only dropped. Losses during
    // a battle are not counted.
    std::erase_if(time_out_list_, [&](double time) { return now - time > kLossSeconds; });
    time_out_list_.push_back(now);
    if (time_out_list_.size() >= kLossLimit) {
      time_out_list_.clear();
      return NetConnectManager::Instance().UnConnectTip();
    }
  }
  // The session id is kept, so the retry loop can still resume.
  Net::Disconnect();
}

NewChatNetManager::NewChatNetManager()
    : ConnectionManager({
          .name = "NewChatNetManager",
          .log_prefix = "NewChatNetManager ",
          .hooks = NewChatNet::Hooks,
          .events = ServiceAs<ConnectionEvents, NewChatNetEvent>,
          .waiting = ServiceAs<WaitingEvents, NewChatCommonEvent>,
          .wait = ServiceAs<RequestWait, ChatWaitManager>,
          .chat_lines = true,
      }) {}

void NewChatNetManager::Send(const msg_base& msg, bool isWait) {
  // Only awaited messages are noted, and none goes to Keep, so OnResumed does not send chat again.
  if (isWait) ChatWaitManager::Instance().Add(MsgId(msg));
  client_.Send(msg);
  MsgHandler::SendCall(MsgId(msg), msg);
}

void NewChatNetManager::LogInfo(std::string_view text) const {
  ::LogInfo("-><color=#7576EC> {} </color>", text);
}

void NewChatNetManager::CheckConnect() {
  if (IsConnected() && client_.GetConnectState()) return client_.Send(msg::CSPing());
  LogInfo("[NewChatNetManager]=======CheckConnect,切回应用，socket断开");
  // Whether the chat connects again is left to OnNewChatDisConnect.
  NewChatNet::Disconnect();
}

void NewChatNetManager::OnUnreachable() {
  LogInfo("[NewChatNetManager]----------[UpdateCheckConnect],NewChatNet.Disconnect");
  NewChatNet::Disconnect();
}
