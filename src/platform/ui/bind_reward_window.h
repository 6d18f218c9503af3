// Offers to bind the social account, and hands out the reward for the first time.
#pragma once

#include "ui/framework/ui_window.h"

class Window_TwiceNotarizeForFaceBookScript final : public UIWindow {
 private:
  void OnInit() override;
  void OnOpen() override;

  void Refresh();
  void BindOrCollect();
  void CollectOrClose();
};
