// Asks the player to rate the game. Only the server remembers the answer.
#pragma once

#include "ui/framework/ui_window.h"

struct LoadAssetItem;

class Window_RateScript final : public UIWindow {
 private:
  enum class Choice { kYes = 1, kNo = 2, kClosed = 3 };

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void ShowFigure(const LoadAssetItem& loaded);
  void OnYesClick();
  void OnNoClick();
  void OnCloseClick();
  void Choose(Choice choice);
};
