/*
 * Shows the player's own profile and opens the windows that change the name and the avatar. OnOpen
 * fills everything once and subscribes to two events, after which a changed name or avatar redraws
 * only its own part. The avatar window works on this one through the two callbacks that
 * ChangeAvatar passes along.
 */
#include "player/ui/profile/profile_window.h"

#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "player/model/player_model.h"
#include "player/model/profile_draft.h"
#include "player/model/profile_records.h"
#include "player/params.h"
#include "player/ui/avatar/avatar_item.h"
#include "player/ui/profile/level_info.h"
#include "script/hot_fix.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

using Self = Window_SetNameAndHeadScript;

}  // namespace

void Self::OnInit() {
  HOTFIX(this);
  Bind(avatar_, "Rect_Head/AvatarItem");
  Bind(change_, "GameButton_Change");
  OnClick(change_, &Self::ChangeAvatar);
  OnClick("GameButton_EditName",
          [] { WindowManager::ShowWindow(WindowType::Window_ChangeName, ChangeNameParam{}); });
  // The avatar window holds callbacks into this one, so closing the profile hides it too.
  OnClick("GameButton_Close", [this] {
    Close();
    WindowManager::HideWindow(WindowType::Window_SetHead);
  });
}

void Self::OnOpen() {
  HOTFIX(this);
  // Each opening starts the shared draft from the head in use, dropping a choice left over from
  // before.
  ProfileDraft::Instance().SelctSn = PlayerModel::Instance().ImageId();
  Listen(ApplicationCMD::CHANGE_PLAYER_INFO, &Self::ShowName);
  Listen(ApplicationCMD::SCHumanUpdate, [this] { avatar_->ShowOwn(); });
  ShowName();
  ShowLevelInfo(*Child("Rect_LevelInfo"));
  avatar_->ShowOwn();
  ShowRecords();
}

void Self::ShowName() {
  HOTFIX(this);
  // Names are typed by players, so markup in them is shown as plain text.
  Child<Label>("Text_Name")->SetText(EscapeMarkup(PlayerModel::Instance().Name()));
}

void Self::ShowRecords() {
  HOTFIX(this);
  const std::map<int, std::string> records = ProfileRecords(CampaignStanding::Current());
  const Ref<Node> list = Child("Viewport/Pos");
  for (int number = 1; number <= kProfileRecordCount; ++number) {
    const Ref<Node> row = list->Child(fmt::format("Rect_Record{}", number));
    // Records are numbered from 1 and may have gaps; a number without a record hides its row.
    row->SetActive(records.contains(number));
    if (row->IsActive()) row->Child<Label>("Text_Info")->SetText(records.at(number));
  }
}

void Self::ChangeAvatar() {
  HOTFIX(this);
  change_->SetButtonEnable(false);
  WindowManager::ShowWindow(
      WindowType::Window_SetHead,
      SetHeadParam{.ac = {avatar_, [this](int sn) { avatar_->TryOn(sn); }},
                   .ac2 = {change_, [this] { change_->SetButtonEnable(true); }}});
}

void Window_SetNameAndHeadScript::OnClose() {
  HOTFIX(this);
  OnCloseClearRes();
}
