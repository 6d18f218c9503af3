#include "net/window_wifi_tip.h"

#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "net/net_host.h"

namespace {

constexpr int kRefreshFrames = 30;

}  // namespace

void Window_WifiTip::OnCreate() { icon_ = GetNode().Find("Icon"); }

void Window_WifiTip::OnUpdate() {
  if (Clock::Frame() % kRefreshFrames == 0) Refresh();
}

void Window_WifiTip::Refresh() { icon_->SetActive(!NetHost::Instance().game.is_offline_guide()); }
