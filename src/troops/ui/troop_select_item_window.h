// Asks whether a legend troop is to gain levels or to evolve.
#pragma once

#include <string>

#include "troops/params.h"
#include "ui/framework/ui_window.h"

class Window_TroopSelectItem final : public UIWindow {
 public:
  using Param = TroopParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  void OnTroopUpdate(const TroopPtr& changed);
  // Grey whichever button can only refuse.
  void RefreshButtons();
  // The key of the message a tap would meet, or empty when the tap goes on.
  std::string LevelUpRefusal() const;
  std::string GradeUpRefusal() const;

  void OnLevelUpClick();
  void OnGradeUpClick();

  Param m_Param;
};
