// Raises a hero one rank: the hero as it is beside the hero as it will be, the price in food and
// materials, and the level that the ascension waits for. Food that is short can be bought.
#pragma once

#include <vector>

#include "heroes/model/hero_ascension.h"
#include "heroes/params.h"
#include "ui/framework/ui_window.h"

class GameButton;
class HeroDisplayHandle;

class Window_HeroAscendedScript final : public UIWindow {
 public:
  using Param = HeroParam;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnClose() override;

  void ShowHero();
  void initUI();
  void initToken();
  void initOld();
  void initNew();
  void initItemBox();
  void setIsCanUp();
  void ShowPanel(std::string_view panel, int rank_marks);
  void ShowSkillTip(int level, Vec2 position);

  void closeUI();
  void heroUpgradeRank();
  bool IsUseLocalData();
  void heroAscendByItem();
  void cSExchangeFunc(const ItemUses& listUseItems);
  void showThis();

  Param param;
  int haveTok = 0;
  bool isCanUpgradeRank = false;
  bool isCanUpgradeRankByItem = false;
  bool isItemEnough = false;
  AscensionPreview preview_;
  ItemPtr itemData;
  GrowthSkillTip skill_tip_;
  Ref<GameButton> GameButton_Ascend;
};
