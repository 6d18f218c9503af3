/*
 * Runs the reveal of a reward strip: Reveal keeps the drop and starts the strip's step routine,
 * and a tap on the skip button stops that routine and hands the strip the same drop.
 */
#include "items/ui/reward_box_window.h"
#include "script/hot_fix.h"

void RewardBoxWindow::BindStrip(std::string_view strip, std::string_view skip) {
  HOTFIX(this, strip, skip);
  Bind(rewardScript, strip);
  Bind(GameButton_EffectBg, skip);
  OnClick(GameButton_EffectBg, &RewardBoxWindow::OnClickButtonEffectBg);
}

void RewardBoxWindow::Reveal(const msg::DDropInfo& drop) {
  HOTFIX(this, drop);
  dropInfo = drop;
  GameButton_EffectBg->SetActive(true);
  StopAllStepRoutines();
  StartStepRoutine(rewardScript->RefreshAllContent(drop));
}

void RewardBoxWindow::OnClickButtonEffectBg() {
  HOTFIX(this);
  GameButton_EffectBg->SetActive(false);
  StopAllStepRoutines();
  rewardScript->OnClickButtonEffectBg(dropInfo);
}
