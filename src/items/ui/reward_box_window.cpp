#include "items/ui/reward_box_window.h"

void RewardBoxWindow::BindStrip() {
  Bind(rewardScript, "Rect_Rewards");
  Bind(GameButton_EffectBg, "GameButton_EffectBg");
  OnClick(GameButton_EffectBg, &RewardBoxWindow::OnClickButtonEffectBg);
}

void RewardBoxWindow::Reveal(const msg::DDropInfo& drop) {
  dropInfo = drop;
  GameButton_EffectBg->SetActive(true);
  StopAllStepRoutines();
  StartStepRoutine(rewardScript->RefreshAllContent(drop));
}

void RewardBoxWindow::OnClickButtonEffectBg() {
  GameButton_EffectBg->SetActive(false);
  StopAllStepRoutines();
  rewardScript->OnClickButtonEffectBg(dropInfo);
}
