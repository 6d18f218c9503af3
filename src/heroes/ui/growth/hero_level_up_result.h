// What a level-up has given: the new level, experience and stats beside the gains.
#pragma once

#include "heroes/ui/growth/hero_growth_result.h"

class Window_HeroLevelUpResult final : public HeroGrowthResultWindow {
 public:
  using Param = HeroLevelResultParam;

 private:
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void initUI();
  void setChangeNum();
  void closeUI() override;

  Param param;
};
