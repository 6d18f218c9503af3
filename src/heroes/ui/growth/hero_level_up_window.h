// Levels a hero up by feeding it other heroes: the player picks up to ten, sees at once what they
// would give, pays food for each and confirms. Short of food, the player may pay the rest in gems.
#pragma once

#include "heroes/model/level_up_preview.h"
#include "heroes/ui/growth/hero_feed_window.h"

class GameButton;
class Label;
class SliderProgressScript;

class Window_HeroLevelUpScript final : public HeroFeedWindow {
 public:
  using Param = HeroGrowthParam;

  Window_HeroLevelUpScript();

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  void OnBack() override { closeUI(); }
  void OnClose() override;

  void setData();
  void initUI();
  void setProperty();
  void ShowSkill();
  void ShowLevels(const LevelUpPreview& preview);
  void ShowStats(const LevelUpPreview& preview);
  void ShowNoGrowth();
  void levelUpButtonState();
  void ClickHeroItem(const HeroPtr& hero) override;
  void refreshUI(const HeroPtr& data);

  void OnClickHeroUpgrade();
  void sendHeroUpgrade();
  void Confirm(std::string_view key);
  void heroUpgrade();
  void onHandleUseItem();
  void onHandleFoodTips();
  void closeUI();

  Param param;
  HeroPtr hero_;
  LevelUpPreview preview_;
  int levelUpNum = 0;
  bool isFirstOpen = false;
  bool checkHaveThree = false;
  bool checkInAllianceWarDefTeam = false;
  bool checkInMineWarTeam = false;
  Scope roster_;  // Ends when the request goes, so that its changes leave the window be.

  Ref<SliderProgressScript> sliderProgressScript;
  Ref<GameButton> GameButton_LevelUp;
  Ref<Label> Text_HeroLevel;
  Ref<Label> Text_SliderExp;
  Ref<Label> Text_AddLevel;
  Ref<Label> Text_AddExp;
  Ref<Label> Text_Attack;
  Ref<Label> Text_Defence;
  Ref<Label> Text_Hp;
  Ref<Label> Text_AddAtt;
  Ref<Label> Text_AddDef;
  Ref<Label> Text_AddHp;
  Ref<Label> Text_CostNums;
};
