#include "player/model/profile_draft.h"

#include "player/model/player_avatar_model.h"
#include "player/model/player_model.h"

void ProfileDraft::ChooseWorn() {
  const PlayerAvatarModel& worn = PlayerAvatarModel::Instance();
  SelctSn = PlayerModel::Instance().ImageId();
  SelctBgSn = worn.GetAcatarBgId();
  SelctPinSn = worn.GetAcatarPinId();
  SelectEffectSn = worn.GetAvatarEffectId();
}

void ProfileDraft::ChooseHead(int sn) {
  SelctSn = sn;
  SelectEffectSn = PlayerAvatarModel::Instance().GetAvatarEffectId(sn);
}

int64_t ProfileDraft::AvatarInfo() const {
  return AvatarParts{.background = SelctBgSn, .pin = SelctPinSn, .effect = SelectEffectSn}.Pack();
}
