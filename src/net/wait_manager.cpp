/*
 * Times the latest request on each connection and decides what the player sees when no answer
 * comes. Add arms the wait, Received or Remove ends it, and Update, run once a frame, turns an
 * overdue wait into OnTimeOut. WaitManager also keeps a copy of the last battle result, separate
 * from the wait, until its answer comes or the session ends. tells_ records whether the player is
 * owed a message; it has meaning only together with a wait that is running or has just run out.
 */
#include "net/wait_manager.h"

#include "core/language_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "net/msg_handler.h"
#include "net/net.h"
#include "net/net_connect_manager.h"
#include "net/net_host.h"
#include "protocol/battle_result.pb.h"
#include "protocol/catalogue.h"
#include "protocol/codec.h"
#include "protocol/msg_def.h"
#include "script/hot_fix.h"

namespace {

constexpr int kCheckFrames = 30;
constexpr double kRepeatSeconds = 60;
constexpr int kResumeTries = 2;

NetHost& Host() { return NetHost::Instance(); }

// Without an indicator a request does not set tells_ either.
bool HasIndicator(int msgId) {
  return msgId != MsgDef::CSLogin && msgId != MsgDef::CSCharacterLogin &&
         msgId != MsgDef::CSPelChatSendMessage;
}

// Those whose time-out does something of its own, or that the session sends itself.
bool HasOwnTimeOut(int msgId) {
  switch (msgId) {
    case MsgDef::CSLogin:
    case MsgDef::CSCharacterLogin:
    case MsgDef::CSBattleResult:
    case MsgDef::CSAccountReconnect:
    case MsgDef::CSWatchVideoAdverStart:
    case MsgDef::CSPelChatSendMessage: return true;
    default: return false;
  }
}

}  // namespace

void RequestWait::Arm(int msgId) {
  is_wait_ = true;
  msg_id_ = msgId;
  wait_time_ = Clock::RealTime();
}

void RequestWait::Update() {
  // The clock is read on every 30th frame only, so a time-out is noticed up to 30 frames late.
  if (Clock::Frame() % kCheckFrames != 0) return;
  if (!is_wait_ || Clock::RealTime() - wait_time_ <= TimeOut) return;
  LogInfo("[{}] === request timeout  msgId ={}", name_, MsgHandler::GetMsgdef(msg_id_));
  // Removed before the handler runs, because the handler may send and arm a new wait that must not
  // be cleared. msg_id_ survives Remove.
  Remove();
  OnTimeOut(msg_id_);
}

void WaitManager::Add(int msgId, bool wait) {
  HOTFIX(this, msgId, wait);
  // Returns before Arm, so this message does not displace the request being waited for.
  if (msgId == MsgDef::CSPushToken) return;
  // A request sent behind the player's back does not make the one they wait for forgotten.
  const bool told_before = IsWait() && tells_;
  // Has to follow the line above, which asks about the previous wait.
  Arm(msgId);
  const bool shown = wait && HasIndicator(msgId) && !Host().game.is_offline_guide();
  if (shown) Host().ui.show_wait_tip();
  tells_ = told_before || (shown && !HasOwnTimeOut(msgId));
}

void WaitManager::Remove() {
  HOTFIX(this);
  RequestWait::Remove();
  Host().ui.hide_wait_tip();
}

void WaitManager::Received(int msgId) {
  HOTFIX(this, msgId);
  Remove();
  if (msgId == MsgDef::SCBattleResult) ForgetUnanswered();
}

// Makes its own copy. The request must not be an object that unanswered_ alone owns: the reset
// would destroy it before CopyFrom reads it.
void WaitManager::Keep(const msg_base& request) {
  HOTFIX(this, request);
  if (MsgId(request) != MsgDef::CSBattleResult) return;
  unanswered_.reset(request.New());
  unanswered_->CopyFrom(request);
}

void WaitManager::Keep(int msgId, std::string_view body) {
  HOTFIX(this, msgId, body);
  if (msgId != MsgDef::CSBattleResult) return;
  const std::unique_ptr<msg_base> request = NewMessage(msgId);
  try {
    DecodeMessage(body, *request);
  } catch (const CodecError&) {
    return;  // The server cannot read it either.
  }
  Keep(*request);
}

int WaitManager::UnansweredId() const {
  HOTFIX_RETURN(this);
  return unanswered_ ? MsgId(*unanswered_) : 0;
}

void WaitManager::SendUnansweredAgain() {
  HOTFIX(this);
  if (!unanswered_) return;
  // Holds the message through the send, even if that leads back to Keep and replaces unanswered_.
  const std::shared_ptr<msg_base> copy = unanswered_;
  // The cast holds because Keep stores no other type.
  auto& result = static_cast<msg::CSBattleResult&>(*copy);
  if (result.getResult()) result.mutableResult().setReConnect(true);
  LogInfo("[WaitManager] === sent again after the resume  msgId ={}",
          MsgHandler::GetMsgdef(MsgId(*copy)));
  Net::Send(*copy, true);
}

void WaitManager::ForgetUnanswered() {
  HOTFIX(this);
  unanswered_.reset();
}

void WaitManager::Update() {
  HOTFIX(this);
  RequestWait::Update();
}

void WaitManager::OnConnectionLost() {
  HOTFIX(this);
  // Remove leaves tells_ set, so the flag counts only while a wait is running.
  if (!IsWait() || !tells_) return;
  Remove();
  SayUnanswered();
}

void WaitManager::SaidNotSent() {
  HOTFIX(this);
  tells_ = false;
}

void WaitManager::SayUnanswered() {
  HOTFIX(this);
  tells_ = false;
  Host().ui.show_error_tip(Tr("network_request_unanswered"));
}

// The wait is already over here, but tells_ still speaks for it.
void WaitManager::OnTimeOut(int msgId) {
  HOTFIX(this, msgId);
  if (tells_) SayUnanswered();
  CheckMessageTimeOutHandle(msgId);
  if (!Host().game.is_in_battle()) CheckTimeOutStatus();
}

void WaitManager::CheckMessageTimeOutHandle(int msgId) {
  HOTFIX(this, msgId);
  switch (msgId) {
    case MsgDef::CSLogin:
    case MsgDef::CSCharacterLogin:
    case MsgDef::CSBattleResult: return NetConnectManager::Instance().UnConnectTip();
    case MsgDef::CSAccountReconnect: return OnResumeTimeOut();
    case MsgDef::CSWatchVideoAdverStart:
      return Host().ui.show_error_tip(Tr("video_lose_notice_desc_001"));
    default: return ChatWaitManager::CheckMessageTimeOutHandle(msgId);
  }
}

// The first time-out sends the request again; the second gives up. ClearTimes then also forgets
// the last time-out, so the CheckTimeOutStatus that follows in OnTimeOut finds none before it and
// does not show the tip twice.
void WaitManager::OnResumeTimeOut() {
  HOTFIX(this);
  if (NetConnectManager::IsBattleRunning()) return;
  if (++account_reconnect_times_ < kResumeTries) {
    return NetConnectManager::Instance().ReSendAccountReconnect();
  }
  NetConnectManager::Instance().UnConnectTip();
  ClearTimes();
}

void WaitManager::CheckTimeOutStatus() {
  HOTFIX(this);
  // Stored before the early returns, so each time-out becomes the one the next is measured from.
  // Time-outs at 100 and 150 seconds end the session; at 100 and 170 they do not, and 170 is kept.
  const std::optional<double> previous = std::exchange(last_time_out_, Clock::RealTime());
  if (Host().game.is_offline_guide()) return;
  if (!previous || Clock::RealTime() - *previous > kRepeatSeconds) return;
  Host().ui.show_network_tip();
  NetConnectManager::Instance().UnConnectTip();
  last_time_out_.reset();
}

void WaitManager::ClearTimes() {
  HOTFIX(this);
  account_reconnect_times_ = 0;
  last_time_out_.reset();
}

void ChatWaitManager::Add(int msgId) {
  HOTFIX(this, msgId);
  Arm(msgId);
}

void ChatWaitManager::Remove() {
  HOTFIX(this);
  RequestWait::Remove();
}

void ChatWaitManager::Update() {
  HOTFIX(this);
  RequestWait::Update();
}

void ChatWaitManager::CheckMessageTimeOutHandle(int msgId) {
  // The method is static, so there is no object to pass.
  HOTFIX(nullptr, msgId);
  if (msgId == MsgDef::CSPelChatSendMessage && Host().ui.is_open(NetHost::Window::kChat)) {
    Host().ui.show_network_tip();
  }
}

void ChatWaitManager::OnTimeOut(int msgId) {
  HOTFIX(this, msgId);
  CheckMessageTimeOutHandle(msgId);
}
