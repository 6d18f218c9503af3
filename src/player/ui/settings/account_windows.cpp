/*
 * Holds the dialogs for switching to another account, deleting the account and moving it by a
 * short code. The two switch windows differ only in their second button and its platform tag.
 * Deletion is one window shown repeatedly, with the number of the current question kept in
 * Preferences between showings. The short code window sends its requests through SDKManager and
 * learns the outcome from the events it listens to in OnOpen.
 */
#include "player/ui/settings/account_windows.h"

#include <algorithm>

#include "core/language_manager.h"
#include "engine/controls/edit_box.h"
#include "engine/storage/preferences.h"
#include "net/net.h"
#include "platform/sdk_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/session.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/text_util.h"

namespace {

constexpr std::string_view s_TipList[] = {
    "delete_acount_for_GDPR_tips2", "delete_acount_for_GDPR_tips3", "delete_acount_for_GDPR_tips4",
    "delete_acount_for_GDPR_tips5", "delete_acount_for_GDPR_tips6"};
// Follows the list's length: five texts give indexes 0 to 4, so a text added to the list becomes a
// question without further changes.
constexpr int kLastQuestion = std::size(s_TipList) - 1;

// The player's ID is part of the key, so accounts on one device do not share their progress.
std::string QuestionKey() { return fmt::format("Delete_Account_{}", PlayerModel::Instance().ID()); }

void OpenAtQuestion(int index) {
  // The index has to be stored before the window is shown, because OnData reads it from there.
  Service<Preferences>().SetInt(QuestionKey(), index);
  WindowManager::ShowWindow(WindowType::Window_DeleteAccount);
}

}  // namespace

SwitchAccountWindow::SwitchAccountWindow(std::string_view second_button, int second_tag)
    : DialogWindow(kBlockerOrder), second_button_(second_button), second_tag_(second_tag) {}

void SwitchAccountWindow::OnInit() {
  HOTFIX(this);
  SwitchOnClick("GameButton_FB", SDKConstants::TAG_FACEBOOK);
  SwitchOnClick(second_button_, second_tag_);
  CloseOnClick("GameButton_Close");
  CloseOnClick("bg");
}

void SwitchAccountWindow::SwitchOnClick(std::string_view button, int tag) {
  HOTFIX(this, button, tag);
  OnClick(button, [this, tag] {
    // The dialog closes before the switch starts, so it is not left open over what the switch
    // brings.
    Close();
    SDKManager::Instance().SwitchThirdUser(tag);
  });
}

Window_SwitchAccountScript::Window_SwitchAccountScript()
    : SwitchAccountWindow("GameButton_Google", SDKConstants::TAG_GOOGLE) {}

Window_SwitchAccount1Script::Window_SwitchAccount1Script()
    : SwitchAccountWindow("GameButton_Gamecenter", SDKConstants::TAG_GAMECENTER) {}

void Window_DeleteAccountScript::Begin() {
  HOTFIX(nullptr);
  // Starting at 0 overwrites the place where an abandoned attempt stopped.
  OpenAtQuestion(0);
}

Window_DeleteAccountScript::Window_DeleteAccountScript() : DialogWindow(kBlockerOrder) {}

void Window_DeleteAccountScript::OnInit() {
  HOTFIX(this);
  OnClick("GameButton_OK", &Window_DeleteAccountScript::Confirm);
  for (const char* button : {"GameButton_Cancel", "GameButton_Close", "bg"}) CloseOnClick(button);
}

void Window_DeleteAccountScript::OnData() {
  HOTFIX(this);
  // Clamping keeps a stored number inside the list: 7 becomes 4, and a missing or negative one
  // becomes 0.
  tipIndex = std::clamp(Service<Preferences>().GetInt(QuestionKey()), 0, kLastQuestion);
  SetText("Text_Tip", Tr(s_TipList[tipIndex]));
}

void Window_DeleteAccountScript::Confirm() {
  HOTFIX(this);
  // Only the last question sends the request. Each earlier one stores the next index and opens the
  // window again, so answering from 0 takes five confirmations.
  if (tipIndex == kLastQuestion) {
    Net::Send(msg::CSDeleteAccount(), true);
  } else {
    Close();
    OpenAtQuestion(tipIndex + 1);
  }
}

void Window_ShortIdScript::OnInit() {
  HOTFIX(this);
  CloseOnClick("GameButton_Close");
  OnClick("GameButton_Generate",
          [] { SDKManager::Instance().GetShortId(PlayerModel::Instance().Name()); });
  OnClick("GameButton_Transfer", [this] {
    // The code is trimmed here just as in ShowSwitch, so spaces alone never enable the button and
    // those around a code are not sent.
    SDKManager::Instance().VerifyShortCode(std::string(Trim(Child<EditBox>("Input_Code")->Text())));
  });
  On(Child<EditBox>("Input_Code")->on_changed, [this](const std::string&) { ShowSwitch(); });
}

// There is nothing to switch to before a code is typed.
void Window_ShortIdScript::ShowSwitch() {
  HOTFIX(this);
  Child<GameButton>("GameButton_Transfer")
      ->SetButtonEnable(!Trim(Child<EditBox>("Input_Code")->Text()).empty());
}

void Window_ShortIdScript::OnOpen() {
  HOTFIX(this);
  // Making a code and checking one each have a success and a failure event. A checked code leads
  // to a question, not straight to a switch.
  Listen(ApplicationCMD::SHORT_ID_GEN_SUCCESS, &Window_ShortIdScript::ShowCode);
  Listen<std::string>(ApplicationCMD::SHORT_ID_CONNECTION_SUCCESS,
                      &Window_ShortIdScript::AskToSwitch);
  Listen<Payload>(ApplicationCMD::SHORT_ID_GEN_FAILED,
                  [](const Payload&) { TipManager::ShowErrorTip("short_id_not_made"); });
  Listen<Payload>(ApplicationCMD::SHORT_ID_CONNECTION_FAILED,
                  [](const Payload&) { TipManager::ShowErrorTip("short_id_unknown"); });
  Child<EditBox>("Input_Code")->SetText("");
  // Called directly, so the button is right for the emptied field whether or not setting the text
  // reports a change.
  ShowSwitch();
  ShowCode();
}

void Window_ShortIdScript::ShowCode() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  // The time must lie strictly ahead: a code whose time equals the present one has expired. A code
  // in force hides the generate button, so the two are never shown together.
  const bool is_valid = !player.mShortCode.empty() &&
                        player.mShortCodeTime > PlayerInfoModel::Instance().CurrentTimestamp();
  SetText("Text_Code", player.mShortCode);
  SetShown("Text_Code", is_valid);
  SetShown("GameButton_Generate", !is_valid);
}

void Window_ShortIdScript::AskToSwitch(const std::string& owner) {
  HOTFIX(this, owner);
  AskToConfirm(
      Tr("short_id_title"), Tr("short_id_question", TextUtil::FilterFontSizeTag(owner)),
      {this, [] { SDKManager::Instance().SwitchShortCode(PlayerModel::Instance().mShortToken); }});
}
