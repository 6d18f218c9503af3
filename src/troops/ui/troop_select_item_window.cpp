/*
 * Offers two ways on for the one troop in m_Param, and greys a way that is closed. LevelUpRefusal
 * and GradeUpRefusal decide: an empty string means the way is open, anything else is the key of
 * the tip to show. RefreshButtons turns their answers into the look of the buttons, and the click
 * handlers ask them again before a window opens, so look and answer follow the same rules. The
 * troop arrives in OnData and is replaced in OnTroopUpdate.
 */
#include "troops/ui/troop_select_item_window.h"

#include "config/tables/conf_troops.h"
#include "core/application_model.h"
#include "script/hot_fix.h"
#include "troops/model/troop_model.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

// Shared by both refusals for the cases that are not about the troop's progress: the switch is
// off, there is no troop, or the troop has no config row.
constexpr char kUnavailable[] = "battle_revive_tips_desc";

}  // namespace

void Window_TroopSelectItem::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  CloseOnClick("Image_Bg/GameButton_Close");
  CloseOnClick("GameButton_BlackBg");
  OnClick("GameButton_LevelUp", &Window_TroopSelectItem::OnLevelUpClick);
  OnClick("GameButton_GradeUp", &Window_TroopSelectItem::OnGradeUpClick);
  // A button that can only refuse is grey, and a tap on it still says why.
  On(Child<GameButton>("GameButton_LevelUp")->onUnEnableClick(),
     &Window_TroopSelectItem::OnLevelUpClick);
  On(Child<GameButton>("GameButton_GradeUp")->onUnEnableClick(),
     &Window_TroopSelectItem::OnGradeUpClick);
}

void Window_TroopSelectItem::OnData() {
  HOTFIX(this);
  m_Param = DataOrDefault<Param>();
  On(TroopModel::Instance().OnUpdate, &Window_TroopSelectItem::OnTroopUpdate);
  // Until the window is open the refresh is left to OnOpen.
  if (IsOpen()) RefreshButtons();
}

void Window_TroopSelectItem::OnOpen() {
  HOTFIX(this);
  RefreshButtons();
}

// The troop may gain levels or a grade in the window opened above this one; the store then
// holds it anew.
void Window_TroopSelectItem::OnTroopUpdate(const TroopPtr& changed) {
  HOTFIX(this, changed);
  // The store reports whichever troop changed, so others are passed over. The empty check comes
  // first because the ID is read through the pointer.
  if (!m_Param.TroopData || changed->ID != m_Param.TroopData->ID) return;
  // The limits are checked on this pointer and it is handed to the next window, so keeping the old
  // one would leave both with the former level and grade.
  m_Param.TroopData = changed;
  RefreshButtons();
}

void Window_TroopSelectItem::RefreshButtons() {
  HOTFIX(this);
  Child<GameButton>("GameButton_LevelUp")->SetButtonEnable(LevelUpRefusal().empty());
  Child<GameButton>("GameButton_GradeUp")->SetButtonEnable(GradeUpRefusal().empty());
}

std::string Window_TroopSelectItem::LevelUpRefusal() const {
  HOTFIX_RETURN(this);
  const TroopPtr& troop = m_Param.TroopData;
  if (!ApplicationModel::Instance().FiveStarTroopLevelUpSwitch() || !troop || !troop->ConfTroops) {
    return kUnavailable;
  }
  // The limit itself is refused: with a maxLevel of 60, level 59 may go on and level 60 may not.
  if (troop->Level >= troop->ConfTroops->maxLevel) return "UI_Window_HeroLevelUp_15";
  return {};
}

std::string Window_TroopSelectItem::GradeUpRefusal() const {
  HOTFIX_RETURN(this);
  const TroopPtr& troop = m_Param.TroopData;
  if (!ApplicationModel::Instance().FiveStarTroopEvolutionSwitch() || !troop ||
      !troop->ConfTroops) {
    return kUnavailable;
  }
  const ConfTroops& row = *troop->ConfTroops;
  // The level is tested before the grade, so a troop that fails both is told about its level. With
  // an unlockLevel of 30 and a maxEvolveLevel of 5, level 29 is refused here, level 30 at grade 4
  // goes on, and grade 5 is refused below.
  if (troop->Level < row.unlockLevel) return "UI_Window_TroopEvolution_Level_Not_Enough";
  if (troop->GradeLevel >= row.maxEvolveLevel) return "UI_Window_HeroLevelUp_06";
  return {};
}

// Either window opens above this one, which stays for the way back.
void Window_TroopSelectItem::OnLevelUpClick() {
  HOTFIX(this);
  // Taps on the grey button land here too, so the handler cannot take a tap as leave to go on.
  if (const std::string refusal = LevelUpRefusal(); !refusal.empty()) {
    return TipManager::ShowErrorTip(refusal);
  }
  WindowManager::ShowWindow(WindowType::Window_TroopLevelUp, TroopParam{m_Param.TroopData});
}

void Window_TroopSelectItem::OnGradeUpClick() {
  HOTFIX(this);
  if (const std::string refusal = GradeUpRefusal(); !refusal.empty()) {
    return TipManager::ShowErrorTip(refusal);
  }
  WindowManager::ShowWindow(WindowType::Window_TroopEvolution, TroopParam{m_Param.TroopData});
}
