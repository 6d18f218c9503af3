// What an evolution has given: the stats and power before and after, the new grade, and an avatar
// when the evolution awarded one.
#pragma once

#include "heroes/ui/growth/hero_growth_result.h"

class Window_HeroEvolutionResult final : public HeroGrowthResultWindow {
 public:
  using Param = HeroEvolutionResultParam;

 private:
  void OnData() override;
  void OnOpen() override;

  void initUI();
  void OnExtraClick();
  void closeUI() override;

  Param param;
  HeroPtr old_;
  int buff1 = 0;
  int buff2 = 0;
  int buff3 = 0;
  int buff4 = 0;
};
