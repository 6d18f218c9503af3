// Raises a hero one rank for one ascension item in the place of food and materials, after the
// player has confirmed. It is opened from the ascension window and from the hero list.
#pragma once

#include "heroes/ui/ascension/hero_comparison_window.h"

class GameButton;

class Window_HeroAscendedByItem final : public HeroComparisonWindow {
 public:
  using Param = HeroAscendedByItemParam;

 private:
  void OnInit() override;
  void OnOpen() override;
  // The back key leads where the close button does, not past it to the city.
  void OnBack() override;
  void OnClose() override;

  void initUI();
  void initItemBox();
  void setIsCanUp();
  void heroUpgradeRank();
  void closeUI();

  Param param;
  bool isCanUpgradeRank = false;
  bool isItemEnough = false;
  AscensionPreview preview_;
  Ref<GameButton> GameButton_Ascend;
};
