// The choice of the tarot's rewards: the groups of the activity, each with the number of rewards to
// pick from it, and the button that sends the choice once every group has its picks.
#pragma once

#include <map>

#include "ui/framework/ui_window.h"

class GameButton;
class Label;
class Slider;
class TarotSelectGroupItem;

// The tarot's top bar, the same on the choice and on the cards: food, iron and gems, their tips,
// the way to the gem shop and the help.
class TarotTopBar {
 public:
  // Binds the children of "Rect_Top" below the window's root.
  void Bind(UIView& view, int window);
  void RefreshTokenUI();
  void OnClickFood();
  void OnClickIron();
  void OnGemClick();
  void OnGemAddClick();
  void OnClickTip();

  Ref<Slider> foodResSlider, ironResSlider;
  Ref<Label> foodText, ironText, Text_Gem;
  Ref<GameButton> foodBtn, ironBtn, GameButton_Gem, GameButton_GemAdd, GameButton_Tip;

 private:
  int window_ = 0;
};

class Window_TarotSelect final : public UIWindow {
 public:
  bool IsFullScreen() const override { return true; }

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnBack() override;
  void OnUpdate();

  void InitRewardPool();
  void SelectCallback();
  void SetEndTime();
  void ClearTarotData();
  void OnClickGenerate();
  void OnGenerateLocked();
  void OnCloseUI();

  TarotTopBar top_;
  Ref<Label> Text_Time, Text_Desc;
  Ref<GameButton> GameButton_Close, GameButton_Generate;
  Ref<Node> itemParentTf;
  int sumSelectCount = 0;
  std::map<int32_t, Ref<TarotSelectGroupItem>> rewardPoolItemDict;
};
