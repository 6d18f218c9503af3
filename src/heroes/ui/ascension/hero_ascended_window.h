// Raises a hero one rank: the hero as it is beside the hero as it will be, the price in food and
// materials, and the level that the ascension waits for. Food that is short can be bought. The
// ascension window also offers the ascension by item; the rank-up preview does not.
#pragma once

#include "heroes/ui/ascension/hero_comparison_window.h"

class GameButton;

class HeroAscensionWindow : public HeroComparisonWindow {
 protected:
  explicit HeroAscensionWindow(bool by_item) : by_item_(by_item) {}

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  // The back key leads where the close button does, not past it to the city.
  void OnBack() override;
  void OnClose() override;

  void ShowHero();
  void initUI();
  void initItemBox();
  void setIsCanUp();

  void closeUI();
  void heroUpgradeRank();
  bool IsUseLocalData();
  void heroAscendByItem();
  void cSExchangeFunc(const ItemUses& listUseItems);
  void showThis();

  bool isCanUpgradeRank = false;
  bool isCanUpgradeRankByItem = false;
  bool isItemEnough = false;
  AscensionPreview preview_;
  ItemPtr itemData;
  Ref<GameButton> GameButton_Ascend;
  bool by_item_;
};

class Window_HeroAscendedScript final : public HeroAscensionWindow {
 public:
  Window_HeroAscendedScript() : HeroAscensionWindow(true) {}
};
