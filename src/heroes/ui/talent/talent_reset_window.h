// Resets all of a hero's talents for reset items or for gems, with an estimate of what comes back.
#pragma once

#include "heroes/params.h"
#include "ui/framework/ui_window.h"

class Window_TalentReset final : public UIWindow {
 public:
  using Param = TalentResetParam;

  Window_TalentReset() { UseScaleBackEffect(); }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  void ClickGemReset();
  void ClickItemReset();
  void Reset(int resetType);
  void OnClickQuestion();

  Param param;
  int costItemId = 0;
  int costItemNum = 0;
  float emblemReturnRate = 0;
  float resReturnRate = 0;
  float costGemRate = 0;
  int costGemNum = 0;
  int haveItemNum = 0;
};
