// What the windows around a reward strip have in common: the reveal, and the tap that skips it.
#pragma once

#include <string_view>

#include "items/ui/box_reward.h"
#include "ui/framework/ui_window.h"

class RewardBoxWindow : public UIWindow {
 protected:
  static constexpr int kOpenSound = 2003;

  RewardBoxWindow() { UseScaleBackEffect(); }

  // Binds "Rect_Rewards" and "GameButton_EffectBg", or the strip and the skip button at those
  // paths.
  void BindStrip(std::string_view strip = "Rect_Rewards",
                 std::string_view skip = "GameButton_EffectBg");
  void Reveal(const msg::DDropInfo& drop);
  void OnClickButtonEffectBg();

  Ref<BoxRewardScript> rewardScript;

 private:
  Ref<Node> GameButton_EffectBg;
  msg::DDropInfo dropInfo;
};
