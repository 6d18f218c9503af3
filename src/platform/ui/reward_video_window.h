// The home city's rewarded video: what it gives, when the next is due, and the day's bonus box.
#pragma once

#include "platform/ads/ad_net_manager.h"
#include "protocol/messages_fwd.h"
#include "ui/framework/ui_window.h"

class Window_RewardVideo final : public UIWindow {
 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void RefreshAllContent(const msg::DDropInfo& dropInfo);
  void AddRewardCell(int type, int sn);
  void ShowBoxProgress();
  void ShowHint();
  bool CanOpenBox() const;
  void OnUpdate();
  void UpdateText();

  void OnClickButtonOk();
  void OnClickButtonClose();
  void CheckToggleValueChanged(bool isOn);
  void boxClickEvent();
  void tipClickEvent();

  Ref<Node> watch_;
  Ref<Node> wait_;
  Ref<Node> box_;
  float base_ad_times_ = 20;  // videos in a day that open the box
  AdWatchButton watch_button_;
};
