// The session: when to connect, how to log in, and what follows when a connection fails, closes or
// comes back. The account handler calls back here with the server's answers.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "net/net.h"

enum class LoginType { Account = 0, SDK = 1 };

class NetConnectManager final : public Singleton<NetConnectManager> {
 public:
  void Init() { RegisterEvents(); }
  void Dispose() { UnRegisterEvents(); }
  void RegisterEvents();
  void UnRegisterEvents() { registered_.End(); }

  void SetSdkLoginData(std::string ip, int port, std::string backupIp, int backupPort);
  void SetAccountLoginData(const std::string& acount, std::string password, std::string ip,
                           int port);
  ::LoginType LoginType() const { return login_type_; }
  // The debug login. The account is a preference; the password is only ever held in memory.
  std::string Acount() const;
  void SetAcount(const std::string& acount);
  std::string AcountPassword;

  // Connects, and logs in from the beginning.
  void ConnectServer();
  // For the login window, each time it opens: connects if the flow was restarted.
  void ReLoginAllFlow();
  void ConnectNewChatServer();

  // A pushed id is used for resuming only once SetNewSessionId has committed it.
  void OnSCSessionId(std::string id);
  void SetNewSessionId() { session_id_ = new_session_id_; }
  void SetToken(std::string_view token);
  void ReSendAccountReconnect();
  // The server has taken the session back: the network tip goes, the retry loop counts from 0
  // again, and a request that a cut may have taken is sent once more.
  void OnResumed();

  // These two end the session and show the network-lost dialog. Its button connects again, or
  // restarts the whole flow.
  void UnConnectTip();
  void UnConnectTipLoginError();
  void DeleteAccount();

  // A login that the server refused, to be tried again. The first refusal after a login that went
  // through starts the flow again at once; a further one would only be refused again at once, so
  // the player is told, in the server's words when it gave a reason, and tries again at will.
  void RefusedLogin(std::string_view reason);

  // These end the session and go back to the start window.
  void KickPlayer() { ReConnectServer(); }
  void ReConnectServer();
  void SDkSwitchUserAndRestartGame();

  // From now on a dropped connection raises the network-lost dialog again.
  void ClearKickPlayerTip() { is_kick_player_tip_ = false; }
  void ClearRetry();
  void ClearRetryData();

  // A battle runs that has yet to send its result. The session then holds on through every
  // failure, since giving up would throw the battle away; once the result is sent, the session
  // only has to deliver it, and gives up as it would outside a battle.
  static bool IsBattleRunning();

  static void LogInfo(std::string_view info);

 private:
  void OnConnect();
  void OnConnectTimeOut();
  void OnDisConnect();
  void OnReconnect();
  void OnReConnectFailed();
  void StartRetrying();
  void OnUpdate();

  void OnNewChatConnect();
  void OnNewChatConnectTimeOut();
  void OnNewChatDisConnect();
  void RetryChatAfterFailure(std::string_view event);

  void DoLogin();
  void DoSdkLogin();

  void LoseSession();
  void ShowLostDialog(Action on_click);
  void RestartFromDialog();
  void ReConnectFromDialog();
  void LeaveForStartWindow();
  void HideDialog();
  void RemoveNetEvent();
  void ClearData();

  ServerAddress address_;
  ::LoginType login_type_ = ::LoginType::Account;
  std::string session_id_;
  std::string new_session_id_;

  bool is_un_connect_tip_ = false;
  bool is_kick_player_tip_ = false;
  bool re_login_all_flow_ = false;
  int connect_timeout_times_ = 0;
  // Logins refused since the last one that went through.
  int refused_logins_ = 0;

  // The retry loop, which runs while OnUpdate is joined to the frame.
  int connect_num_ = 0;
  // The real time of the last attempt, 0 before the first: attempts lie at least 8 s apart, and the
  // first counts from start-up.
  double connect_time_ = 0;

  Scope registered_;
  Scope connecting_;
  Scope chat_connecting_;
  Scope chat_back_off_;
  Scope resuming_;
};
