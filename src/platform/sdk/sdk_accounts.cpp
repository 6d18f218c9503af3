/*
 * Carries accounts through the SDK: start-up, login, linking of third-party accounts, switching
 * and short codes. The request methods pass a call to the SDK, and the On... methods take in its
 * outcome as text. Successful answers are parsed, stored in PlayerModel and then announced by an
 * event, a toast or a restart. Login and switch answers go through Accept, so that an unreadable
 * one ends as an ordinary failure; the other handlers let BadAnswer pass to their caller.
 */
#include "assets/update/game_update_manager.h"
#include "assets/update/update_host.h"
#include "config/game_config.h"
#include "config/global_constants.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "net/net_connect_manager.h"
#include "platform/analytics/load_step.h"
#include "platform/sdk/json_record.h"
#include "platform/sdk/sdk_bridge.h"
#include "platform/sdk_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/run_platform_helper.h"

namespace {

// What the game login calls a sign-in through the SDK.
constexpr int kSdkPlatformType = 7;

// Ties an SDK tag to the translation key of its name and to the PlayerModel setter that stores the
// account's name.
struct AccountKind {
  int tag;
  std::string_view name_key;
  void (PlayerModel::*set_name)(std::string);
};

// Supporting another kind of account starts with a row here; a tag without one has an empty
// display name and its account name is not stored.
constexpr AccountKind kAccountKinds[] = {
    {SDKConstants::TAG_GOOGLE, "google_play_txt", &PlayerModel::SetGoogleName},
    {SDKConstants::TAG_FACEBOOK, "facebook_txt", &PlayerModel::SetFBName},
    {SDKConstants::TAG_GAMECENTER, "gamecenter_txt", &PlayerModel::SetGameCenterName},
};

Ptr<const AccountKind> FindKind(int tag) {
  const auto kind = std::ranges::find(kAccountKinds, tag, &AccountKind::tag);
  return kind == std::end(kAccountKinds) ? nullptr : kind;
}

std::string PlatformName(int tag) {
  const auto kind = FindKind(tag);
  return kind ? Tr(kind->name_key) : "";
}

void SetAccountName(int tag, std::string name) {
  if (const auto kind = FindKind(tag)) (PlayerModel::Instance().*kind->set_name)(std::move(name));
}

// These codes share one general message; the failure handlers test the more specific codes after
// them.
bool IsGeneralFailure(int code) {
  return code == SDKConstants::CODE_FAILED || code == SDKConstants::CODE_CANCEL ||
         code == SDKConstants::CODE_TIMEOUT;
}

// The text is already translated, so it must not be looked up as a key again.
void Toast(const std::string& text) { TipManager::ShowErrorTip(text, 0, /*isKey=*/false); }

// Throws, having stored nothing, when a key is missing.
void StoreIdentity(const JsonRecord& answer) {
  // Gathers the whole record before the first setter runs, since any Text call may throw. The cpId
  // and appId come from SDKManager, not from the answer.
  const PlatformIdentity identity{.userId = answer.Text("UserId"),
                                  .token = answer.Text("Token"),
                                  .cpId = SDKManager::Instance().GetCpId(),
                                  .appId = SDKManager::Instance().GetAppId(),
                                  .channelId = answer.Text("ChannelId"),
                                  .channelAction = answer.Text("ChannelAction"),
                                  .extInfo = answer.Text("ExtInfo"),
                                  .deviceId = answer.Text("DeviceId")};
  PlayerModel& player = PlayerModel::Instance();
  player.SetSdkId(identity.userId);
  player.SetToken(identity.token);
  player.SetExtInfo(identity.extInfo);
  player.SetChannelAction(identity.channelAction);
  player.SetChannelId(identity.channelId);
  player.SetAppId(identity.appId);
  player.SetCpId(identity.cpId);
  player.SetDeviceId(identity.deviceId);
}

// The identity goes first because it may throw. Account names are optional, and an absent one is
// stored as empty, which clears a name left from an earlier account.
void StoreLogin(const JsonRecord& answer) {
  StoreIdentity(answer);
  SetAccountName(SDKConstants::TAG_GOOGLE, answer.Find("GPName").value_or(""));
  SetAccountName(SDKConstants::TAG_FACEBOOK, answer.Find("FBName").value_or(""));
  SetAccountName(SDKConstants::TAG_GAMECENTER, answer.Find("GCName").value_or(""));
}

void StoreSwitch(const JsonRecord& answer) {
  // Here the names are required, so they are read before StoreIdentity; a missing one then leaves
  // the stored identity untouched.
  std::string google = answer.Text("Google");
  std::string facebook = answer.Text("Fackbook");
  StoreIdentity(answer);
  SetAccountName(SDKConstants::TAG_GOOGLE, std::move(google));
  SetAccountName(SDKConstants::TAG_FACEBOOK, std::move(facebook));
}

// False, with an error line, when the answer cannot be read.
bool Accept(const std::string& answer, void (*store)(const JsonRecord&)) {
  // Only BadAnswer is turned into false; other exceptions pass through.
  try {
    store(JsonRecord(answer));
    return true;
  } catch (const BadAnswer& error) {
    LogError("the SDK's login answer is unusable: {}", error.what());
    return false;
  }
}

// When the key is absent or null, no event is sent at all.
void NotifyWithMember(std::string_view event, const JsonRecord& answer, std::string_view key) {
  if (const auto value = answer.Find(key)) Notify(event, *value);
}

}  // namespace

void SDKManager::InitSdk() {
  HOTFIX(this);
  LogInfo("=-----InitSdk -----=");
  // The version is set before the SDK is asked to start, so it is in place when initialisation
  // begins.
  SetGameVersion();
  Sdk().Call("initsdk");
}

void SDKManager::OnInitSdkSucess() {
  HOTFIX(this);
  ReportLoadStep(LoadStep::kSdkReady);
  GameUpdateManager::StartCheckForceUpdate(1);
  // The state changes only after the update check has been started.
  GlobalConstants::Instance().initializeState = InitializeState::SDKInitSucceed;
}

void SDKManager::OnInitSdkFailed() {
  HOTFIX(this);
  ReportLoadStep(LoadStep::kSdkInitFailed);
  // The dialog gets InitSdk as its action, so a retry runs the whole initialisation again and may
  // end up here once more.
  UpdateHost::Instance().ShowRetryDialog({this, &SDKManager::InitSdk});
}

void SDKManager::Login() {
  HOTFIX(this);
  LogInfo("=-----SDK Login -----=");
  ReportLoadStep(LoadStep::kLoginStarted);
  Sdk().Call("devicelogin");
}

void SDKManager::OnLoginSucess(Text msg) {
  HOTFIX(this, msg);
  // An unreadable answer takes the failure path and returns, so success is never reported for it
  // and the lobby is not contacted.
  if (!Accept(msg, StoreLogin)) return OnLoginFailed("unreadable answer");
  TipManager::HideWifiTips();
  ReportLoadStep(LoadStep::kLoginSucceeded);
  // Set before the lobby login begins, while the initialisation state follows after it.
  GameConfigManager::Instance().PlatformType = kSdkPlatformType;
  ReConnectGameLobby();
  GlobalConstants::Instance().initializeState = InitializeState::SDKLoginSucceed;
}

void SDKManager::OnLoginFailed(Text msg) {
  HOTFIX(this, msg);
  ReportLoadStep(LoadStep::kLoginFailed, msg);
  Notify(ApplicationCMD::LOGIN_Faild, msg);
}

void SDKManager::BindThirdUser(int tag) {
  HOTFIX(this, tag);
  Sdk().Call("bindThirdUser", {tag});
}

void SDKManager::OnBindThirdUserSuccess(Text msg) {
  HOTFIX(this, msg);
  const JsonRecord answer(msg);
  const int tag = answer.Int("Tag");
  // Tag and Name are both read before anything is stored, so an answer lacking either changes
  // nothing.
  SetAccountName(tag, answer.Text("Name"));
  PlayerModel& player = PlayerModel::Instance();
  // The reward is asked for only on linking Facebook, and only while facebookReward() is still
  // false.
  if (tag == SDKConstants::TAG_FACEBOOK && !player.facebookReward()) {
    player.sendFaceBookBindGetAward();
  }
  Notify(ApplicationCMD::SDK_BIND_USER_SUCCESS, tag);
  Toast(Tr("account_bind_successful_txt", PlatformName(tag)));
}

void SDKManager::OnBindThirdUserFailed(Text msg) {
  HOTFIX(this, msg);
  const JsonRecord answer(msg);
  const int tag = answer.Int("Tag");
  const int code = answer.Int("Code");
  // A code that matches none of the branches shows no message.
  if (IsGeneralFailure(code)) {
    // For Game Center the message is filled with an empty name.
    const std::string name = tag == SDKConstants::TAG_GAMECENTER ? "" : PlatformName(tag);
    Toast(Tr("account_bind_failed_txt", name));
  } else if (code == SDKConstants::CODE_USER_HASBINDED) {
    Toast(Tr("account_change_bind_repeat_001"));
  } else if (code == SDKConstants::CODE_HAVEONE_NOTALLOW) {
    Toast(Tr("account_change_bind_repeat_002"));
  }
}

void SDKManager::UnBindThirdUser(int tag) {
  HOTFIX(this, tag);
  Sdk().Call("unbindThirdUser", {tag});
}

void SDKManager::OnUnBindThirdUserSuccess(Text tag) {
  HOTFIX(this, tag);
  if (tag.empty()) return;
  // Storing an empty name is what marks the account as unlinked; SwitchThirdUser tests for exactly
  // that. A tag that is no number clears nothing, yet the event below is still sent.
  if (const auto number = ParseNumber<int>(tag)) SetAccountName(*number, "");
  Notify(ApplicationCMD::SDK_BIND_USER_SUCCESS, tag);
}

void SDKManager::OnUnBindThirdUserFailed() {
  HOTFIX(this);
  Toast(Tr("account_unlock_failed_txt"));
}

void SDKManager::SwitchThirdUser(int tag) {
  HOTFIX(this, tag);
  if (SdkBridge::IsHidden()) return;
  // The tag is captured by value because the dialog may run this after the method has returned.
  const Action switch_user{this, [tag] { Sdk().Call("switchUser", {tag}); }};
  const PlayerModel& player = PlayerModel::Instance();
  const std::string& store_account =
      RunPlatformHelper::IsIPhone() ? player.GameCenterName() : player.GoogleName();
  // With a store or Facebook account linked, the switch starts at once; on an iPhone the store
  // account is Game Center, elsewhere Google. With neither, the player is asked to confirm first,
  // and declining has no action attached.
  if (!store_account.empty() || !player.FBName().empty()) return switch_user();
  WindowManager::ShowWindow(WindowType::Window_RedTwiceNotarize,
                            RedTwiceNotarizeParam{.TitleID = Tr("game_setting_btn_006"),
                                                  .InfoID = Tr("account_change_no_bind_001"),
                                                  .YesAc = switch_user,
                                                  .NoAc = {},
                                                  .YesID = Tr("game_setting_btn_008"),
                                                  .NoID = Tr(kCancelKey)});
}

void SDKManager::OnSwitchThirdUserSuccess(Text msg) {
  HOTFIX(this, msg);
  // Sent before the answer is read, so the switch button comes back even when the answer turns out
  // to be unusable.
  Notify(ApplicationCMD::SDK_SWITCH_ACCOUNT_BTN_ENABLE);
  // Returning here means no restart.
  if (!Accept(msg, StoreSwitch)) return Toast(Tr("account_switch_failed_txt"));
  SwitchAccount();
}

void SDKManager::OnSwitchThirdUserFailed(Text msg) {
  HOTFIX(this, msg);
  // Comes first because reading the code below may throw, which would otherwise leave the button
  // disabled.
  Notify(ApplicationCMD::SDK_SWITCH_ACCOUNT_BTN_ENABLE);
  const int code = JsonRecord(msg).Int("Code");
  if (IsGeneralFailure(code)) {
    Toast(Tr("account_switch_failed_txt"));
  } else if (code == SDKConstants::CODE_SAMEUSER) {
    Toast(Tr("account_same_message_txt"));
  } else if (code == SDKConstants::CODE_USER_NOTFOUND) {
    Toast(Tr("account_no_data_message_txt"));
  }
}

// Restarts the game after a switch. The handlers call it only once the new identity is stored.
void SDKManager::SwitchAccount() {
  HOTFIX(this);
  NetConnectManager::Instance().SDkSwitchUserAndRestartGame();
}

void SDKManager::GetShortId(Text cpInfo) {
  HOTFIX(this, cpInfo);
  Sdk().Call("GetShortId", {cpInfo});
}

void SDKManager::OnGetShortCodeSuccess(Text msg) {
  HOTFIX(this, msg);
  const JsonRecord answer(msg);
  PlayerModel& player = PlayerModel::Instance();
  if (answer.Find("expire")) {
    const int64_t now = PlayerInfoModel::Instance().CurrentTimestamp();
    // Turns a lifetime into a point in time: at 1000, an expire of 600 gives 1600. The sum is made
    // in 64 bits and only then narrowed to int.
    player.mShortCodeTime = SaturateCast<int>(now + answer.Int("expire"));
  }
  // An answer without a code keeps the earlier one, and the event is sent all the same.
  player.mShortCode = answer.Find("code").value_or(player.mShortCode);
  Notify(ApplicationCMD::SHORT_ID_GEN_SUCCESS);
}

void SDKManager::OnGetShortCodeFailed(Text msg) {
  HOTFIX(this, msg);
  NotifyWithMember(ApplicationCMD::SHORT_ID_GEN_FAILED, JsonRecord(msg), "code");
}

void SDKManager::VerifyShortCode(Text shortId) {
  HOTFIX(this, shortId);
  Sdk().Call("VerifyShortCode", {shortId});
}

void SDKManager::OnVerifyShortCodeSuccess(Text msg) {
  HOTFIX(this, msg);
  const JsonRecord answer(msg);
  // Stored before the event, so listeners can already read the new token. Without cpInfo the token
  // is still kept but no event follows.
  if (const auto token = answer.Find("token")) PlayerModel::Instance().mShortToken = *token;
  NotifyWithMember(ApplicationCMD::SHORT_ID_CONNECTION_SUCCESS, answer, "cpInfo");
}

void SDKManager::OnVerifyShortCodeFailed(Text msg) {
  HOTFIX(this, msg);
  NotifyWithMember(ApplicationCMD::SHORT_ID_CONNECTION_FAILED, JsonRecord(msg), "code");
}

void SDKManager::SwitchShortCode(Text token) {
  HOTFIX(this, token);
  Sdk().Call("SwitchShortCode", {token});
}

bool SDKManager::IsLoginUnsaved() {
  HOTFIX_RETURN(this);
  // Answered at once by the return value, unlike the requests here whose outcome comes through a
  // handler.
  return Sdk().GetFlag("IsLoginUnsaved");
}

void SDKManager::OnSwitchShortCodeSuccess(Text msg) {
  HOTFIX(this, msg);
  // Uses the login form of the answer, not the one for third-party switches, so Google, Facebook
  // and Game Center names are all replaced, and absent ones become empty.
  if (!Accept(msg, StoreLogin)) return Toast(Tr("account_switch_failed_txt"));
  SwitchAccount();
}

void SDKManager::OnSwitchShortCodeFailed(Text msg) {
  HOTFIX(this, msg);
  // The message is used as a translation key here and is not parsed as JSON.
  Toast(Tr(msg));
}
