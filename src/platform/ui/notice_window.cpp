/*
 * Counts down to the end of a notice and picks how the start goes on after it. The notice comes in
 * through OnData, and GAME_NOTICE_TIME_CHANGE can replace it while the window is open; since each
 * tick reads notice_.endTime afresh, a moved end needs no new timer. The close button, Back and a
 * spent count-down all lead into onClickCloseBtn, which restarts the update check, whereas enough
 * taps on the clock post NO_GAME_NOTICE instead.
 */
#include "platform/ui/notice_window.h"

#include <algorithm>

#include "assets/update/game_update_manager.h"
#include "assets/update/remote_resources_manager.h"
#include "config/global_constants.h"
#include "core/language_manager.h"
#include "core/timer_manager.h"
#include "engine/base/numeric.h"
#include "engine/system/desktop.h"
#include "engine/text/label.h"
#include "net/net_connect_manager.h"
#include "script/hot_fix.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/time_helper.h"

namespace {

constexpr int kClockId = 13;
constexpr int kNoTotal = -1;
// "23:59:59"; with days in front the text needs smaller letters.
constexpr size_t kShortTimeLength = 8;
constexpr float kShortTimeFont = 50;
constexpr float kLongTimeFont = 36;

}  // namespace

void WindowNoticeScript::OnInit() {
  HOTFIX(this);
  Bind(time_, "time");
  OnClick("GameButton_Close", &WindowNoticeScript::onClickCloseBtn);
  OnClick("clock", &WindowNoticeScript::onClickClock);
  OnClick("Bg", [this] { click_clock_time_ = 0; });
}

void WindowNoticeScript::OnOpen() {
  HOTFIX(this);
  Listen<Param>(ApplicationCMD::GAME_NOTICE_TIME_CHANGE, &WindowNoticeScript::NoticeTimeChange);
  // Whoever posts this also lets the start-up go on, so there is nothing to check again.
  Listen(ApplicationCMD::GAME_NOTICE_CLOSE, &WindowNoticeScript::Close);
  click_clock_time_ = 0;
  Child<Label>("Text_Title")->SetText(Tr("notice_system_update"));

  // A notice that ends within the second shows a spent count-down until it is closed.
  const int seconds = std::max(SecondsLeft(), 0);
  time_->SetText(TimeHelper::ToTimeText6(seconds));
  if (seconds > 0) {
    On(TimerManager::Add(kClockId, static_cast<float>(seconds), kNoTotal)->OnUpdate,
       &WindowNoticeScript::SetClockTime);
  }

  const bool has_link = !notice_.url.empty();
  Child<Label>("Text_Notarize")->SetText(Tr(has_link ? "mail_main_panel_btn_001" : kOkKey));
  OnClick("GameButton_Notarize", [this, has_link] {
    // has_link is fixed on opening, as is the button's text, while notice_ may change later; hence
    // the second look at the url before it is opened.
    if (!has_link) {
      click_clock_time_ = 0;
    } else if (!notice_.url.empty()) {
      Service<Desktop>().OpenLink(notice_.url);
    }
  });
}

void WindowNoticeScript::OnClose() {
  HOTFIX(this);
  TimerManager::Remove(kClockId);
}

void WindowNoticeScript::NoticeTimeChange(const Param& notice) {
  HOTFIX(this, notice);
  notice_ = notice;
  Child<Label>("scrollView_notice/Viewport/content")->SetText(notice.content);
}

int WindowNoticeScript::SecondsLeft() const {
  HOTFIX_RETURN(this);
  // Both times are in milliseconds: 90,000 left gives 90. An end that has passed gives zero or
  // less, which both callers clamp.
  return SaturateCast<int>((notice_.endTime - TimeHelper::GetCurrentUTC()) / 1000);
}

void WindowNoticeScript::SetClockTime() {
  HOTFIX(this);
  // Shows one second less than is left: 90 gives 89, while 1 or less gives 0, which ends the
  // notice below.
  const int shown = std::max(SecondsLeft(), 1) - 1;
  const std::string text = TimeHelper::ToTimeText6(shown);
  time_->SetText(text);
  time_->SetFontSize(text.size() > kShortTimeLength ? kLongTimeFont : kShortTimeFont);
  if (shown > 0) return;
  NetConnectManager::Instance().ClearKickPlayerTip();
  onClickCloseBtn();
}

// The update check ends by asking for the notice again.
void WindowNoticeScript::onClickCloseBtn() {
  HOTFIX(this);
  Close();
  RemoteResourcesManager::Instance().ClearData();
  GameUpdateManager::StartCheckForceUpdate(1);
}

// The staff's way past a notice that is still in force.
void WindowNoticeScript::onClickClock() {
  HOTFIX(this);
  // With a count of 5 the fifth tap passes. A tap on Bg or a new opening starts the count over.
  if (++click_clock_time_ < GlobalConstants::Instance().NoticeGestureCount) return;
  Close();
  Notify(ApplicationCMD::NO_GAME_NOTICE);
}

void WindowNoticeScript::OnData() {
  HOTFIX(this);
  NoticeTimeChange(DataAs<Param>());
}

void WindowNoticeScript::OnBack() {
  HOTFIX(this);
  onClickCloseBtn();
}
