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
  if (article) context.emplace_back(*std::move(article));
  context.emplace_back(std::to_string(player.totalCost()));
  return context;
}

void OpenHelpPage(std::string_view method, std::optional<std::string> article = std::nullopt) {
  LogInfo("sdk------------------{}", method);
  Sdk().Call(method, PlayerContext(std::move(article)));
}

void NotifyWithNumber(std::string_view event, const std::string& text) {
  if (text.empty()) return;
  if (const auto number = ParseNumber<int>(text)) return Notify(event, *number);
  LogError("the SDK's answer for {} is not an integer: {}", event, text);
}

}  // namespace

void SDKManager::ShowHelpDesk() {
  if (PlayerModel::Instance().serviceUnReadMsgCount < 1) return ShowAllFaqs();
  ShowConversation();
}

void SDKManager::ShowAllFaqs() { OpenHelpPage("ShowAllFaqs"); }
void SDKManager::ShowConversation() { OpenHelpPage("ShowConversation"); }
void SDKManager::ShowCSFaqSection() { OpenHelpPage("ShowCSFaqSection"); }

void SDKManager::ShowSingleFaq() {
  OpenHelpPage("ShowSingleFaq", ConstantTextOr("PAY_FAILURE_SUPPORT_ARTICLE_ID", "121"));
}

void SDKManager::ShowSingleTarotFaq() {
  Sdk().Call("ShowSingleFaq", PlayerContext(ConstantTextOr("TAROT_HELP_ID", "125")));
}

void SDKManager::GetServeceUnReadMsg() { Sdk().Call("GetServeceUnReadMsg"); }

void SDKManager::GetServiceUnReadCount(Text unReadCount) {
  LogInfo("GetServiceUnReadCount==========={}", unReadCount);
  NotifyWithNumber(ApplicationCMD::GET_UNREAD_SERVICE_MSG_COUNT, unReadCount);
}

bool SDKManager::isPrivacyOptionsRequired() { return Sdk().GetFlag("isPrivacyOptionsRequired"); }
void SDKManager::ShowPrivacyOptionsForm() { Sdk().Call("showPrivacyOptionsForm"); }

std::string SDKManager::GetFCMToken() { return Sdk().GetText("GetFCMToken"); }
void SDKManager::SubScriptToTopic(Text topic) { Sdk().Call("SubScriptToTopic", {topic}); }
void SDKManager::UnSubScriptToTopic(Text topic) { Sdk().Call("UnSubScriptToTopic", {topic}); }

void SDKManager::LocalPushOnce(int id, int type, Text title, Text content, int delaySeconds) {
  Sdk().Call("LocalPushOnce", {id, type, title, content, delaySeconds});
}

void SDKManager::CancelLocalPushOnce(int id) { Sdk().Call("CancelLocalPushOnce", {id}); }
void SDKManager::CancelAllLocalPushOnce() { Sdk().Call("CancelAllLocalPushOnce"); }

void SDKManager::StartLocalPushEveryDay(int hour, int minutes, int type, Text title, Text content,
                                        int msgId) {
  Sdk().Call("StartLocalPushEveryDay", {hour, minutes, type, title, content, msgId});
}

void SDKManager::CancelLocalPushEveryDay(int msgId) {
  Sdk().Call("CancelLocalPushEveryDay", {msgId});
}

void SDKManager::CancelAllLocalPushEveryDay(int) { Sdk().Call("CancelAllLocalPushEveryDay"); }

void SDKManager::GetInviteCode() {
  Sdk().Call("GetInviteCode");
  LogInfo("GetInviteCode=====");
}

void SDKManager::GetInviteCodeSuccess(Text result) {
  const JsonRecord answer(result);
  const std::string code = answer.Find("InviteCode").value_or("");
  const std::string url = answer.Find("InviteUrl").value_or("");
  LogInfo("invitecode====={}", code);
  LogInfo("inviteUrl====={}", url);
  ShowSysShare("", Tr("Mail.invite_friend.invite.sharetext", url + "?code=" + UrlEncode(code)));
}

void SDKManager::GetInviteCodeFailed(Text faildCode) {
  LogInfo("GetInviteCodeFailed==========={}", faildCode);
}

void SDKManager::ShowSysShare(Text title, Text content) {
  if (content.empty()) return;
  Sdk().Call("ShowSysShare", {title, content});
  LogInfo("title========={}====content========{}", title, content);
}

void SDKManager::CheckInviteInfo(Text code) {
  if (code.empty()) return;
  Sdk().Call("CheckInviteInfo", {code});
  LogInfo("code========={}", code);
}

void SDKManager::CheckInviteInfoSuccess() { LogInfo("CheckInviteInfoSuccess==========="); }

void SDKManager::CheckInviteInfoFailed(Text faildCode) {
  LogInfo("CheckInviteInfoFailed==========={}", faildCode);
  NotifyWithNumber(ApplicationCMD::INVITE_INFO_FAILED, faildCode);
}
