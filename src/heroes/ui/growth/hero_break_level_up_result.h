// What a break level-up has given: the new total level, experience, stats and passive skill.
#pragma once

#include "heroes/ui/growth/hero_growth_result.h"

class Window_HeroBreakLevelUpResult final : public HeroGrowthResultWindow {
 public:
  using Param = HeroLevelResultParam;

 private:
  void OnData() override;
  void OnOpen() override;

  void initUI();
  void setChangeNum();
  void closeUI() override;

  Param param;
  int heroMaxBreakLevel = 0;
};
