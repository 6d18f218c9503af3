/*
 * Passes requests for the help desk, privacy options, push messages and invitations to the SDK and
 * handles the answers to some of them. The help pages share one list of player details, built
 * afresh for each call. Answers such as GetServiceUnReadCount and GetInviteCodeSuccess arrive
 * later, by name, through the routes of DeliverSdkAnswer. Those that carry a number are passed to
 * the game as notifications.
 */
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/log.h"
#include "engine/http/http_types.h"
#include "platform/constants_or.h"
#include "platform/game_facts.h"
#include "platform/sdk/json_record.h"
#include "platform/sdk/sdk_bridge.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"

namespace {

// Who is asking, for the help desk's staff.
SdkArguments PlayerContext(std::optional<std::string> article = std::nullopt) {
  const PlayerModel& player = PlayerModel::Instance();
  SdkArguments context = {player.Uid(),
                          std::to_string(player.ID()),
                          std::to_string(player.Level()),
                          player.Name(),
                          std::to_string(GameFacts::StrongholdLevel()),
                          std::to_string(player.createTime()),
                          "1"};
  // The article goes in after the seven fixed values and before the total cost. The list therefore
  // has eight entries without an article and nine with one, and the cost is last in both.
  if (article) context.emplace_back(*std::move(article));
  context.emplace_back(std::to_string(player.totalCost()));
  return context;
}

void OpenHelpPage(std::string_view method, std::optional<std::string> article = std::nullopt) {
  LogInfo("sdk------------------{}", method);
  Sdk().Call(method, PlayerContext(std::move(article)));
}

void NotifyWithNumber(std::string_view event, const std::string& text) {
  // An empty text is passed over in silence. "3" is sent on as the integer 3, while "abc" is
  // logged as an error and notifies nobody.
  if (text.empty()) return;
  if (const auto number = ParseNumber<int>(text)) return Notify(event, *number);
  LogError("the SDK's answer for {} is not an integer: {}", event, text);
}

}  // namespace

void SDKManager::ShowHelpDesk() {
  HOTFIX(this);
  // One unread message is enough to open the conversation; with none the player gets the general
  // questions. The count comes from the player model, not from a fresh question to the SDK.
  if (PlayerModel::Instance().serviceUnReadMsgCount < 1) return ShowAllFaqs();
  ShowConversation();
}

void SDKManager::ShowAllFaqs() {
  HOTFIX(this);
  OpenHelpPage("ShowAllFaqs");
}
void SDKManager::ShowConversation() {
  HOTFIX(this);
  OpenHelpPage("ShowConversation");
}
void SDKManager::ShowCSFaqSection() {
  HOTFIX(this);
  OpenHelpPage("ShowCSFaqSection");
}

void SDKManager::ShowSingleFaq() {
  HOTFIX(this);
  // The article's id comes from the constants, with "121" as the fallback.
  OpenHelpPage("ShowSingleFaq", ConstantTextOr("PAY_FAILURE_SUPPORT_ARTICLE_ID", "121"));
}

void SDKManager::ShowSingleTarotFaq() {
  HOTFIX(this);
  // Opens the same SDK page as ShowSingleFaq and differs in the article, with "125" as the
  // fallback. It calls the bridge itself, so the log line of OpenHelpPage is not written.
  Sdk().Call("ShowSingleFaq", PlayerContext(ConstantTextOr("TAROT_HELP_ID", "125")));
}

void SDKManager::GetServeceUnReadMsg() {
  HOTFIX(this);
  Sdk().Call("GetServeceUnReadMsg");
}

// Called by name from the answer table, so the spelling has to match what the SDK sends. The count
// is announced here and not stored.
void SDKManager::GetServiceUnReadCount(Text unReadCount) {
  HOTFIX(this, unReadCount);
  LogInfo("GetServiceUnReadCount==========={}", unReadCount);
  NotifyWithNumber(ApplicationCMD::GET_UNREAD_SERVICE_MSG_COUNT, unReadCount);
}

bool SDKManager::isPrivacyOptionsRequired() {
  HOTFIX_RETURN(this);
  return Sdk().GetFlag("isPrivacyOptionsRequired");
}
void SDKManager::ShowPrivacyOptionsForm() {
  HOTFIX(this);
  Sdk().Call("showPrivacyOptionsForm");
}

std::string SDKManager::GetFCMToken() {
  HOTFIX_RETURN(this);
  return Sdk().GetText("GetFCMToken");
}
void SDKManager::SubScriptToTopic(Text topic) {
  HOTFIX(this, topic);
  Sdk().Call("SubScriptToTopic", {topic});
}
void SDKManager::UnSubScriptToTopic(Text topic) {
  HOTFIX(this, topic);
  Sdk().Call("UnSubScriptToTopic", {topic});
}

void SDKManager::LocalPushOnce(int id, int type, Text title, Text content, int delaySeconds) {
  HOTFIX(this, id, type, title, content, delaySeconds);
  // The id goes first, and CancelLocalPushOnce later names the message by that id alone, so the
  // caller has to know it to withdraw a single message.
  Sdk().Call("LocalPushOnce", {id, type, title, content, delaySeconds});
}

void SDKManager::CancelLocalPushOnce(int id) {
  HOTFIX(this, id);
  Sdk().Call("CancelLocalPushOnce", {id});
}
void SDKManager::CancelAllLocalPushOnce() {
  HOTFIX(this);
  Sdk().Call("CancelAllLocalPushOnce");
}

void SDKManager::StartLocalPushEveryDay(int hour, int minutes, int type, Text title, Text content,
                                        int msgId) {
  HOTFIX(this, hour, minutes, type, title, content, msgId);
  // Here the id goes last, unlike in LocalPushOnce. The host reads the values by position, so the
  // two lists cannot be swapped.
  Sdk().Call("StartLocalPushEveryDay", {hour, minutes, type, title, content, msgId});
}

void SDKManager::CancelLocalPushEveryDay(int msgId) {
  HOTFIX(this, msgId);
  Sdk().Call("CancelLocalPushEveryDay", {msgId});
}

void SDKManager::CancelAllLocalPushEveryDay(int) {
  HOTFIX(this, nullptr);
  Sdk().Call("CancelAllLocalPushEveryDay");
}

void SDKManager::GetInviteCode() {
  HOTFIX(this);
  Sdk().Call("GetInviteCode");
  LogInfo("GetInviteCode=====");
}

void SDKManager::GetInviteCodeSuccess(Text result) {
  HOTFIX(this, result);
  const JsonRecord answer(result);
  // A missing field counts as empty, so the share sheet is still asked for when the answer lacks
  // the code or the address.
  const std::string code = answer.Find("InviteCode").value_or("");
  const std::string url = answer.Find("InviteUrl").value_or("");
  LogInfo("invitecode====={}", code);
  LogInfo("inviteUrl====={}", url);
  // The code is encoded so that its characters cannot break up the link's query: AB&1 becomes
  // ?code=AB%261. The finished link is then set into the translated sentence.
  ShowSysShare("", Tr("Mail.invite_friend.invite.sharetext", url + "?code=" + UrlEncode(code)));
}

void SDKManager::GetInviteCodeFailed(Text faildCode) {
  HOTFIX(this, faildCode);
  LogInfo("GetInviteCodeFailed==========={}", faildCode);
}

void SDKManager::ShowSysShare(Text title, Text content) {
  HOTFIX(this, title, content);
  // Only the content is required; the title may be empty, as it is when GetInviteCodeSuccess calls
  // this.
  if (content.empty()) return;
  Sdk().Call("ShowSysShare", {title, content});
  LogInfo("title========={}====content========{}", title, content);
}

void SDKManager::CheckInviteInfo(Text code) {
  HOTFIX(this, code);
  // An empty code is not worth a call, so no answer follows from it either.
  if (code.empty()) return;
  Sdk().Call("CheckInviteInfo", {code});
  LogInfo("code========={}", code);
}

void SDKManager::CheckInviteInfoSuccess() {
  HOTFIX(this);
  LogInfo("CheckInviteInfoSuccess===========");
}

void SDKManager::CheckInviteInfoFailed(Text faildCode) {
  HOTFIX(this, faildCode);
  LogInfo("CheckInviteInfoFailed==========={}", faildCode);
  // The code reaches the game as an integer, "7" as 7. GetInviteCodeFailed, by contrast, only logs
  // its code.
  NotifyWithNumber(ApplicationCMD::INVITE_INFO_FAILED, faildCode);
}
