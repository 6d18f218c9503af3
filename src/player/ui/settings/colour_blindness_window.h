// Switches the colour-blind palette, with a preview. Only OK tells the server.
#pragma once

#include "ui/framework/ui_window.h"

class Window_ColorBlindnessScript final : public UIWindow {
  void OnInit() override;
  void OnOpen() override;
  void ShowSetting();
};
