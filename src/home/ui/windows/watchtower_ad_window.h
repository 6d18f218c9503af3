// Offers to multiply the watchtower's yield for a rewarded ad, or to collect it as it is.
#pragma once

#include "platform/ads/ad_net_manager.h"
#include "ui/widgets/dialogs/dialog_window.h"

class Window_WatchTowerAd final : public DialogWindow {
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void SetResourceInfo();
  void CheckWatchBtnState();
  void OnCollectClick();
  void OnWatchClick();

  AdWatchButton watch_;
};
