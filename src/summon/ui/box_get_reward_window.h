// The reward box that most features share; campaign/reward_box.h opens it.
#pragma once

#include "campaign/reward_box.h"
#include "items/ui/reward_box_window.h"

class Window_SummonBoxGetReward final : public RewardBoxWindow {
 public:
  using Param = RewardBoxParam;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnBack() override;
  void OnClose() override;

  void OnClickButtonOk();
};
