/*
 * Fills the avatar draft from what the player wears or from a newly picked head, and packs
 * background, pin and effect into one number that leaves the head out.
 */
#include "player/model/profile_draft.h"

#include "player/model/player_avatar_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"

void ProfileDraft::ChooseWorn() {
  HOTFIX(this);
  const PlayerAvatarModel& worn = PlayerAvatarModel::Instance();
  SelctSn = PlayerModel::Instance().ImageId();
  SelctBgSn = worn.GetAcatarBgId();
  SelctPinSn = worn.GetAcatarPinId();
  SelectEffectSn = worn.GetAvatarEffectId();
}

void ProfileDraft::ChooseHead(int sn) {
  HOTFIX(this, sn);
  SelctSn = sn;
  // Replaces an effect chosen earlier; background and pin stay.
  SelectEffectSn = PlayerAvatarModel::Instance().GetAvatarEffectId(sn);
}

int64_t ProfileDraft::AvatarInfo() const {
  HOTFIX_RETURN(this);
  return AvatarParts{.background = SelctBgSn, .pin = SelctPinSn, .effect = SelectEffectSn}.Pack();
}
