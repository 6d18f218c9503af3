// Raises a hero's level with one level-up item, after the player has confirmed: the item's levels,
// up to the cap of the hero's rank. It is opened from the item choice and from the hero list.
#pragma once

#include "heroes/model/hero_growth_requests.h"
#include "heroes/ui/ascension/hero_comparison_window.h"

class GameButton;
struct ConfItem;

class Window_HeroLevelUpByItem final : public HeroComparisonWindow {
 public:
  using Param = HeroLevelUpByItemParam;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  // The back key leads where the close button does, not past it to the city.
  void OnBack() override;
  void OnClose() override;

  void initUI();
  void initNew();
  void initItemBox();
  void setIsCanUp();
  void heroLevelUpByItem();
  void closeUI();

  Param param;
  Ptr<const ConfItem> confItem;
  LevelUpByItem preview_;
  bool isCanLevelUp = false;
  bool isItemEnough = false;
  int skill_level_ = 0;
  Ref<GameButton> GameButton_LevelUp;
};
