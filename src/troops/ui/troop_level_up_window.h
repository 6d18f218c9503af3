// Feeds troops to one troop: the player picks up to thirty of its element or trainers, and sees
// the experience they give, the levels and bonuses it would gain below its cap, and the price.
#pragma once

#include "troops/model/troop_level_up.h"
#include "troops/params.h"
#include "ui/framework/ui_window.h"

class GameButton;
class Label;
class ScrollViewLoop;
class SliderProgressScript;
class TroopsItem_New;

class Window_TroopLevelUpScript final : public UIWindow {
 public:
  using Param = TroopParam;

  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  // The back key leads where the close button does, not past it to the city.
  void OnBack() override;

  void setData();
  void setCanAddLevel();
  void initHeroList();
  void UpdateHeroItemInfo(int index, Ref<Node> item);
  void setTroopInfo();
  void setTroopSkill();
  void setProperty();
  void ShowCosts(const TroopLevelUpPreview& preview, int count);
  void ShowLevelChange(const TroopLevelUpPreview& preview, int count);
  void setAddObj();
  void refreshUI(const TroopPtr& data);
  void closeUI();

  void OnClickTroopUpgrade();
  void sendTroopUpgrade();
  // Asks once per press; yes runs the chain again.
  void Ask(const char* key);
  void troopUpgrade();
  std::vector<int64_t> RequestIds() const;

  Param param;
  TroopList troopDatasNoMy;
  TroopLevelUpPreview preview_;
  int maxAddLevel = 0;
  int levelUpNum = 0;
  int levelCap = 0;
  bool isFirstOpen = false;
  bool checkHaveThree = false;
  bool checkInAllianceWarDefTeam = false;
  bool checkInMineWarTeam = false;

  Ref<ScrollViewLoop> scrollViewLoop_TroopLoopList;
  Ref<SliderProgressScript> sliderProgressScript;
  Ref<GameButton> GameButton_LevelUp;
  Ref<Label> Text_TroopLevel;
};
