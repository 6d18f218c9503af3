/*
 * Fetches the game's notice, shows it while it is in force, and works out which language the
 * device asks for. StartShowGameNotice either requests the notice or, when NoticeState is off,
 * goes on at once. NoticeCallBack ends in Show or in GoOnWithoutNotice, and both report a load
 * step. DeviceLanguageId serves the notice's address and the default language setting.
 */
#include "config/global_constants.h"
#include "config/tables/conf_language_mapping.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "engine/storage/preferences.h"
#include "platform/analytics/load_step.h"
#include "platform/params.h"
#include "platform/sdk/json_record.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "util/time_helper.h"

namespace {

constexpr char kDefaultLanguage[] = "en";

// A notice that cannot be read counts as none, so that a slip in publishing locks nobody out.
std::optional<NoticeParam> CurrentNotice(const std::string& body) {
  LogInfo("NoticeCallBack--------------{}", body);
  try {
    const JsonRecord notice(body);
    const int64_t now = TimeHelper::GetCurrentUTC();
    const int64_t end = notice.Int64("invalidTimer");
    // Both ends count: with createTime 100 and invalidTimer 200 the notice shows at 100 and at
    // 200, but not at 99 or 201.
    if (notice.Int64("createTime") <= now && now <= end) {
      return NoticeParam{.endTime = end,
                         .content = notice.Text("noticeContent"),
                         .url = notice.Find("noticeUrl").value_or("")};
    }
  } catch (const BadAnswer& error) {
    LogWarning("the notice is unusable: {}", error.what());
  }
  LogInfo("NoticeCallBack----------end");
  return std::nullopt;
}

void Show(const NoticeParam& notice) {
  // A window that is already open gets the new notice by notification and is not opened a second
  // time.
  if (WindowManager::IsOpen(WindowType::Window_Notice)) {
    Notify(ApplicationCMD::GAME_NOTICE_TIME_CHANGE, notice);
  } else {
    WindowManager::ShowWindow(WindowType::Window_Notice, notice);
  }
  ReportLoadStep(LoadStep::kNoticeSettled);
}

void GoOnWithoutNotice(LoadStep step) {
  // A window left from an earlier notice is told to close before the game hears that there is
  // none. NO_GAME_NOTICE goes out whether or not one was open.
  if (WindowManager::IsOpen(WindowType::Window_Notice)) Notify(ApplicationCMD::GAME_NOTICE_CLOSE);
  Notify(ApplicationCMD::NO_GAME_NOTICE);
  ReportLoadStep(step);
}

}  // namespace

void SDKManager::StartShowGameNotice() {
  HOTFIX(this);
  // Done even when notices are switched off, so that an earlier request cannot bring up the window
  // afterwards.
  notice_request_.End();
  if (GlobalConstants::Instance().NoticeState) return ShowGameNotice();
  LogInfo("StartShowGameNotice------------DontShowNotice:");
  ExcuteNoGameNotice();
}

void SDKManager::ExcuteNoGameNotice() {
  HOTFIX(this);
  GoOnWithoutNotice(LoadStep::kNoticeSettled);
}

void SDKManager::ShowGameNotice() {
  HOTFIX(this);
  ReportLoadStep(LoadStep::kNoticeRequested);
  // The address carries the placeholder {0}, which gives way to the language id, for example "en".
  const std::string url = ReplaceAll(GlobalConstants::GetNoticeUrl(), "{0}", DeviceLanguageId());
  LogInfo("sdk----------NoticeUrl----{}", url);
  Service<HttpClient>().Send(WebRequest(url), {notice_request_, this, &SDKManager::NoticeCallBack});
}

void SDKManager::NoticeCallBack(const HttpResponse& response) {
  HOTFIX(this, response);
  // Only a request that did not finish is reported as kNoticeFailed. One that finished with status
  // 404, say, takes the ordinary route without a notice and reports kNoticeSettled.
  if (response.state != HttpState::Finished) {
    LogInfo("NoticeCallBack--------------timeout");
    GoOnWithoutNotice(LoadStep::kNoticeFailed);
  } else {
    LogInfo("NoticeCallBack----------response.StatusCode----{}", response.status);
    if (const auto notice = response.Ok() ? CurrentNotice(response.body) : std::nullopt) {
      Show(*notice);
    } else {
      ExcuteNoGameNotice();
    }
  }
  // Once the answer has been dealt with, as for the lobby.
  LogInfo("time collect=====showNotice======={}", Clock::RealTime());
}

void SDKManager::SetLocalLanguage() {
  HOTFIX(this);
  // A language saved in the preferences wins, and the device's own is only the fallback. The
  // result goes to the player model and is not written back to the preferences here.
  PlayerModel::Instance().SetLanguageSetting(
      Service<Preferences>().GetString(LanguageManager::saveLanguageTypeName, DeviceLanguageId()));
}

// Looks up what GetLanguage returns in the mapping table and gives that row's serverId. A language
// without a row becomes "en".
std::string SDKManager::DeviceLanguageId() {
  HOTFIX_RETURN(this);
  const auto mapping = ConfLanguageMapping::Get(GetLanguage());
  return mapping ? mapping->serverId : kDefaultLanguage;
}
