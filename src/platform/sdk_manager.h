// Everything the game asks of the platform SDK: SDKManager::Instance().ShowAllFaqs().
//
// While the build setting HideSDKLogin is on, operations do nothing, texts are empty and flags are
// false. The methods listed as answers are called by the SDK, by name (sdk/sdk_answers.cpp).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "platform/sdk_constants.h"

class SdkHost;
struct HttpRequest;
struct HttpResponse;

// Who the platform says the player is. It goes to the lobby unchanged.
struct PlatformIdentity {
  std::string userId;
  std::string token;
  std::string cpId;
  std::string appId;
  std::string channelId;
  std::string channelAction;
  std::string extInfo;
  std::string deviceId;
};

class SDKManager final : public SimpleSingleton<SDKManager> {
 public:
  using Text = const std::string&;

  // Once at launch, after the settings are read and before the UI layers are made.
  void Start(std::shared_ptr<SdkHost> host);

  // ---- The app and the device (sdk/sdk_basics.cpp)

  void InitCrashReporter();
  void SetCrashReporterUser(Text short_id);
  void SetGameVersion();
  void ShowToast(Text content);
  void GoMarket();
  void BattleLevelComplete(Text levelName);
  void ExitGame();
  std::string GetAppId();
  std::string GetCpId();
  std::string GetOs();
  std::string GetOsVersion();
  std::string GetLanguage();
  // The servers' id of that language.
  std::string DeviceLanguageId();
  std::string GetCountry();
  std::string GetGpsAdid();
  std::string GetAndroidId();
  std::string GetModel();
  std::string GetAdjustAdid();
  std::string GetIdfa() { return {}; }
  std::string GetIdfv() { return {}; }
  bool HasNotch();
  bool IsDriftScreen();
  // The top and the bottom inset of a screen with a notch, in canvas units: "110&64".
  std::string SafeArea();

  // ---- Signing in and platform accounts (sdk/sdk_accounts.cpp). Tags are SDKConstants::TAG_*

  void InitSdk();
  void Login();
  void BindThirdUser(int tag);
  void UnBindThirdUser(int tag);
  // Asks first when the present account is bound to nothing, since it would be lost.
  void SwitchThirdUser(int tag);
  // Starts the game again as the stored identity.
  void SwitchAccount();
  // Transfer codes, which move an account to another device.
  void GetShortId(Text cpInfo);
  void VerifyShortCode(Text shortId);
  void SwitchShortCode(Text token);
  // Whether the platform could not write the login on this device yet: were the game to end now,
  // the next start would begin another account.
  bool IsLoginUnsaved();

  // Answers.
  void OnInitSdkSucess();
  void OnInitSdkFailed();
  void OnLoginSucess(Text msg);
  void OnLoginFailed(Text msg);
  void OnBindThirdUserSuccess(Text msg);
  void OnBindThirdUserFailed(Text msg);
  void OnUnBindThirdUserSuccess(Text tag);
  void OnUnBindThirdUserFailed();
  void OnSwitchThirdUserSuccess(Text msg);
  void OnSwitchThirdUserFailed(Text msg);
  void OnGetShortCodeSuccess(Text msg);
  void OnGetShortCodeFailed(Text msg);
  void OnVerifyShortCodeSuccess(Text msg);
  void OnVerifyShortCodeFailed(Text msg);
  void OnSwitchShortCodeSuccess(Text msg);
  void OnSwitchShortCodeFailed(Text msg);

  // ---- The lobby, which trades an identity for the servers' addresses (sdk/sdk_lobby.cpp)

  // A request that is still under way is dropped.
  void StartGameLobby(const PlatformIdentity& identity);
  void ReConnectGameLobby();
  void GameLobbyCheckCallBack(const HttpResponse& response);

  // ---- The notice that can hold up the start (sdk/sdk_notice.cpp)

  void StartShowGameNotice();
  void ExcuteNoGameNotice();
  void NoticeCallBack(const HttpResponse& response);
  void SetLocalLanguage();

  // ---- The store (sdk/sdk_store.cpp). Only the game server credits a purchase

  std::string GetGoodsPriceList();
  void GPPay(Text productSn, Text productId, Text orderId, Text goodsName, double amount,
             Text currency, Text uid);
  // Reports gems gained or, when negative, spent.
  void CurrencyChange(int changeValue, Text goodsName);

  // Answers. The first also takes what GetGoodsPriceList returns.
  void OnGetGoodListSuccess(Text priceStr);
  void OnGetGoodListFailed();
  void OnPaySuccess();
  void OnPayFailed();
  void OnPayCancel();
  // The game server's credit of a purchase has come, which ends the wait of a paid one.
  void OnPurchaseCredited();
  // Closes the wait for the store and for its credit.
  void EndPayWait();

  // ---- Help desk, privacy, push and sharing (sdk/sdk_services.cpp)

  // The conversation while it has unread messages, else the questions and answers.
  void ShowHelpDesk();
  void ShowAllFaqs();
  void ShowConversation();
  void ShowCSFaqSection();
  void ShowSingleFaq();
  void ShowSingleTarotFaq();
  void GetServeceUnReadMsg();
  bool isPrivacyOptionsRequired();
  void ShowPrivacyOptionsForm();
  std::string GetFCMToken();
  void SubScriptToTopic(Text topic);
  void UnSubScriptToTopic(Text topic);
  void LocalPushOnce(int id, int type, Text title, Text content, int delaySeconds);
  void CancelLocalPushOnce(int id);
  void CancelAllLocalPushOnce();
  void StartLocalPushEveryDay(int hour, int minutes, int type, Text title, Text content, int msgId);
  void CancelLocalPushEveryDay(int msgId);
  void CancelAllLocalPushEveryDay(int msgId);
  void GetInviteCode();
  void ShowSysShare(Text title, Text content);
  void CheckInviteInfo(Text code);

  // Answers.
  void GetServiceUnReadCount(Text unReadCount);
  void GetInviteCodeSuccess(Text result);
  void GetInviteCodeFailed(Text faildCode);
  void CheckInviteInfoSuccess();
  void CheckInviteInfoFailed(Text faildCode);

  // ---- Analytics (sdk/sdk_reports.cpp); features report through DataCollectionManager

  // A guide event, by its row in either guide table.
  void SendEvent(int sn);
  void SendEvent(Text key, int sn, Text type, std::string_view des);
  void SendDefinedEvent(Text eventId, Text eventItemId, Text eventItemAttr, Text eventAction);
  // The player report; `paramInt` is an SDKConstants::EVENT_*.
  void SubmitData(int paramInt, Text payAmount = {}, Text payCurrency = {}, Text payGoodsName = {},
                  Text payTransId = {});

 private:
  static HttpRequest WebRequest(std::string url);
  void SendRequestToGameLobbyServer(const PlatformIdentity& identity);
  void ShowGameNotice();

  Scope lobby_request_;
  Scope notice_request_;
  // Of the purchase last handed to the store: its number, whether the store said paid, and
  // whether the game server's credit has come.
  int pay_round_ = 0;
  bool paid_ = false;
  bool credited_ = false;
};
