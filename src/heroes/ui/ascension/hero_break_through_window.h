// Breaks a hero through its last level cap: the hero as it is beside the hero after, the
// materials, the task that the strongest heroes must have done, and the passive skill it wakes.
#pragma once

#include "heroes/model/hero_break_through.h"
#include "heroes/ui/ascension/hero_comparison_window.h"

class GameButton;

class Window_HeroBreakThrough final : public HeroComparisonWindow {
 public:
  static constexpr float RECT_BOTTOM_ORIGINAL_HEIGHT = 403.3588F;
  static constexpr float RECT_BOTTOM_NO_BREAK_TASKS_HEIGHT = 241.4F;
  static constexpr float RECT_IMAGE_BREAK_BG_POS_INTERSPACE = 23;

 private:
  void OnInit() override;
  void OnData() override;
  void OnOpen() override;
  // The hero list closed when this window opened; the back key leads there as the close button
  // does.
  void OnBack() override;
  void OnClose() override;

  void ShowHero();
  void initUI();
  void initOld();
  void initNew();
  void initBreakThroughInfo();
  void initItemBox();
  void setIsCanBreakThrough();
  void ShowRankAndBreakMarks(std::string_view panel);

  void closeUI();
  void HeroBreakThrough();
  void onClickBreakPassiveSkill();
  void onClickBreakTaskQuestion();

  bool isCanBreakThrough = false;
  bool isItemEnough = false;
  BreakThroughPreview preview_;
  Ref<GameButton> GameButton_BreakThrough;
};
