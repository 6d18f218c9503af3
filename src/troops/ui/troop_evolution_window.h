// Raises a troop's grade by one: the player picks troops of the same kind to give up, sees the
// price and what the grade brings, and evolves it, paying a shortfall of food or iron with gems.
#pragma once

#include "troops/ui/troop_growth_window.h"

struct ConfTroopsEvolve;
class GameButton;

class Window_TroopEvolutionScript final : public TroopGrowthWindow {
 public:
  using Param = TroopParam;

  Window_TroopEvolutionScript();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;

  void setData();
  void initUI();
  void initTroopList();
  void UpdateTroopItemInfo(int index, Ref<Node> item);
  bool IsCanUseData(const TroopData& troop) const;
  void ClickTroopItem(const TroopPtr& troop);
  void setTroopInfo();
  void setProperty();
  void RefreshView();
  void RefreshConsumeInfo();
  void RefreshButtonState();
  void refreshUI(const TroopPtr& changed);

  void OnEvolutionClick();
  void sendTroopEvolution();
  std::vector<int64_t> RequestIds() const;

  Param param;
  TroopList troopDatasNoMy;
  Ptr<const ConfTroopsEvolve> confTroopsEvolveNext;
  Ref<GameButton> GameButton_Evolution;
};
