/*
 * Shows the story of one head from its table row and leads to the profile of the player it
 * portrays. Both OnData and the question button read the row from the window's data, so
 * confHeadPhoto must not be null.
 */
#include "player/ui/avatar/special_head_window.h"

#include "battle/raid_params.h"
#include "config/tables/conf_head_photo.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "player/ui/avatar/avatar_item.h"
#include "script/hot_fix.h"

void Window_SpecialHeadInfo::OnInit() {
  HOTFIX(this);
  OnClick("GameButton_Close", [this] { WindowMemoryManager::HideWindow(Id()); });
  OnClick("GameButton_Question", &Window_SpecialHeadInfo::ShowPortrayedPlayer);
}

void Window_SpecialHeadInfo::OnData() {
  HOTFIX(this);
  const Param& param = DataAs<Param>();
  const ConfHeadPhoto& head = *param.confHeadPhoto;
  Child<AvatarItem>("AvatarItem")->ShowAlone(param.avatarSn);
  SetText("Text_PlayerName", head.playername);
  SetText("Text_HeadDesc", Tr(head.mainContent, head.playername));
  SetText("Text_HeadTip", Tr(head.inscribeInfo));
}

void Window_SpecialHeadInfo::ShowPortrayedPlayer() {
  HOTFIX(this);
  const ConfHeadPhoto& head = *DataAs<Param>().confHeadPhoto;
  const std::optional<int64_t> player = ParseNumber<int64_t>(head.playerInfo);
  // Text that does not parse as a number is logged, and no profile opens.
  if (!player) return LogError("head {} names no player id: '{}'", head.sn, head.playerInfo);
  // This window's own data goes along, so that it can be shown again with the same head.
  WindowMemoryManager::ShowWindow(Id(), Data(), WindowType::WINDOW_PLAYERINFO,
                                  RaidPlayerInfoParam{.targetId = *player});
}

void Window_SpecialHeadInfo::OnClose() {
  HOTFIX(this);
  Dispose();
}
