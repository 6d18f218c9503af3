/*
 * Links the game to Facebook, Google and Game Center accounts and shows the state of each link. An
 * empty account name in PlayerModel stands for an unlinked account, and both the buttons and the
 * texts decide by it. Clicks go out through SDKManager and leave the texts alone; OnUpdateView
 * reads the names anew and redraws them all.
 */
#include "player/ui/settings/account_links.h"

#include "config/config_extend.h"
#include "core/language_manager.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

constexpr Vec2 kSignInTipPosition{165, -456};

PlayerModel& Player() { return PlayerModel::Instance(); }

// The last link cannot be removed: `other` is the name of the one that must remain.
void ToggleLink(int tag, const std::string& name, const std::string& other) {
  // With no name the click links, with both names it unlinks, and with only its own name it just
  // shows a warning.
  if (name.empty()) return SDKManager::Instance().BindThirdUser(tag);
  if (!other.empty()) return SDKManager::Instance().UnBindThirdUser(tag);
  // The dialog's button only hides the dialog, and its owner is Owner::Forever() because this free
  // function has no view to tie it to.
  TipManager::Dialog("game_setting_btn_googleplay_signout", "game_setting_signout_warning", kOkKey,
                     {Owner::Forever(), &TipManager::HideDialog}, true);
}

// The reward is offered only while Facebook is unlinked and the reward has not been marked as
// received.
bool OffersReward() { return Player().FBName().empty() && !Player().facebookReward(); }

void ToggleFacebook() {
  // While the reward is on offer, the click opens the window about it instead of linking straight
  // away.
  if (OffersReward()) return WindowManager::ShowWindow(WindowType::Window_TwiceNotarizeForFaceBook);
  ToggleLink(SDKConstants::TAG_FACEBOOK, Player().FBName(), Player().GoogleName());
}

}  // namespace

void AccountLinks::OnInit() {
  HOTFIX(this);
  OnClick("GameButton_FaceBook", ToggleFacebook);
  OnClick("GameButton_GooglePlay",
          [] { ToggleLink(SDKConstants::TAG_GOOGLE, Player().GoogleName(), Player().FBName()); });
  OnClick("GameButton_GameCenter", [] {
    ToggleLink(SDKConstants::TAG_GAMECENTER, Player().GameCenterName(), Player().FBName());
  });
  OnClick("GameButton_Tip", [] {
    TipManager::ShowBigCommonTip(Tr("game_setting_desc_007"),
                                 Tr("ui_tips_content_save_device_android_001"), kSignInTipPosition);
  });
  Child<Label>("Rect_FaceBookTok/Text_Num")
      ->SetText("+" + ConfigExtend::GetString("SIGN_FACEBOOK_REWARD_NUMBER"));
}

void AccountLinks::OnUpdateView() {
  HOTFIX(this);
  const std::string& game_center = Player().GameCenterName();
  ShowSignIn("GameButton_GooglePlay", Player().GoogleName());
  ShowSignIn("GameButton_GameCenter", game_center);
  Child<Label>("Text_SignTitle")
      ->SetText(game_center.empty() ? Tr("game_setting_desc_007")
                                    : Tr("game_setting_desc_006_gamecenter", game_center));
  ShowFacebook();
}

void AccountLinks::ShowSignIn(std::string_view button, const std::string& name) {
  HOTFIX(this, button, name);
  // The Google and Game Center buttons share these two texts, despite the keys naming only one of
  // them.
  Child(button)
      ->Child<Label>("Text_Language")
      ->SetText(Tr(name.empty() ? "game_setting_btn_googleplay_signin"
                                : "game_setting_btn_googleplay_signout"));
}

void AccountLinks::ShowFacebook() {
  HOTFIX(this);
  const std::string& name = Player().FBName();
  const Ref<Label> caption = Child<Label>("GameButton_FaceBook/Text_Language");
  Child("GameButton_FaceBook/Rect_Reward")->SetActive(OffersReward());
  // The reward badge and the caption take turns on the button, so exactly one of them is visible.
  caption->GetNode().SetActive(!OffersReward());
  caption->SetText(Tr(name.empty() ? "game_setting_btn_facebook_connect"
                                   : "game_setting_btn_facebook_disconnect"));

  // OffersReward implies an empty name, so a linked account never gets the reward text. Unlinked,
  // it reads as an offer before the reward is received and as a plain status after.
  const char* unlinked = OffersReward() ? "game_setting_btn_facebook_getrewards"
                                        : "game_setting_btn_facebook_status_disconnected";
  // The name comes from an outside account, so its markup is escaped before it enters the label.
  Child<Label>("Text_FaceBook")
      ->SetText(name.empty() ? Tr(unlinked) : Tr("game_setting_desc_006", EscapeMarkup(name)));
}
