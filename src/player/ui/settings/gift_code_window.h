// Takes a gift code and sends it. The account handler shows what came of it.
#pragma once

#include "ui/framework/ui_window.h"

class EditBox;
class GameButton;

class Window_UseCodeGift final : public UIWindow {
  void OnInit() override;
  void OnOpen() override;
  void Redeem();

  Ref<EditBox> code_;
  Ref<GameButton> redeem_;
};
