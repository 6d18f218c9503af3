/*
 * Lists the languages of the config table and stores the one that is pressed. ShowLanguages finds
 * or makes a row for each table entry and passes the entry to InitUI, which has to run before
 * Choose can read it. The list is drawn on opening and again whenever the language changes, which
 * also moves the yellow mark.
 */
#include "player/ui/settings/language_window.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_game_language.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "player/model/player_model.h"
#include "player/model/settings_request.h"
#include "script/hot_fix.h"
#include "ui/widgets/buttons/game_button.h"

Ref<SettingLanguageItemScript> SettingLanguageItemScript::GetLanguageItem(const Ref<Node>& parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_GameSetting/SettingLanguageItem", parent)
      ->Require<SettingLanguageItemScript>();
}

void SettingLanguageItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Image_Blue", Image_Blue);
  fields("Image_Yellow", Image_Yellow);
  fields("Image_Language", Image_Language);
  fields("Text_Language", Text_Language);
}

void SettingLanguageItemScript::OnCreate() {
  HOTFIX(this);
  GetNode().Require<GameButton>()->onEnableClick().Add(this, &SettingLanguageItemScript::Choose);
}

void SettingLanguageItemScript::InitUI(const ConfGameLanguage& row) {
  HOTFIX(this, row);
  // Kept as a pointer for a later press, so the argument has to be a lasting table row and not a
  // temporary.
  confGameLanguage = &row;
  const bool is_current = row.sn == PlayerModel::Instance().LanguageSetting();
  SetIcon(Image_Language, IconType::CountryIcon, row.flag);
  Text_Language->SetText(Tr(row.language));
  Image_Yellow->SetActive(is_current);
  Image_Blue->SetActive(!is_current);
}

void SettingLanguageItemScript::Choose() {
  HOTFIX(this);
  // SendSettings is given no value, so the choice has to be stored before the call.
  PlayerModel::Instance().SetLanguageSetting(confGameLanguage->serverId);
  SendSettings();
  WindowManager::HideWindow(WindowType::Window_LanguageList);
  ReloadWebView();
}

void SettingLanguageItemScript::ReloadWebView() { HOTFIX(this); }

void Window_LanguageListScript::OnInit() {
  HOTFIX(this);
  CloseOnClick("GameButton_Cancel");
  CloseOnClick("GameButton_Close");
}

void Window_LanguageListScript::OnOpen() {
  HOTFIX(this);
  Listen(ApplicationCMD::SETTING_LANGUAGE_CHANGE, &Window_LanguageListScript::ShowLanguages);
  ShowLanguages();
}

void Window_LanguageListScript::ShowLanguages() {
  HOTFIX(this);
  const Ref<Node> content = Child("ScrollView/Viewport/Content");
  int index = 0;
  for (const ConfGameLanguage& row : ConfGameLanguage::array()) {
    // A row is made when the table runs past the existing ones, so a redraw refills the old rows.
    // With 3 rows and 5 entries, indexes 3 and 4 each add one. The new row is parented to content,
    // where ChildAt then finds it.
    if (index == content->ChildCount()) SettingLanguageItemScript::GetLanguageItem(content);
    content->ChildAt(index++)->Require<SettingLanguageItemScript>()->InitUI(row);
  }
}
