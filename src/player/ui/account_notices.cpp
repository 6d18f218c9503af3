#include "player/ui/account_notices.h"

#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/run_timer.h"
#include "engine/engine.h"
#include "engine/text/label.h"
#include "net/net_connect_manager.h"
#include "platform/sdk_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_navigator.h"

namespace {

// Just beneath the template's own order, so that the notice covers the layers above the windows.
constexpr int kBlockerOrder = 24;
constexpr int kFramesPerRefresh = 30;

}  // namespace

void AccountNotice::OnInit() {
  UseScaleBackEffect();
  OnClick("GameButton_Notarize", &AccountNotice::Dismiss);
  OnClick("GameButton_Close", &AccountNotice::Dismiss);
  OnClick("GameButtonBlue_Support", [] { SDKManager::Instance().ShowConversation(); });
}

void AccountNotice::OnOpen() { WindowNavigator::AddCanvas(kBlockerOrder); }

void AccountNotice::OnClose() {
  TipManager::HideDialog();
  WindowNavigator::RemoveCanvas();
  OnClosed();
}

void AccountNotice::Dismiss() {
  Close();
  LeadOn();
}

void Window_TwiceNotarizeBanScript::OnInit() {
  AccountNotice::OnInit();
  Bind(info_, "Image/Text_Info");
}

void Window_TwiceNotarizeBanScript::OnData() {
  const Param& param = DataAs<Param>();
  ban_ = {.banTime = param.lefttime, .banReason = param.reason};
  ShowBan();
  if (ban_.IsPermanent()) return;
  On(RunTimer::Instance().OnUpdate, [this] {
    if (Clock::Frame() % kFramesPerRefresh == 0) ShowBan();
  });
}

void Window_TwiceNotarizeBanScript::ShowBan() {
  info_->SetText(Tr("reconnect_message_server_banned_001", ban_.Explanation()));
}

void Window_TwiceNotarizeBanScript::LeadOn() { NetConnectManager::Instance().ReConnectServer(); }

void Window_TwiceNotarizeBanScript::OnClosed() {
  LogUtil::LogInfo("Window_TwiceNotarizeBanScript=========OnClose");
}

void Window_TwiceNotarizeDeleteActScript::LeadOn() { Service<Engine>().Quit(); }
