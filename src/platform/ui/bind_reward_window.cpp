/*
 * Shows one window in two states, told apart by whether the player model has an FBName. Unbound,
 * the main button starts a Facebook bind, and SDK_BIND_USER_SUCCESS makes the window read the
 * state again. Bound, either button can claim a reward that is due, and SDK_GETFACEBOOK_AWARD
 * closes the window.
 */
#include "platform/ui/bind_reward_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/config_extend.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"

namespace {

using Self = Window_TwiceNotarizeForFaceBookScript;

bool IsBound() { return !PlayerModel::Instance().FBName().empty(); }
bool IsRewardDue() { return IsBound() && !PlayerModel::Instance().facebookReward(); }

}  // namespace

void Self::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  OnClick("GameButton_FaceBook", &Self::BindOrCollect);
  OnClick("GameButton_Close", &Self::CollectOrClose);
}

void Self::OnOpen() {
  HOTFIX(this);
  Listen(ApplicationCMD::SDK_BIND_USER_SUCCESS, &Self::Refresh);
  Listen(ApplicationCMD::SDK_GETFACEBOOK_AWARD, &Self::Close);
  Refresh();
}

void Self::Refresh() {
  HOTFIX(this);
  SetIcon(Child<Image>("Image_Token"), IconType::Token, "icon_resource_gem");
  Child<Label>("Text_Num")->SetText("+" + ConfigExtend::GetString("SIGN_FACEBOOK_REWARD_NUMBER"));
  Child<Label>("Text_Info")->SetText(Tr(IsBound() ? "bind_reward_text_bound" : "bind_reward_text"));
  Child("GameButton_FaceBook")
      ->Child<Label>("Text")
      ->SetText(Tr(IsBound() ? "Btn_Name_Collect" : "game_setting_btn_facebook_connect"));
}

void Self::BindOrCollect() {
  HOTFIX(this);
  if (!IsBound()) return SDKManager::Instance().BindThirdUser(SDKConstants::TAG_FACEBOOK);
  // Bound and already rewarded, a press sends nothing.
  if (IsRewardDue()) PlayerModel::Instance().sendFaceBookBindGetAward();
}

// While the reward is due, the close button claims it and leaves the window up for the award event
// to close. Unbound or already rewarded, it closes at once.
void Self::CollectOrClose() {
  HOTFIX(this);
  if (!IsRewardDue()) return Close();
  PlayerModel::Instance().sendFaceBookBindGetAward();
}
