#include "troops/ui/troop_select_item_window.h"

#include "config/tables/conf_troops.h"
#include "core/application_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"

namespace {

constexpr char kUnavailable[] = "battle_revive_tips_desc";

}  // namespace

void Window_TroopSelectItem::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  CloseOnClick("Image_Bg/GameButton_Close");
  CloseOnClick("GameButton_BlackBg");
  OnClick("GameButton_LevelUp", &Window_TroopSelectItem::OnLevelUpClick);
  OnClick("GameButton_GradeUp", &Window_TroopSelectItem::OnGradeUpClick);
}

void Window_TroopSelectItem::OnData() {
  HOTFIX(this);
  m_Param = DataOrDefault<Param>();
}

// Either window opens above this one, which stays for the way back.
void Window_TroopSelectItem::OnLevelUpClick() {
  HOTFIX(this);
  const TroopPtr& troop = m_Param.TroopData;
  if (!ApplicationModel::Instance().FiveStarTroopLevelUpSwitch() || !troop || !troop->ConfTroops) {
    return TipManager::ShowErrorTip(kUnavailable);
  }
  if (troop->Level >= troop->ConfTroops->maxLevel) {
    return TipManager::ShowErrorTip("UI_Window_HeroLevelUp_15");
  }
  WindowManager::ShowWindow(WindowType::Window_TroopLevelUp, TroopParam{troop});
}

void Window_TroopSelectItem::OnGradeUpClick() {
  HOTFIX(this);
  const TroopPtr& troop = m_Param.TroopData;
  if (!ApplicationModel::Instance().FiveStarTroopEvolutionSwitch() || !troop ||
      !troop->ConfTroops) {
    return TipManager::ShowErrorTip(kUnavailable);
  }
  const ConfTroops& row = *troop->ConfTroops;
  if (troop->Level < row.unlockLevel) {
    return TipManager::ShowErrorTip("UI_Window_TroopEvolution_Level_Not_Enough");
  }
  if (troop->GradeLevel >= row.maxEvolveLevel) {
    return TipManager::ShowErrorTip("UI_Window_HeroLevelUp_06");
  }
  WindowManager::ShowWindow(WindowType::Window_TroopEvolution, TroopParam{troop});
}
