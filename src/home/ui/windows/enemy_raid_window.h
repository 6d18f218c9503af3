// The pop-up that reports the latest raids against the player, and the medals that they cost or
// won.
#pragma once

#include "ui/framework/ui_window.h"

class Window_EnemyRaidScript final : public UIWindow {
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void ShowMedals(int64_t change);
};
