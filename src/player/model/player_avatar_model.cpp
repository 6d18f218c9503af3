/*
 * Answers what the player wears and what there is to choose from. What is worn sits packed in one
 * 64-bit value, which is unpacked at each question, except for the head picture, whose name comes
 * from PlayerModel. What is owned is a list of ids plus one effect per head, both filled from
 * server records and joined with the table rows only when asked for.
 */
#include "player/model/player_avatar_model.h"

#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "common/icon_util.h"
#include "config/tables/conf_head_photo.h"
#include "core/application_model.h"
#include "player/model/player_model.h"
#include "protocol/player.pb.h"
#include "script/hot_fix.h"

namespace {

// The `ownType` of a row.
constexpr int kFree = 1;
constexpr int kObtained = 2;

bool EffectsAreOff() { return ApplicationModel::Instance().HeroEvolutionEffectSwitch(); }

}  // namespace

int PlayerAvatarModel::GetAvatarEffectId() const {
  HOTFIX_RETURN(this);
  return EffectsAreOff() ? 0 : AvatarParts::Unpack(avatar_info_).effect;
}

int PlayerAvatarModel::GetAvatarEffectId(int head_sn) const {
  HOTFIX_RETURN(this, head_sn);
  const auto found = effect_of_head_.find(head_sn);
  // An unknown head and switched-off effects both give 0; the stored effect is kept, so it shows
  // again once effects are back on.
  return found == effect_of_head_.end() || EffectsAreOff() ? 0 : found->second;
}

bool PlayerAvatarModel::IsAcatarOwned(int sn) const {
  HOTFIX_RETURN(this, sn);
  return std::ranges::find(obtained_, sn) != obtained_.end();
}

void PlayerAvatarModel::SetAcatarInfoList(std::vector<msg::DBuyAvatar> obtained) {
  HOTFIX(this, obtained);
  // Sorted before appending, because GetConfHeadPhotos takes the list's order for age. With 5
  // owned, a batch of 7 (time 200), 5 (time 50) and 6 (time 100) leaves 5, 6, 7: an id already
  // owned keeps its place.
  std::ranges::stable_sort(obtained, {}, &msg::DBuyAvatar::getOwnTime);
  for (const msg::DBuyAvatar& item : obtained) {
    if (!IsAcatarOwned(item.getAvatarSn())) obtained_.push_back(item.getAvatarSn());
  }
}

void PlayerAvatarModel::SetAvatarEffects(const std::vector<msg::DAvatarEffect>& effects) {
  HOTFIX(this, effects);
  for (const msg::DAvatarEffect& record : effects) {
    const auto& owned = record.getEffectSns();
    // Only the first effect of a record counts. An empty record stores 0, which removes the head's
    // earlier effect.
    effect_of_head_[record.getHeadSn()] = owned.empty() ? 0 : owned.at(0);
  }
}

void PlayerAvatarModel::ClearAcatarInfoList() {
  HOTFIX(this);
  // SetAcatarInfoList only adds, so ids that are no longer owned go away only through this call.
  // What is worn stays.
  obtained_.clear();
  effect_of_head_.clear();
}

std::vector<Ptr<const ConfHeadPhoto>> PlayerAvatarModel::GetConfHeadPhotos(int type,
                                                                           int head_type) const {
  HOTFIX_RETURN(this, type, head_type);
  std::vector<Ptr<const ConfHeadPhoto>> rows;
  const auto offer = [&](Ptr<const ConfHeadPhoto> row, int own_type) {
    // Skips ids without a row. Matching ownType also keeps a row from appearing twice: an obtained
    // id whose row is free is passed over here and offered by the second loop.
    if (!row || row->type != type || row->ownType != own_type) return;
    if (type != HeadPhotoType::kHead || row->imageType == head_type) rows.push_back(row);
  };
  for (auto sn = obtained_.rbegin(); sn != obtained_.rend(); ++sn) {
    offer(ConfHeadPhoto::Get(*sn), kObtained);
  }
  for (const ConfHeadPhoto& row : ConfHeadPhoto::array()) offer(&row, kFree);
  return rows;
}

std::shared_ptr<Sprite> PlayerAvatarModel::HeadSprite() const {
  HOTFIX_RETURN(this);
  return Icons().GetIconSprite(IconType::HeroPhoto, PlayerModel::Instance().HeadName());
}

std::shared_ptr<Sprite> PlayerAvatarModel::HeadBgSprite() const {
  HOTFIX_RETURN(this);
  const Ptr<const ConfHeadPhoto> row = ConfHeadPhoto::Get(GetAcatarBgId());
  return row ? Icons().GetIconSprite(IconType::HeadBgIcon, row->image) : nullptr;
}

std::shared_ptr<Sprite> PlayerAvatarModel::HeadPinSprite() const {
  HOTFIX_RETURN(this);
  const Ptr<const ConfHeadPhoto> row = ConfHeadPhoto::Get(GetAcatarPinId());
  return row ? IconUtil::GetPinSprite(row->image) : nullptr;
}

int PlayerAvatarModel::GetAcatarPinId() const {
  HOTFIX_RETURN(this);
  return AvatarParts::Unpack(avatar_info_).pin;
}

int PlayerAvatarModel::GetAcatarBgId() const {
  HOTFIX_RETURN(this);
  // Unpack replaces a stored background of 0 or less, so an avatar value of 0 gives 101.
  return AvatarParts::Unpack(avatar_info_).background;
}
