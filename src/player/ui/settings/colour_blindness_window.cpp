/*
 * The window keeps no state of its own: a press flips the setting in PlayerModel, and ShowSetting
 * redraws the switch and both previews from there.
 */
#include "player/ui/settings/colour_blindness_window.h"

#include "player/model/player_model.h"
#include "player/model/settings_request.h"
#include "script/hot_fix.h"

void Window_ColorBlindnessScript::OnInit() {
  HOTFIX(this);
  OnClick("GameButton_Select", [this] {
    PlayerModel& player = PlayerModel::Instance();
    player.SetColorBlindness(!player.ColorBlindnessSetting());
    ShowSetting();
  });
  OnClick("gameButton_OK", [this] {
    SendColorBlindness();
    WindowManager::HideWindow(Id(), true);
  });
  // Closing this way neither sends nor undoes anything, so a flip made before it stays in
  // PlayerModel.
  OnClick("gameButton_Close", [this] { WindowManager::HideWindow(Id(), true); });
}

void Window_ColorBlindnessScript::ShowSetting() {
  HOTFIX(this);
  const bool on = PlayerModel::Instance().ColorBlindnessSetting();
  Child("Rect_MusicSwitch")->SetActive(on);
  Child("Rect_MatchItem_Color")->SetActive(on);
  Child("Rect_MatchItem_Nomarl")->SetActive(!on);
}

void Window_ColorBlindnessScript::OnOpen() {
  HOTFIX(this);
  ShowSetting();
}
