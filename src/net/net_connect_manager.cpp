/*
 * Runs the session by answering connection events. ConnectServer opens the socket and OnConnect
 * logs in; after a drop, OnUpdate retries until OnReconnect asks for the old session and OnResumed
 * ends the loop. Giving up goes through LoseSession or LeaveForStartWindow, and the session data
 * is wiped before the connections are dropped. The flags is_un_connect_tip_ and
 * is_kick_player_tip_ tell OnDisConnect that such a drop was intended, and ConnectServer clears
 * them. The listeners of one attempt hang on a Scope, so ending it cancels them together.
 */
#include "net/net_connect_manager.h"

#include "config/global_constants.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/run_timer.h"
#include "core/session_reset.h"
#include "core/thread_run.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "net/login_request.h"
#include "net/net_host.h"
#include "net/net_manager.h"
#include "net/wait_manager.h"
#include "protocol/session.pb.h"

namespace {

using Window = NetHost::Window;
using LoadStep = NetHost::LoadStep;

constexpr char kAccountKey[] = "uid";
// Time-outs, counted only while the login window is open, before the player is sent back to the
// start window.
constexpr int kConnectTries = 3;
// After the first chat connection that the server spoils, the next waits this long; each further
// one twice as long, and after this many the chat is left closed.
constexpr float kFirstChatBackOff = 4;
constexpr int kMostRefusedChats = 3;
constexpr int kReconnectTries = 3;
constexpr double kReconnectInterval = 8;

NetHost& Host() { return NetHost::Instance(); }
bool IsOpen(Window window) { return Host().ui.is_open(window); }

// Giving up would throw away a battle or the tutorial.
bool RetriesForever() { return Host().game.is_guide() || NetConnectManager::IsBattleRunning(); }

void HideEverything() {
  Host().ui.hide_screens();
  NotifyImmediate(ApplicationCMD::Reset_MainUI);
  Host().ui.hide_windows();
}

void ShowLogin() {
  NetManager::Instance().ClearDnsData();
  HideEverything();
  Host().ui.open(Window::kLogin);
}

// The state is reset before the window opens, so whatever the window reads while opening already
// sees None.
void ShowStartWindow() {
  HideEverything();
  GlobalConstants::Instance().initializeState = InitializeState::None;
  Host().ui.open(Window::kStart);
}

// Each caller has set is_un_connect_tip_ or is_kick_player_tip_ by now, so a drop reported to
// OnDisConnect does not start the retry loop.
void DropConnections() {
  Net::Disconnect();
  NetManager::Instance().ResetValue();
  NewChatNet::Disconnect();
  NewChatNetManager::Instance().ResetValue();
}

}  // namespace

// Ending the scope first makes a second call replace the listeners instead of doubling them.
// OnConnect and OnConnectTimeOut are not joined here: they belong to a single attempt, and
// ConnectServer adds them.
void NetConnectManager::RegisterEvents() {
  UnRegisterEvents();
  NetEvent& game = NetEvent::Instance();
  game.OnReconnect.Add({registered_, this, &NetConnectManager::OnReconnect});
  game.OnReConnectFailed.Add({registered_, this, &NetConnectManager::OnReConnectFailed});
  game.OnDisConnect.Add({registered_, this, &NetConnectManager::OnDisConnect});

  NewChatNetEvent& chat = NewChatNetEvent::Instance();
  chat.OnReconnect.Add(registered_, [] {
    LogInfo("chat reconnect socket");
    // A reopened chat socket logs in again, just as a new one does in OnNewChatConnect; there is
    // no resume as on the game side.
    Host().game.request_chat_login();
  });
  chat.OnReConnectFailed.Add(registered_,
                             [this] { RetryChatAfterFailure("OnNewChatReConnectFailed"); });
  chat.OnDisConnect.Add({registered_, this, &NetConnectManager::OnNewChatDisConnect});
}

void NetConnectManager::LogInfo(std::string_view info) { WriteLog(LogLevel::Info, info); }

// Logging in

void NetConnectManager::SetSdkLoginData(std::string ip, int port, std::string backupIp,
                                        int backupPort) {
  address_ = {std::move(ip), port, std::move(backupIp), backupPort};
  login_type_ = ::LoginType::SDK;
}

void NetConnectManager::SetAccountLoginData(const std::string& acount, std::string password,
                                            std::string ip, int port) {
  Host().player.set_uid(acount);
  SetAcount(acount);
  AcountPassword = std::move(password);
  // Otherwise the password would go to the server that was typed before this one.
  if (ip != address_.ip) NetManager::Instance().ClearDnsData();
  // Must follow the comparison above, which needs the old address and an ip that has not been
  // moved from. The backup server is tried on the typed port.
  address_ = {std::move(ip), port, GlobalConstants::Instance().DeveloperBackupIp, port};
  login_type_ = ::LoginType::Account;
}

std::string NetConnectManager::Acount() const {
  return Service<Preferences>().GetString(kAccountKey);
}

void NetConnectManager::SetAcount(const std::string& acount) {
  Service<Preferences>().SetString(kAccountKey, acount);
}

// HideDialog clears both tip flags, so a drop from here on counts again. Ending the scope removes
// the listeners of an earlier attempt, which would otherwise log in twice on one connect. The new
// ones are added before Net::Connect, so that an answer raised during the call is not missed.
void NetConnectManager::ConnectServer() {
  HideDialog();
  connecting_.End();
  LogInfo("[NetConnectManager]==========ConnectGameServer");
  Host().platform.report_step(LoadStep::kConnecting);
  NetEvent& events = NetEvent::Instance();
  events.OnConnect.Add({connecting_, this, &NetConnectManager::OnConnect});
  events.OnConnectTimeOut.Add({connecting_, this, &NetConnectManager::OnConnectTimeOut});
  Net::Connect(address_);
}

void NetConnectManager::ReLoginAllFlow() {
  // The flag is spent before connecting, so a login window that opens again does not connect a
  // second time.
  if (std::exchange(re_login_all_flow_, false)) ConnectServer();
}

void NetConnectManager::OnConnect() {
  connect_timeout_times_ = 0;
  Host().platform.report_step(LoadStep::kConnected);
  LogInfo("[NetConnectManager]===========OnConnect============");
  // Ends the time-out listener along with this one, so that a late time-out cannot end a session
  // that is logging in.
  connecting_.End();
  login_type_ == ::LoginType::SDK ? DoSdkLogin() : DoLogin();
}

void NetConnectManager::DoLogin() {
  // A chat that was left closed after too many refusals gets a fresh start with each login.
  NewChatNetManager::Instance().ForgiveRefusals();
  Net::Send(MakeLoginRequest(Acount(), AcountPassword, false), true);
  Service<Preferences>().Save();
}

void NetConnectManager::DoSdkLogin() {
  NewChatNetManager::Instance().ForgiveRefusals();
  Net::Send(MakeLoginRequest(Host().player.sdk_id(), Host().player.lobby_token(), true), true);
  NetManager::Instance().SetHeartBeat();
}

// UnConnectTip opens the login window and shows the dialog, so the test after it looks at the
// state that it leaves. Time-outs 1 and 2 stop there, and the dialog's button connects again; the
// third takes the dialog away and goes back to the start window, with re_login_all_flow_ set so
// that the next login window connects by itself.
void NetConnectManager::OnConnectTimeOut() {
  Host().platform.report_step(LoadStep::kConnectFailed);
  LogInfo("[NetConnectManager]===========OnConnectTimeOut============");
  UnConnectTip();
  if (!IsOpen(Window::kLogin) || ++connect_timeout_times_ < kConnectTries) return;
  re_login_all_flow_ = true;
  HideDialog();
  connect_timeout_times_ = 0;
  ShowStartWindow();
  Host().platform.show_game_notice();
}

void NetConnectManager::OnSCSessionId(std::string id) {
  LogInfo("[OnSCSessionId]   id===***");
  new_session_id_ = std::move(id);
}

// A token means that the login went through, so RefusedLogin may again restart once without
// telling the player.
void NetConnectManager::SetToken(std::string_view) {
  refused_logins_ = 0;
  LogInfo("[NetConnectManager] SetToken");
}

// Resuming

void NetConnectManager::OnDisConnect() {
  LogInfo("[NetConnectManager]===========OnDisConnect============");
  WaitManager::Instance().OnConnectionLost();
  // In these cases the player is already being told why the session ended, and a retry would work
  // against that.
  if (IsOpen(Window::kNotice) || is_kick_player_tip_ || IsOpen(Window::kBan) ||
      is_un_connect_tip_) {
    return;
  }
  // At the login window a drop starts the login from the beginning; anywhere else the session is
  // worth resuming.
  IsOpen(Window::kLogin) ? ConnectServer() : StartRetrying();
}

void NetConnectManager::StartRetrying() {
  // Cancels the delayed hiding that OnReconnect queued; otherwise the tip shown next could vanish
  // while the retries still run.
  resuming_.End();
  Host().ui.show_network_tip();
  RunTimer::Instance().OnUpdate.Add(this, &NetConnectManager::OnUpdate);
}

void NetConnectManager::OnUpdate() {
  if (Host().game.is_offline_guide()) return;
  // With connect_time_ at 0, a drop 100 s after start-up is retried on the next frame, since 100 -
  // 0 > 8; the attempt after that waits until past 108 s.
  if (Clock::RealTime() - connect_time_ <= kReconnectInterval) return;

  // Passes 1 to 3 reconnect and the fourth gives up, as 4 > 3. The count also rises while
  // RetriesForever holds, so once a long battle is over the next pass may give up at once.
  if (++connect_num_ > kReconnectTries && !RetriesForever()) {
    LogInfo("[NetConnectManager]===========Net.ReConnect====over===max time");
    UnConnectTip();
  } else if (Host().ui.is_battle_screen() && !Host().game.is_in_battle() &&
             !WaitManager::Instance().HasUnanswered()) {
    // The battle screen is still up, but the battle is over and no request awaits an answer, so
    // the tries are not used up first.
    LogInfo("[NetConnectManager]===========Net.ReConnect===CSBattleResult====over===max time");
    UnConnectTip();
  } else {
    // Set before the call: if the attempt failed during it, UnConnectTip could already have put
    // the time back to 0, and that must not be overwritten.
    connect_time_ = Clock::RealTime();
    Net::ReConnect();
    LogInfo("[NetConnectManager]===========Net.ReConnect============");
  }
}

void NetConnectManager::OnReConnectFailed() {
  Host().platform.report_step(LoadStep::kReconnectFailed);
  LogInfo("[NetConnectManager]===========OnReConnectFailed============");
  StartRetrying();
  // Here >= ends the loop as soon as the third attempt reports failure, without another 8 s of
  // waiting. The > in OnUpdate covers attempts that never report back. UnConnectTip also undoes
  // the StartRetrying above.
  if (connect_num_ >= kReconnectTries && !RetriesForever()) UnConnectTip();
}

void NetConnectManager::OnReconnect() {
  Host().platform.report_step(LoadStep::kReconnected);
  LogInfo("[NetConnectManager]==========OnReconnect=============");
  // The tip stays until the server has taken the session back: until then nothing that the player
  // asks for can be done. A resume that is never answered lets go of the player after a while.
  resuming_.End();
  ThreadRun::QueueOnMainThread({resuming_, [] { Host().ui.hide_network_tip(); }},
                               RequestWait::TimeOut);
  // The id resumes the session, so the log only says whether there is one.
  ::LogInfo("OnReconnect  oldSessionId = {}", session_id_.empty() ? "" : "***");
  // Without a committed id there is nothing to resume, though the socket is up; the dialog's
  // button then leads to a full login.
  if (session_id_.empty()) {
    UnConnectTip();
  } else {
    ::LogInfo("OnReconnect  lastMsgSeq = {}", TcpClient::lastMsgSeq());
    ReSendAccountReconnect();
  }
  // The attempts count on until the resume is answered: a connection that dies before that, as
  // one does behind a proxy whose server is gone, is no reason to start counting again.
  RunTimer::Instance().OnUpdate.Remove(this, &NetConnectManager::OnUpdate);
}

// The tip is hidden directly because ClearRetryData cancels the delayed hiding. The kept request
// goes out before OnResumed is raised, so it is ahead of whatever the listeners ask for in turn.
void NetConnectManager::OnResumed() {
  Host().ui.hide_network_tip();
  ClearRetryData();
  WaitManager::Instance().SendUnansweredAgain();
  NetEvent::Instance().OnResumed.Emit();
}

void NetConnectManager::ReSendAccountReconnect() {
  msg::CSAccountReconnect request;
  request.setOldSessionId(session_id_);
  request.setToken(Host().player.login_token());
  request.setNum(TcpClient::lastMsgSeq());
  // No waiting indicator: the network tip is still up, and OnReconnect has limited how long it
  // stays.
  Net::Send(request, false);
  NetManager::Instance().SetHeartBeat();
}

bool NetConnectManager::IsBattleRunning() {
  return Host().game.is_in_battle() && !WaitManager::Instance().HasUnanswered();
}

// Forgetting the id rules out a resume, so this is for a session that has ended. OnResumed calls
// only ClearRetryData, because its session goes on and may need the id at the next drop.
void NetConnectManager::ClearRetry() {
  session_id_.clear();
  ClearRetryData();
}

void NetConnectManager::ClearRetryData() {
  resuming_.End();
  connect_num_ = 0;
  connect_time_ = 0;
  RunTimer::Instance().OnUpdate.Remove(this, &NetConnectManager::OnUpdate);
}

// Ending the session

void NetConnectManager::UnConnectTip() {
  // Comes first, so that a connect that succeeds late cannot log in behind the dialog.
  RemoveNetEvent();
  LogInfo("UnConnectTip=============");
  ShowLostDialog({this, &NetConnectManager::ConnectServer});
}

void NetConnectManager::UnConnectTipLoginError() {
  LogInfo("UnConnectTipLoginError=============");
  ShowLostDialog({this, &NetConnectManager::RestartFromDialog});
}

void NetConnectManager::DeleteAccount() {
  RemoveNetEvent();
  LogInfo("DeleteAccount=============");
  LoseSession();
  // Opened after LoseSession, whose ShowLogin hides all windows.
  Host().ui.open(Window::kAccountDeleted);
  DropConnections();
}

void NetConnectManager::ReConnectServer() {
  LeaveForStartWindow();
  Host().game.restart_update();
}

void NetConnectManager::RefusedLogin(std::string_view reason) {
  // The first refusal finds 0 and restarts silently; the next finds 1 and shows the dialog. Trying
  // again from the dialog does not reset the count, so further refusals show it too, until
  // SetToken.
  if (refused_logins_++ == 0) return ReConnectServer();
  LeaveForStartWindow();
  Host().ui.show_dialog({Tr("login_refused_title"),
                         reason.empty() ? Tr("login_refused_message") : std::string(reason),
                         Tr("reconnect_button_try_again"),
                         {this, &NetConnectManager::ReConnectFromDialog}});
}

void NetConnectManager::ReConnectFromDialog() {
  Host().ui.hide_dialog();
  ReConnectServer();
}

void NetConnectManager::SDkSwitchUserAndRestartGame() {
  Host().player.clear_invite_code();
  LeaveForStartWindow();
  // Started last, so that the clearing above cannot wipe what the new account brings.
  Host().platform.start_lobby_login();
}

void NetConnectManager::LoseSession() {
  // Set first, since the callers drop the connections afterwards and both disconnect handlers go
  // by this flag.
  is_un_connect_tip_ = true;
  ClearData();
  ShowLogin();
  Host().ui.hide_network_tip();
  // A chat connect that is already scheduled would otherwise go ahead for a session that is gone.
  Notify(ApplicationCMD::CANCEL_CONNECT_CHAT_SERVER_INVOKE);
}

void NetConnectManager::ShowLostDialog(Action on_click) {
  LoseSession();
  Host().ui.show_dialog({Tr("reconnect_title_network"), Tr("reconnect_message_network"),
                         Tr("UI_Window_HeroLevelUpResult_04"), std::move(on_click)});
  DropConnections();
}

// Nothing connects here. The login window does it later through ReLoginAllFlow, and
// is_un_connect_tip_ stays set until ConnectServer clears it.
void NetConnectManager::RestartFromDialog() {
  Host().ui.hide_dialog();
  re_login_all_flow_ = true;
  ShowStartWindow();
  Host().ui.hide_network_tip();
  Host().game.restart_update();
}

void NetConnectManager::LeaveForStartWindow() {
  // The kick flag is set whatever the reason for leaving, to keep OnDisConnect from retrying after
  // the drop below.
  re_login_all_flow_ = is_kick_player_tip_ = true;
  ClearData();
  ShowStartWindow();
  Host().ui.hide_network_tip();
  DropConnections();
}

void NetConnectManager::HideDialog() {
  is_un_connect_tip_ = is_kick_player_tip_ = false;
  Host().ui.hide_all_tips();
  Host().ui.hide_dialog();
}

// Ends only the listeners of attempts under way. Those on registered_ stay, which is why intended
// drops need the flags.
void NetConnectManager::RemoveNetEvent() {
  connecting_.End();
  chat_connecting_.End();
  NetManager::Instance().SetReConnState();
  NewChatNetManager::Instance().SetReConnState();
}

void NetConnectManager::ClearData() {
  ClearRetry();
  WaitManager::Instance().Remove();
  // Otherwise a later OnResumed would send a request of the old session in the new one.
  WaitManager::Instance().ForgetUnanswered();
  ChatWaitManager::Instance().Remove();
  WaitManager::Instance().ClearTimes();
  SessionReset::Run();
}

// Chat. The application turns START_CONNECT_CHAT_SERVER into a delayed ConnectNewChatServer.

void NetConnectManager::ConnectNewChatServer() {
  chat_connecting_.End();
  NewChatNetManager::Instance().ResetValue();
  // This call takes the place of any scheduled connect, which would otherwise cut in on the
  // attempt that starts here.
  Notify(ApplicationCMD::CANCEL_CONNECT_CHAT_SERVER_INVOKE);
  NewChatNetEvent& events = NewChatNetEvent::Instance();
  events.OnConnect.Add({chat_connecting_, this, &NetConnectManager::OnNewChatConnect});
  events.OnConnectTimeOut.Add(
      {chat_connecting_, this, &NetConnectManager::OnNewChatConnectTimeOut});
  const GlobalConstants& settings = GlobalConstants::Instance();
  NewChatNet::Connect(
      {settings.ChatIp, settings.ChatPort, settings.backupChatIp, settings.backupChatPort});
}

void NetConnectManager::OnNewChatConnect() {
  chat_connecting_.End();
  Host().game.request_chat_login();
  LogInfo("chat connect socket");
}

void NetConnectManager::OnNewChatConnectTimeOut() {
  chat_connecting_.End();
  RetryChatAfterFailure("OnNewChatConnectTimeOut");
}

void NetConnectManager::RetryChatAfterFailure(std::string_view event) {
  // At the lost dialog, the login window or the start window there is no session for the chat to
  // serve, so the failure is let go.
  if (is_un_connect_tip_ || IsOpen(Window::kLogin) || IsOpen(Window::kStart)) return;
  ::LogInfo("chat {}", event);
  Notify(ApplicationCMD::START_CONNECT_CHAT_SERVER);
}

void NetConnectManager::OnNewChatDisConnect() {
  ::LogInfo("OnNewChatDisConnect========={}", is_un_connect_tip_ ? "True" : "False");
  if (is_un_connect_tip_) return;
  LogInfo("chat OnNewChatDisConnect");
  // A chat server that keeps sending what cannot be read is asked less and less often, and then
  // left alone until the next login.
  const int refused = NewChatNetManager::Instance().RefusedInARow();
  // A newer disconnect replaces the pending retry, so two never wait side by side.
  chat_back_off_.End();
  if (refused > kMostRefusedChats) return LogInfo("chat stays closed until the next login");
  if (refused == 0) return Notify(ApplicationCMD::START_CONNECT_CHAT_SERVER);
  // Refusals 1, 2 and 3 wait 4, 8 and 16 s, and the fourth has already returned above. The shift
  // is therefore between 0 and 2.
  ThreadRun::QueueOnMainThread(
      {chat_back_off_, [] { Notify(ApplicationCMD::START_CONNECT_CHAT_SERVER); }},
      kFirstChatBackOff * static_cast<float>(1 << (refused - 1)));
}
