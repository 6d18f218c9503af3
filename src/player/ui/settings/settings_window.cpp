/*
 * Runs the tabbed settings window, whose look is drawn from the models. OnInit binds the buttons
 * and builds links_, and OnOpen listens for changes and calls Refresh, which needs links_ to
 * exist. The switch handlers change a model first and then redraw from it, so the marks follow the
 * stored values. Badges are handed to the red dot manager in OnData and taken back in OnClose.
 */
#include "player/ui/settings/settings_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/global_constants.h"
#include "config/tables/conf_game_language.h"
#include "config/tables/conf_game_support.h"
#include "core/application_model.h"
#include "core/client_data.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/image.h"
#include "engine/system/desktop.h"
#include "engine/text/label.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "player/model/settings_request.h"
#include "player/ui/settings/account_windows.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

using Self = Window_GameSettingScript;

// Rows of ConfGameSupport.
constexpr int kTermsLink = 101;
constexpr int kPrivacyLink = 201;

// A setting that the server keeps.
struct Switch {
  // The node that is pressed; on_mark names the one shown while the setting is on.
  const char* button;
  const char* on_mark;
  // Member pointers let one loop serve settings that differ only in their accessors. Both pointers
  // of an entry must belong to the same setting, as a press writes back the opposite of what get
  // returns.
  bool (PlayerModel::*get)() const;
  void (PlayerModel::*set)(bool);
};

// BindSettingsTab and ShowSwitches both walk this table, so a new entry gets its press and its
// mark without further code there.
constexpr Switch kSwitches[] = {
    {"GameButton_Push", "Rect_PushSwitch", &PlayerModel::PushSetting, &PlayerModel::SetPushSetting},
    {"GameButton_Audio", "Rect_AudioSwitch", &PlayerModel::SoundSetting,
     &PlayerModel::SetSoundSetting},
    {"GameButton_Music", "Rect_MusicSwitch", &PlayerModel::MusicSetting,
     &PlayerModel::SetMusicSetting},
};

// The badges of the options that are new to the player.
constexpr const char* kBadges[] = {"Toggle_Settings/RedDotItem", "GameButton_BattleHp/RedDotItem"};

constexpr std::pair<const char*, const char*> kTabPages[] = {{"Toggle_Settings", "Rect_Setting"},
                                                             {"Toggle_Support", "Rect_Support"},
                                                             {"Toggle_About", "Rect_About"}};

PlayerModel& Player() { return PlayerModel::Instance(); }

// The window opens when ColorBlindnessClose returns true; otherwise a notice comes up, whose
// button hides it again.
void OpenColourBlindness() {
  if (ApplicationModel::Instance().ColorBlindnessClose()) {
    return WindowManager::ShowWindow(WindowType::Window_ColorBlindness);
  }
  TipManager::Dialog("Function_close_title", "Function_close_text_tips", kOkKey,
                     {Owner::Forever(), &TipManager::HideDialog}, true);
}

// sn has to name a row of the table, since the link is read straight from the result.
void OpenSupportLink(int sn) { Service<Desktop>().OpenLink(ConfGameSupport::Get(sn)->link); }

}  // namespace

void Self::OnInit() {
  HOTFIX(this);
  CloseOnClick("GameButton_Close");
  BindTabs();
  BindSettingsTab();
  BindSupportTab();
  BindAboutTab();
  links_.emplace(Child("Rect_Setting"));
  links_->Init();
}

void Self::OnOpen() {
  HOTFIX(this);
  Listen(ApplicationCMD::SETTING_LANGUAGE_CHANGE, &Self::Refresh);
  Listen(ApplicationCMD::SDK_BIND_USER_SUCCESS, &Self::Refresh);
  // Refresh leaves the account switch button alone, so its look is whatever the last of these two
  // events made it.
  Listen(ApplicationCMD::SDK_SWITCH_ACCOUNT_BTN_DISABLE, [this] { EnableAccountSwitch(false); });
  Listen(ApplicationCMD::SDK_SWITCH_ACCOUNT_BTN_ENABLE, [this] { EnableAccountSwitch(true); });
  Listen(ApplicationCMD::SERVER_SWITCH_UPDATE, &Self::ShowOptionalEntries);
  Refresh();
}

void Self::OnData() {
  HOTFIX(this);
  // OnClose walks the same table, which keeps adding and removing in step: a badge added here by
  // other means would need its own removal there.
  for (const char* badge : kBadges) {
    RedDotManager::Instance().AddPoint(RedDotType::SetNewMainUI, Child<RedDot>(badge));
  }
}

void Self::OnClose() {
  HOTFIX(this);
  for (const char* badge : kBadges) {
    RedDotManager::Instance().RemovePoint(RedDotType::SetNewMainUI, Child<RedDot>(badge));
  }
}

void Self::BindTabs() {
  HOTFIX(this);
  for (const auto& [tab, page] : kTabPages) {
    // Each toggle drives just its own page. Turning one on does not hide the others here; they go
    // when their own toggles report off.
    On(Child<Toggle>(tab)->on_changed, [this, page](bool on) { Child(page)->SetActive(on); });
  }
}

void Self::BindSettingsTab() {
  HOTFIX(this);
  for (const Switch& setting : kSwitches) {
    // Holding a reference is sound after this call returns because it names an element of the
    // static kSwitches, not a local copy.
    OnClick(setting.button, [this, &setting] {
      (Player().*setting.set)(!(Player().*setting.get)());
      // Drawn before the send, so the mark follows the press without waiting for a reply.
      ShowSwitches();
      SendSettings();
    });
  }
  OnClick("GameButton_BattleHp", [this] {
    // This choice is kept in ClientData and, unlike the switches above, is not followed by
    // SendSettings.
    ClientData::Instance().SetBattleHp(!ClientData::Instance().IsEnemyHpLabel());
    ShowSwitches();
    // Using the option counts as having seen it. Both badges hang on this one type, so the zero
    // applies to the tab's badge as well as the button's.
    RedDotManager::Instance().SetPoint(RedDotType::SetNewMainUI, 0);
  });
  OnClick("GameButton_Colorblindness", OpenColourBlindness);
  // Begin is used in place of ShowWindow, because the deletion has to start at its first question.
  OnClick("GameButton_DeleteAct", Window_DeleteAccountScript::Begin);
  OpenOnClick("GameButton_Language", WindowType::Window_LanguageList);
  OpenOnClick("GameButton_Chat", WindowType::Window_ChatBlockList);
  OpenOnClick("GameButton_Switch", WindowType::Window_SwitchAccount);
  OpenOnClick("GameButton_Short", WindowType::Window_ShortId);
}

void Self::BindSupportTab() {
  HOTFIX(this);
  OnClick("GameButton_Support", [] { SDKManager::Instance().ShowConversation(); });
  OnClick("GameButton_Faq", [] { SDKManager::Instance().ShowAllFaqs(); });
  OnClick("GameButton_Announcements", [] { SDKManager::Instance().ShowCSFaqSection(); });
  OnClick("GameButton_PrivacyManager", [] {
    LogInfo("onHandleClickPrivacyManager");
    SDKManager::Instance().ShowPrivacyOptionsForm();
  });
  OpenOnClick("GameButton_GiftCode", WindowType::Window_GiftCode);
  OpenOnClick("GameButton_RecentActivity", WindowType::Window_RecentActivity);
  // Without a count, nothing waits.
  Listen<Payload>(ApplicationCMD::GET_UNREAD_SERVICE_MSG_COUNT, [this](const Payload& value) {
    const int* count = value.If<int>();
    // Stored in the model and not in the window, so that a later Refresh can draw the markers
    // without a new message.
    Player().serviceUnReadMsgCount = count ? *count : 0;
    ShowUnread();
  });
}

void Self::BindAboutTab() {
  HOTFIX(this);
  OnClick("GameButton_Terms", [] { OpenSupportLink(kTermsLink); });
  OnClick("GameButton_Privacy", [] { OpenSupportLink(kPrivacyLink); });
  OnClick("GameButton_Copy", [] {
    // The same id that ShowAboutText prints, copied without the text around it.
    Service<Desktop>().SetClipboardText(Player().PlayerShrotId());
    TipManager::ShowErrorTip("copy_succeed");
  });
}

void Self::OpenOnClick(std::string_view button, int window) {
  HOTFIX(this, button, window);
  // The window number is captured by value, as the parameter is gone by the time of a press.
  OnClick(button, [window] { WindowManager::ShowWindow(window); });
}

void Self::Refresh() {
  HOTFIX(this);
  ShowLanguage();
  ShowSwitches();
  ShowOptionalEntries();
  ShowUnread();
  ShowAboutText();
  links_->OnUpdateView();
}

void Self::ShowLanguage() {
  HOTFIX(this);
  // A setting without a row in the table is still shown: the label then gets the raw setting
  // instead of a translated name.
  const Ptr<const ConfGameLanguage> row = ConfGameLanguage::Get(Player().LanguageSetting());
  SetIcon(Child<Image>("Image_Language"), IconType::CountryIcon, row ? row->flag : "");
  Child<Label>("GameButton_Language/Text_Language")
      ->SetText(row ? Tr(row->language) : Player().LanguageSetting());
}

void Self::ShowSwitches() {
  HOTFIX(this);
  for (const Switch& setting : kSwitches) {
    Child(setting.on_mark)->SetActive((Player().*setting.get)());
  }
  Child("Rect_BattleHpSwitch")->SetActive(ClientData::Instance().IsEnemyHpLabel());
}

void Self::ShowOptionalEntries() {
  HOTFIX(this);
  const ApplicationModel& server = ApplicationModel::Instance();
  // These switches do not all point the same way. A true value shows the gift code entry but hides
  // the short id and delete entries, and recent activity is hidden at the value "1" and shown at
  // any other.
  Child("GameButton_GiftCode")->SetActive(server.UseCodeGiftSwitch());
  Child("Rect_RecentActivity")
      ->SetActive(server.GetSwitch(SwitchConstants::REWARD_RECORD_SPECIAL_CONTROL) != "1");
  Child("GameButton_Short")->SetActive(!server.ShortCodeSwitch());
  Child("GameButton_DeleteAct")->SetActive(!server.DeleteActSwitch());
  Child("Rect_PrivacyManager")->SetActive(SDKManager::Instance().isPrivacyOptionsRequired());
}

void Self::ShowUnread() {
  HOTFIX(this);
  // One count drives both markers, so the tab shows that messages wait even while its page is
  // hidden.
  for (const char* marker : {"Toggle_Support/new", "GameButton_Support/new"}) {
    Child(marker)->SetActive(Player().serviceUnReadMsgCount > 0);
  }
}

void Self::ShowAboutText() {
  HOTFIX(this);
  Child<Label>("Text_Account")->SetText(Tr("game_about_account_001", Player().PlayerShrotId()));
  Child<Label>("Text_Version")
      ->SetText(Tr("game_about_version_001", GlobalConstants::Instance().ClientVersion));
  Child<Label>("aboutText")
      ->SetText(fmt::format("{}<br>{}<br>{}", Tr("game_about_desc_002"), Tr("game_about_desc_003"),
                            Tr("game_about_desc_004")));
}

void Self::EnableAccountSwitch(bool enabled) {
  HOTFIX(this, enabled);
  const Ref<Node> button = Child("GameButton_Switch");
  // A disabled button stays in place, with gray_img and Text_Connect shown instead of
  // Text_Language. Each call sets all three nodes, so repeated events do no harm.
  button->Require<GameButton>()->SetEnabled(enabled);
  button->Child("gray_img")->SetActive(!enabled);
  button->Child("Text_Connect")->SetActive(!enabled);
  button->Child("Text_Language")->SetActive(enabled);
}
