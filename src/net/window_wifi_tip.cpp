/*
 * Shows or hides the tip's icon, at once when enabled and then on every 30th frame, by asking
 * whether the offline guide is running.
 */
#include "net/window_wifi_tip.h"

#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "net/net_host.h"
#include "script/hot_fix.h"

namespace {

constexpr int kRefreshFrames = 30;

}  // namespace

void Window_WifiTip::OnCreate() {
  HOTFIX(this);
  icon_ = GetNode().Find("Icon");
}

void Window_WifiTip::OnEnable() {
  HOTFIX(this);
  Refresh();
}

void Window_WifiTip::OnUpdate() {
  HOTFIX(this);
  // Polled, so a change shows up to 30 frames late.
  if (Clock::Frame() % kRefreshFrames == 0) Refresh();
}

void Window_WifiTip::Refresh() {
  HOTFIX(this);
  icon_->SetActive(!NetHost::Instance().game.is_offline_guide());
}
