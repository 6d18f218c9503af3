// The answers to logging in and resuming, and the ways in which the server ends a session.
#include "config/game_config.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "engine/base/numeric.h"
#include "guide/model/guide_manager.h"
#include "guide/offline/guide_msg_intercept.h"
#include "net/net.h"
#include "net/net_connect_manager.h"
#include "net/net_host.h"
#include "net/wait_manager.h"
#include "platform/sdk_manager.h"
#include "player/model/ban_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "player/model/sc_account_handler.h"
#include "player/params.h"
#include "protocol/player.pb.h"
#include "protocol/session.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

// Result codes of a refused login, and reasons for a kick.
enum : int { kFailed = -1, kChangedByAdmin = -11, kIdle = -12, kBanned = -13, kDeleted = -15 };

NetConnectManager& Session() { return NetConnectManager::Instance(); }

// Second step of logging in: the token from the login result is sent back to ask for the
// character, and OnSCCharacterLoginResult handles the answer. Both the player model and the
// connection manager keep the token.
void EnterCharacter(const std::string& token) {
  PlayerModel::Instance().SetLoginToken(token);
  msg::CSCharacterLogin request;
  request.setToken(token);
  Net::Send(request, true);
  Session().SetToken(token);
}

void ShowBan(const msg::SCLoginResult& result) {
  // A value that does not parse as a number counts as a permanent ban.
  const int64_t end = ParseNumber<int64_t>(result.getParam1()).value_or(BanInfo::kPermanent);
  WindowManager::ShowWindow(WindowType::Window_TwiceNotarizeBan,
                            BanNoticeParam{.reason = result.getResultReason(), .lefttime = end});
}

// Positive codes are successes; 0 belongs to the failures. A ban and a deleted account have
// windows of their own and return before RefusedLogin is reached.
void OnSCLoginResult(const msg::SCLoginResult& result) {
  const int code = result.getResultCode();
  if (code > 0) return EnterCharacter(result.getToken());
  if (code == kBanned) return ShowBan(result);
  if (code == kDeleted) return WindowManager::ShowWindow(WindowType::Window_TwiceNotarizeDeleteAct);

  LogUtil::LogErrorFormat("OnSCLoginResult Fail,resultCode ={0} ", code);
  // Otherwise the debug panel stays, for another try.
  const bool always_restarts = code == kFailed || code == kChangedByAdmin || code == kIdle;
  // Codes -1, -11 and -12 reach RefusedLogin in any configuration. Others, such as 0 or -14, do so
  // only while HideSDKLogin is set.
  if (always_restarts || !GameConfigManager::Instance().HideSDKLogin) {
    Session().RefusedLogin(result.getResultReason());
  }
}

// Completes the login begun in EnterCharacter. A code of 0 or less is dropped without a message,
// and a missing player record is logged and goes no further.
void OnSCCharacterLoginResult(const msg::SCCharacterLoginResult& result) {
  if (result.getResultCode() <= 0) return;
  const Ptr<const msg::DHuman> human = result.getHuman();
  if (!human) return LogUtil::LogError("SCCharacterLoginResult carries no player record");

  // Must come before the steps below: when the record cannot be taken, the chat connection, the
  // new session id and the report of a created role are all skipped.
  if (!PlayerInfoModel::Instance().InitFromLoginData(*human))
    return SCAccountHandler::RefuseLogin();
  if (human->getIsNewUser()) SDKManager::Instance().SubmitData(SDKConstants::EVENT_CREATE_ROLE);
  Session().ConnectNewChatServer();
  Session().SetNewSessionId();
}

void OnSCAccountReconnectResult(const msg::SCAccountReconnectResult& result) {
  // Done for both outcomes, since the answer has arrived either way.
  WaitManager::Instance().ClearTimes();
  if (result.getResultCode() <= 0) {
    Session().LogInfo(
        Format("OnSCAccountReconnectResult Fail   ErrorCode={0}", result.getResultCode()));
    // During a battle the failed resume is only logged here, so the battle is not interrupted by
    // the login error.
    if (!NetConnectManager::IsBattleRunning()) Session().UnConnectTipLoginError();
    return;
  }
  Session().LogInfo("OnSCAccountReconnectResult Succeed");
  GuideMsgIntercept::CheckReleaseMsg();
  GuideManager::Instance().CheckOfflineGuideComplete();
  // Reached only after the server has accepted the resume, so the claim goes out on a working
  // session. It sends nothing if no reward is pending or another screen than home is open.
  SCAccountHandler::ClaimPendingVideoReward();
  Session().SetNewSessionId();
  Session().OnResumed();
}

// The session stays as it is until the button is pressed.
void ShowKick(std::string_view title_key, std::string_view message_key,
              void (NetConnectManager::*leave)()) {
  // The button's action runs long after this function has returned, so `leave` is captured by
  // value. It is a pointer to a member of NetConnectManager, called on the shared instance once
  // the dialog is hidden.
  TipManager::Dialog(Tr(title_key), Tr(message_key), Tr(kOkKey),
                     {Owner::Forever(),
                      [leave] {
                        TipManager::HideDialog();
                        (Session().*leave)();
                      }},
                     false);
}

// Codes -11 and -13 share one text and end in KickPlayer, while -12 offers to connect again. Any
// other reason, -1 and -15 included, skips the dialog and goes straight to the login error.
void OnSCKickPlayer(const msg::SCKickPlayer& kick) {
  switch (kick.getResultCode()) {
    case kChangedByAdmin:
    case kBanned:
      return ShowKick("reconnect_title_server_admin_modification",
                      "reconnect_message_server_admin_modification",
                      &NetConnectManager::KickPlayer);
    case kIdle:
      return ShowKick("reconnect_title_server_idle", "reconnect_message_server_idle",
                      &NetConnectManager::ReConnectServer);
    default: return Session().UnConnectTipLoginError();
  }
}

// The session manager deletes the account on this side only after the server confirms with 0. A
// refusal is logged and the session goes on.
void OnSCDeleteAccount(const msg::SCDeleteAccount& reply) {
  if (reply.getErrorCode() == 0) return Session().DeleteAccount();
  LogUtil::LogErrorFormat("删除账号返回,errorCode: {0}", reply.getErrorCode());
}

}  // namespace

void SCAccountHandler::RegisterSession() {
  HOTFIX(this);
  On(OnSCLoginResult);
  On(OnSCCharacterLoginResult);
  On(OnSCAccountReconnectResult);
  On(OnSCKickPlayer);
  On(OnSCDeleteAccount);
  On(OnSCMsgFill);
  On(OnSCAccountLoginQueue);
  On(OnSCPushClientReload);
}

// Before the login's pushes can open the city, so that no account is shown emptied. Trying again
// starts over from the version check, which may bring the update.
void SCAccountHandler::RefuseLogin() {
  HOTFIX(nullptr);
  // Here the session ends before the dialog appears, unlike in ShowKick, where it lasts until the
  // button is pressed.
  Session().UnConnectTipLoginError();
  TipManager::Dialog(Tr("login_refused_title_update"), Tr("login_refused_message_update"),
                     Tr("reconnect_button_try_again"),
                     {Owner::Forever(),
                      [] {
                        TipManager::HideDialog();
                        Session().ReConnectServer();
                      }},
                     false);
}

void SCAccountHandler::OnSCMsgFill(const msg::SCMsgFill& message) { HOTFIX(nullptr, message); }

void SCAccountHandler::OnSCAccountLoginQueue(const msg::SCAccountLoginQueue& message) {
  HOTFIX(nullptr, message);
}

void SCAccountHandler::OnSCPushClientReload(const msg::SCPushClientReload& message) {
  HOTFIX(nullptr, message);
}
