// Asks whether a legend troop is to gain levels or to evolve.
#pragma once

#include "troops/params.h"
#include "ui/framework/ui_window.h"

class Window_TroopSelectItem final : public UIWindow {
 public:
  using Param = TroopParam;

 private:
  void OnInit() override;
  void OnData() override;

  void OnLevelUpClick();
  void OnGradeUpClick();

  Param m_Param;
};
