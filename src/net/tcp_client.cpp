/*
 * Runs one framed connection from name lookup to close. Connect starts a lookup or reuses the last
 * one, Open makes the Link, and DealMessage, called each frame, moves everything on: it polls the
 * lookup, pumps the link and raises the callbacks. State that belongs to a single connection sits
 * in attempt_, which Close replaces whole. ready_ outlives Close, so that the next DealMessage can
 * still raise OnClose. Callbacks may close or reconnect in the middle of a pump, which closes_
 * reveals.
 */
#include "net/tcp_client.h"

#include "config/global_constants.h"
#include "core/event_helper.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/system/device.h"
#include "net/frame.h"
#include "net/msg_handler.h"
#include "net/net_connect_manager.h"
#include "net/net_host.h"
#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "protocol/msg_def.h"

namespace {

constexpr int kMaxUnansweredPings = 3;
constexpr double kPauseAfterPeerClose = 1;

struct LastSequence {
  int value = 0;
};

// There the player would otherwise be left looking at a window that does nothing.
bool IsWaitingOnLoginWindow() {
  const auto& is_open = NetHost::Instance().ui.is_open;
  return is_open(NetHost::Window::kLogin) && !is_open(NetHost::Window::kBan);
}

}  // namespace

// Held in a service, so the number is shared by all clients and survives Close.
int TcpClient::lastMsgSeq() { return Service<LastSequence>().value; }

// The reading thread uses the registry, which therefore has to be the older service.
TcpClient::TcpClient() { MsgHandler::RegisteredIds(); }

// ready_ is cleared after Close so that the replaced connection raises no OnClose. A kept lookup
// result is reused whatever host the new address names, so a change of host needs ClearIp first.
void TcpClient::Connect(const ServerAddress& address) {
  address_ = address;
  LogInfo("TcpClient Connect ip={},port={}", address.ip, address.port);
  LogInfo("[TcpClient]----------[Connect],Close()");
  Close();
  ready_ = false;
  refused_stream_.clear();
  if (resolved_) return Open();
  attempt_.lookup = Lookup{HostLookup(address_.ip), false, Clock::RealTime()};
  PollLookup();
}

// Loops so that a backup lookup started here is polled in the same call. Each lookup has its own
// clock: with a ConnectTimeout of 8, a main host and a backup that both hang fail after about 16
// seconds.
void TcpClient::PollLookup() {
  while (attempt_.lookup) {
    const Lookup& lookup = *attempt_.lookup;
    const bool late = ConnectTimeout > 0 && Clock::RealTime() - lookup.started > ConnectTimeout;
    if (!lookup.host.Done() && !late) return;

    // Taken out before the reset below, which destroys what the lookup reference points to.
    Resolved found{lookup.host.Addresses(), lookup.is_backup};
    attempt_.lookup.reset();
    if (!found.addresses.empty()) {
      resolved_ = std::move(found);
      Open();
    } else if (!found.is_backup && !address_.backupIp.empty()) {
      attempt_.lookup = Lookup{HostLookup(address_.backupIp), true, Clock::RealTime()};
    } else {
      LogError("{}DNS resolve fail!", ConnectTimeout > 0 ? "asyn " : "");
      attempt_.failed = true;
    }
  }
}

// Needs resolved_ with at least one address; PollLookup stores no empty list. A failure is only
// noted here, and DealMessage reports it later.
void TcpClient::Open() {
  const auto& [addresses, is_backup] = *resolved_;
  LogInfo("TcpClient Connect===_socket==");
  for (const std::string& address : addresses) LogInfo("{}", address);
  LogInfo("connect to ip v{}", addresses.front().find(':') == std::string::npos ? 4 : 6);
  try {
    // The port has to come from the same pair as the host that resolved.
    const int port = is_backup ? address_.backupPort : address_.port;
    attempt_.link = std::make_unique<Link>(addresses, port, encrypt_);
    attempt_.fresh = true;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    LogInfo("[TcpClient]----------[Connect] Exception,Close()");
    // The addresses and is_backup bindings point into resolved_ and must not be used after this.
    ClearIp();
    attempt_.failed = true;
  }
}

// Keeps the final traffic figures for GetTraffic, then drops link, lookup, cipher, sequence and
// heartbeat together. OnClose is not raised here but by ReportClose.
void TcpClient::Close() {
  if (attempt_.link) {
    closed_traffic_ = attempt_.link->GetTraffic();
    closed_traffic_.phase = Traffic::Phase::kClosed;
  } else {
    LogInfo("TcpClient==Close===return==={}", address_.port);
  }
  attempt_ = Attempt();
  ++closes_;
}

void TcpClient::Send(const msg_base& msg) { WriteFrame(MsgId(msg), EncodeMessage(msg)); }

void TcpClient::SendRaw(int msgId, std::string_view buf) {
  LogInfo("SendRaw=========msgid====={}", msgId);
  WriteFrame(msgId, buf);
}

bool TcpClient::CanSend() const {
  return ready_ && attempt_.link && !attempt_.send_failed &&
         attempt_.state != Link::State::kPeerClosed;
}

void TcpClient::WriteFrame(int id, std::string_view body) {
  if (!ready_ || !attempt_.link) return;
  // The count is raised first, so the first frame of each connection carries 1.
  std::string frame = EncodeFrame(id, ++attempt_.seq, body);
  // The length prefix stays plain. The cipher runs on from frame to frame, so frames must be
  // written in the order they are enciphered.
  if (attempt_.rc4) attempt_.rc4->Crypt(std::span(frame).subspan(kFrameLengthSize));
  Write(frame);
}

void TcpClient::Write(std::string_view bytes) {
  if (attempt_.send_failed || attempt_.state == Link::State::kPeerClosed) return;
  if (const std::error_code error = attempt_.link->Write(bytes)) {
    LogError("[TcpClient]----------[rawSend] exception==={}", error.value());
    attempt_.send_failed = true;  // The next pump closes, after dispatching what did arrive.
  }
}

void TcpClient::DealMessage() {
  PollLookup();
  if (attempt_.link) {
    // A new link is first read at the next call. Otherwise a connection that the reading thread
    // made at once would be seen a frame before one it made a moment later.
    if (!std::exchange(attempt_.fresh, false)) Pump();
  } else if (std::exchange(attempt_.failed, false)) {
    OnConnectFailed();
  } else if (!attempt_.lookup) {
    ReportClose();
  }
}

void TcpClient::ReportClose() {
  LogInfo("DealMessage============_socket == null");
  // Cleared before OnClose, so each connection reports its end once and the callback may
  // reconnect.
  if (!std::exchange(ready_, false)) return;
  LogInfo("TcpClient =====onCloseProc");
  OnClose();
}

void TcpClient::Pump() {
  Link::News news = attempt_.link->Take();
  if (news.state == Link::State::kConnecting) return;
  if (news.state == Link::State::kConnectFailed) {
    LogInfo("onConnected=====False");
    // Reset before the callback, since OnConnectFailed may start a new attempt that must survive.
    // No OnClose follows, because ready_ has been false since Connect.
    attempt_ = Attempt();
    return OnConnectFailed();
  }

  // Must precede Announce: WriteFrame would drop the handshake while ready_ is false.
  ready_ = true;
  NoteEnd(news);
  const int closes = closes_;
  // With encryption on, the connection is not announced until the key has arrived.
  if (!attempt_.announced && (!encrypt_ || !news.key.empty())) Announce(news.key);
  if (closes != closes_) return;
  for (const auto& batch : news.batches) {
    for (const MsgWrap& message : batch->messages) Dispatch(message);
  }
  // After a callback has closed, link is null or a different one, and these batches belong to
  // neither.
  if (closes != closes_) return;
  attempt_.link->GiveBack(std::move(news.batches));

  // Comes after the dispatch, so messages that arrived before the end are still handled.
  if (attempt_.send_failed || Clock::RealTime() >= attempt_.close_time) return Close();
  // Carries no new bytes, but an error returned by the link is noted and closes at the next pump.
  Write({});
  if (IsSendHeartBeat()) {
    WriteFrame(MsgDef::CSPing, {});
    MsgHandler::Log(fmt::format("CSPing====={}", address_.port));
  }
}

// A reset connection is left to the heartbeat or to the next send.
void TcpClient::NoteEnd(const Link::News& news) {
  // Goes on only when the state changes. Otherwise close_time would move forward every frame and
  // the pause after a peer close would never run out.
  if (std::exchange(attempt_.state, news.state) == news.state) return;
  if (news.state == Link::State::kBadStream) {
    LogInfo("[TcpClient]----------[AsyncRecv_Completed] Exception,Close()==={}", news.error);
    refused_stream_ = news.error;
    attempt_.close_time = Clock::RealTime();
  } else if (news.state != Link::State::kOpen) {
    LogInfo("socket closed 1===1==={}=======0==={}", news.error, address_.port);
    if (news.state == Link::State::kPeerClosed) {
      attempt_.close_time = Clock::RealTime() + kPauseAfterPeerClose;
    }
  }
}

// The cipher is set up before the first frame goes out, and the handshake is written before
// OnConnect, whose own messages therefore follow it.
void TcpClient::Announce(const std::string& key) {
  attempt_.announced = true;
  if (!key.empty()) attempt_.rc4.emplace(key);
  if (!OnConnect) return;
  if (address_.port == GlobalConstants::Instance().HandshakePort) StartHandShake();
  OnConnect();
}

void TcpClient::Dispatch(const MsgWrap& message) {
  EventHelper::Do(OnMessage, message.msgid);
  // An answer clears the count and restarts the interval.
  if (message.msgid == MsgDef::SCPing) SetHeartBeat(Clock::RealTime(), 0);
  if (message.msg) {
    if (message.msgid == MsgDef::SCPelChatLoginResult) attempt_.ready_heart = true;
    if (message.msgid != MsgDef::SCHandshake && message.sequence > 1) {
      Service<LastSequence>().value = message.sequence;
    }
    EventHelper::Do([&] {
      if (!NetHost::Instance().game.hold_message(message.msgid, *message.msg)) {
        MsgHandler::Call(message.msgid, *message.msg);
      }
    });
  }
  if (message.hotMsg) {
    EventHelper::Do([&] {
      const Payload parsed = MsgHandler::ParseILMesage(message.msgid, *message.hotMsg);
      if (!parsed.IsEmpty()) MsgHandler::CallIL(message.msgid, parsed);
    });
  }
}

void TcpClient::StartHandShake() {
  LogInfo("<color=#20ffa0> send handShake</color>");
  WriteFrame(MsgDef::CSHandshake, {});
  hand_shake_timeout_.Stop();
  hand_shake_timeout_ = Delay(HandShakeTimeout, {this, &TcpClient::OnHandShakeTimeout});
  // Dated back one interval, so the first ping is due as soon as ready_heart allows it.
  SetHeartBeat(Clock::RealTime() - kPingInterval, 0);
}

void TcpClient::HandShakeSuccess() {
  hand_shake_fail_num_ = 0;
  LogInfo("<color=#20ffa0> handShake success </color>");
  hand_shake_timeout_.Stop();
  attempt_.ready_heart = true;
}

// The failure count lies outside attempt_ and so adds up over reconnects: failures 1 and 2 close
// the connection, the third shows the tip and starts again from 0. On the login window the tip
// comes at the first.
void TcpClient::OnHandShakeTimeout() {
  if (attempt_.ready_heart) return;
  NetHost::Instance().ui.show_network_tip();
  LogInfo("<color=#20ffa0> handShake timeout  Fail Num：{}</color>", ++hand_shake_fail_num_);
  const bool gave_up = hand_shake_fail_num_ >= MaxHandShakeFailNum;
  if (gave_up) hand_shake_fail_num_ = 0;
  if (gave_up || IsWaitingOnLoginWindow()) {
    NetConnectManager::Instance().UnConnectTip();
  } else {
    Close();
  }
}

bool TcpClient::IsSendHeartBeat() {
  if (!ready_ || !attempt_.ready_heart) return false;
  // Tested before the interval, so the check that follows the third unanswered ping closes.
  if (attempt_.heart_beat_num >= kMaxUnansweredPings) {
    if (address_.port == GlobalConstants::Instance().Port && IsWaitingOnLoginWindow()) {
      NetConnectManager::Instance().UnConnectTip();
    }
    Close();
    LogInfo("[TcpClient]----------[IsSendHeartBeat] Close(){}", address_.port);
    return false;
  }
  if (Clock::RealTime() - attempt_.heart_beat_time <= kPingInterval) return false;
  SetHeartBeat(Clock::RealTime(), attempt_.heart_beat_num + 1);
  return true;
}

// Until the first call the time is infinite and no ping falls due.
void TcpClient::SetHeartBeat(double time, int num) {
  attempt_.heart_beat_time = time;
  attempt_.heart_beat_num = num;
}

// True also when there is no link, so it does not mean that a message can be sent; CanSend tells
// that.
bool TcpClient::GetConnectState() const {
  if (Service<Device>().reachability == Reachability::None) return false;
  return !attempt_.link || attempt_.link->GetTraffic().phase == Traffic::Phase::kOpen;
}

Traffic TcpClient::GetTraffic() const {
  if (attempt_.link) return attempt_.link->GetTraffic();
  if (attempt_.lookup && !attempt_.lookup->host.Done()) {
    return {.phase = Traffic::Phase::kConnecting, .remote_port = address_.port};
  }
  return closed_traffic_;
}
