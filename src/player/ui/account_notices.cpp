/*
 * Runs the notices that end a refused login. Both buttons, the blocker and the back action reach
 * Dismiss, which closes the window and then calls the subclass's LeadOn: the ban notice
 * reconnects, the deletion notice quits.
 */
#include "player/ui/account_notices.h"

#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/run_timer.h"
#include "engine/engine.h"
#include "engine/text/label.h"
#include "net/net_connect_manager.h"
#include "platform/sdk_manager.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_navigator.h"

namespace {

// Just beneath the template's own order, so that the notice covers the layers above the windows.
constexpr int kBlockerOrder = 24;
// Frames between two redraws of the ban's text; at 60 frames a second that is two redraws a
// second.
constexpr int kFramesPerRefresh = 30;

}  // namespace

void AccountNotice::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  OnClick("GameButton_Notarize", &AccountNotice::Dismiss);
  OnClick("GameButton_Close", &AccountNotice::Dismiss);
  OnClick("GameButtonBlue_Support", [] { SDKManager::Instance().ShowConversation(); });
}

void AccountNotice::OnOpen() {
  HOTFIX(this);
  WindowNavigator::AddCanvas(kBlockerOrder);
}

void AccountNotice::OnClose() {
  HOTFIX(this);
  TipManager::HideDialog();
  // Takes away the canvas that OnOpen added, so the two calls must stay paired.
  WindowNavigator::RemoveCanvas();
  OnClosed();
}

void AccountNotice::Dismiss() {
  HOTFIX(this);
  Close();
  LeadOn();
}

void Window_TwiceNotarizeBanScript::OnInit() {
  HOTFIX(this);
  // The override replaces the base method, so without this call the buttons would do nothing.
  AccountNotice::OnInit();
  Bind(info_, "Image/Text_Info");
}

void Window_TwiceNotarizeBanScript::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  ban_ = {.banTime = param.lefttime, .banReason = param.reason};
  ShowBan();
  // A permanent ban has no time left to count, so its text is drawn once and no update is bound.
  if (ban_.IsPermanent()) return;
  On(RunTimer::Instance().OnUpdate, [this] {
    if (Clock::Frame() % kFramesPerRefresh == 0) ShowBan();
  });
}

void Window_TwiceNotarizeBanScript::ShowBan() {
  HOTFIX(this);
  info_->SetText(Tr("reconnect_message_server_banned_001", ban_.Explanation()));
}

void Window_TwiceNotarizeBanScript::LeadOn() {
  HOTFIX(this);
  NetConnectManager::Instance().ReConnectServer();
}

void Window_TwiceNotarizeBanScript::OnClosed() {
  HOTFIX(this);
  LogUtil::LogInfo("Window_TwiceNotarizeBanScript=========OnClose");
}

void Window_TwiceNotarizeDeleteActScript::LeadOn() {
  HOTFIX(this);
  Service<Engine>().Quit("the account is being deleted");
}

void AccountNotice::OnBlockerClick() {
  HOTFIX(this);
  Dismiss();
}

void AccountNotice::OnBack() {
  HOTFIX(this);
  Dismiss();
}
