// What an inheritance has made of the heir: its figures and power with their gains, its level and
// experience, its grade, marks and skills. It reads the server's answer from the model.
#pragma once

#include "heroes/ui/growth/hero_growth_result.h"

class Window_HeroInheritanceResult final : public HeroGrowthResultWindow {
 private:
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void initUI();
  void ShowExperience();
  void closeUI() override;

  HeroPtr new_hero_;
  HeroPtr old_hero_;
};
