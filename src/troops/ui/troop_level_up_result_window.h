// What a level-up came to: the new level, the levels and experience gained, and the bonuses with
// the gains that the level-up window had foreseen. OK goes on levelling the troop while it can.
#pragma once

#include "troops/params.h"
#include "ui/framework/ui_window.h"

class Window_TroopLevelUpResultScript final : public UIWindow {
 public:
  using Param = TroopResultParam;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  // The back key leads where the close button does, not past it to the city.
  void OnBack() override;
  void OnClose() override;

  void initUI();
  void setChangeNum();
  void setAddObj();
  void closeUI();

  Param param;
};
