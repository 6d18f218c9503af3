/*
 * Draws an avatar from its config rows: whole, with one item tried on, or one item alone.
 * SetItemData chooses among three private methods, and ShowOwn, TryOn and ShowAlone are short ways
 * into the same three. Heads go through ShowHead, which picks a still sprite or an animated
 * skeleton, and effects through ShowEffect, which attaches them to the background image. A head
 * may load asynchronously, so the picture can still change after a call has returned.
 */
#include "player/ui/avatar/avatar_item.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/items/asset_item_managers.h"
#include "common/icon_util.h"
#include "common/portrait_effects.h"
#include "config/global_constants.h"
#include "config/tables/conf_head_photo.h"
#include "core/application_model.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "player/model/player_avatar_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

namespace {

constexpr int kAnimatedHead = 1;  // A row's `displayType`.
constexpr int kFirstMedalLevel = 2;
constexpr int kEffectLayer = 1;

void Show(const Ref<Image>& image, bool shown) { image->GetNode().SetActive(shown); }

// A missing sprite hides the image, so that the picture from an earlier call does not stay on
// show.
void ShowIfFound(const Ref<Image>& image, std::shared_ptr<Sprite> sprite) {
  Show(image, sprite != nullptr);
  image->SetSprite(std::move(sprite));
}

}  // namespace

void AvatarItem::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("DefaultIconBg", DefaultIconBg);
  fields("mPlayerBg", mPlayerBg);
  fields("mPlayerIcon", mPlayerIcon);
  fields("mPlayerPin", mPlayerPin);
  fields("mMedalLvImg", mMedalLvImg);
  fields("Photo_dynamic", Photo_dynamic);
  fields("Image_LevelBg", Image_LevelBg);
  fields("Text_Level", Text_Level);
  fields("Text_LoadingTip", Text_LoadingTip);
}

void AvatarItem::SetItemData(const Param& param) {
  HOTFIX(this, param);
  switch (param.OperateAvatarType) {
    case OperateType::NormalAvatarInfo: return SetAvatarInfo(param);
    case OperateType::ChangeAvatarInfo: return ChangeAvatarInfo(param);
    case OperateType::ShowSingleAvatarInfo: return ShowSingleAvatarInfo(param);
  }
}

void AvatarItem::ShowOwn(int effect) {
  HOTFIX(this, effect);
  SetAvatarInfo({.AvatarInfo = PlayerAvatarModel::Instance().AvatarInfo(),
                 .ImageId = PlayerModel::Instance().ImageId(),
                 .AvatarEffectId = effect});
}

void AvatarItem::TryOn(int sn, int effect) {
  HOTFIX(this, sn, effect);
  if (sn == 0) return Show(mPlayerPin, false);
  ChangeAvatarInfo({.ImageId = sn, .AvatarEffectId = effect});
}

void AvatarItem::ShowAlone(int sn) {
  HOTFIX(this, sn);
  ShowSingleAvatarInfo({.ImageId = sn});
}

void AvatarItem::SetAvatarInfo(const Param& param) {
  HOTFIX(this, param);
  DefaultIconBg->SetEnabled(true);
  IconUtil::SetPlayerBg(mPlayerBg, param.AvatarInfo);
  ShowEffect(param.AvatarEffectId > 0 ? param.AvatarEffectId
                                      : AvatarParts::Unpack(param.AvatarInfo).effect);

  Ptr<const ConfHeadPhoto> head = ConfHeadPhoto::Get(param.ImageId);
  // An unknown id falls back to the default head. If that row is missing too, ShowHead is not
  // called and the head stays as it was.
  if (!head) head = ConfHeadPhoto::Get(PlayerModel::kDefaultHead);
  if (head) ShowHead(*head);
  IconUtil::SetPlayerPin(mPlayerPin, param.AvatarInfo);

  // Hidden first, because a badge from an earlier call would otherwise remain when the new level
  // is below 2.
  Show(mMedalLvImg, false);
  if (param.MedalLevel >= kFirstMedalLevel) {
    IconUtil::SetPlayerMedalImg(mMedalLvImg, param.MedalLevel);
  }
  // Level 0 still shows; only a negative level, such as the default of -1, hides this.
  Image_LevelBg->SetActive(param.PlayerLevel >= 0);
  Text_Level->SetText(NumHelper::WholeNumber(param.PlayerLevel));
}

void AvatarItem::ChangeAvatarInfo(const Param& param) {
  HOTFIX(this, param);
  const Ptr<const ConfHeadPhoto> row = ConfHeadPhoto::Get(param.ImageId);
  // Checked before anything is touched, so an unknown item leaves the avatar and its effect as
  // they were.
  if (!row) return;
  DefaultIconBg->SetEnabled(true);
  // Every known item clears the effect, but only a head puts one back. Trying on a background or a
  // pin therefore ends without an effect.
  ClearEffect();
  switch (row->type) {
    case HeadPhotoType::kBackground:
      return ShowIfFound(mPlayerBg, Icons().GetIconSprite(IconType::HeadBgIcon, row->image));
    case HeadPhotoType::kPin: return ShowIfFound(mPlayerPin, IconUtil::GetPinSprite(row->image));
    case HeadPhotoType::kHead:
      ShowHead(*row);
      return ShowEffect(param.AvatarEffectId > 0
                            ? param.AvatarEffectId
                            : PlayerAvatarModel::Instance().GetAvatarEffectId(row->sn));
  }
}

void AvatarItem::ShowSingleAvatarInfo(const Param& param) {
  HOTFIX(this, param);
  // ShowHead ends a pending load too, but a pin or a background never gets there, and the late
  // callback would then write into the parts that are hidden below.
  head_load_.End();
  ClearEffect();
  // Everything is hidden first, so that ChangeAvatarInfo brings back only the part that belongs to
  // the item.
  for (const Ref<Image>& part : {mMedalLvImg, mPlayerPin, mPlayerBg, mPlayerIcon})
    Show(part, false);
  for (const Ref<Node>& part : {Image_LevelBg, Photo_dynamic, Text_LoadingTip}) {
    part->SetActive(false);
  }

  const Ptr<const ConfHeadPhoto> row = ConfHeadPhoto::Get(param.ImageId);
  if (row && row->image != IconUtil::kNoBackground) ChangeAvatarInfo(param);
  // Comes last because ChangeAvatarInfo enables this image for every known item. A pin ends up
  // without it, and so does an unknown id.
  DefaultIconBg->SetEnabled(row && row->type != HeadPhotoType::kPin);
}

void AvatarItem::ShowHead(const ConfHeadPhoto& head) {
  HOTFIX(this, head);
  head_load_.End();
  const bool animated = head.displayType == kAnimatedHead;
  Show(mPlayerIcon, !animated);
  Photo_dynamic->SetActive(animated);
  Text_LoadingTip->SetActive(false);
  if (animated) {
    SetAvatarSkeleton(head.image, head.sn);
  } else {
    SetPlayerHeadPhoto(head.image);
  }
}

void AvatarItem::SetPlayerHeadPhoto(const std::string& photoName) {
  HOTFIX(this, photoName);
  // In this case the photo is set directly, with neither the placeholder nor the loading tip.
  if (GlobalConstants::Instance().HeroPhotoAddExist) {
    return SetIcon(mPlayerIcon, IconType::HeroPhoto, photoName);
  }
  // Only a photo that is not in the dictionary yet gets the common picture and the tip while it
  // loads.
  if (!Icons().IsSpriteInDictionary(IconType::HeroPhoto, photoName)) {
    SetIcon(mPlayerIcon, IconType::HeroPhoto, "HeroPhoto_common");
    Text_LoadingTip->SetActive(true);
  }
  const auto show = [this](const std::shared_ptr<Sprite>& sprite) {
    // Without a sprite nothing changes, so a placeholder and its tip stay on show.
    if (!sprite) return;
    mPlayerIcon->SetSprite(sprite);
    Text_LoadingTip->SetActive(false);
  };
  Icons().GetIconSpriteAsync(IconType::HeroPhoto, photoName, {head_load_, show});
}

void AvatarItem::SetAvatarSkeleton(const std::string& fileName, int sn) {
  HOTFIX(this, fileName, sn);
  // The old skeleton goes at once rather than when the new one arrives, so two never overlap. An
  // empty name leaves the node without children.
  Photo_dynamic->DestroyChildren();
  if (fileName.empty()) return;
  const auto show = [this, fileName, sn](const LoadAssetItem& item) {
    // A skeleton that cannot be instantiated gives way to the default head's still picture, for
    // which the animated node has to be hidden.
    if (Instantiate(item.Obj, Photo_dynamic)) return;
    LogError("加载动态头像失败 ImageId:{} fileName:{}", sn, fileName);
    Photo_dynamic->SetActive(false);
    ShowIfFound(mPlayerIcon, IconUtil::GetPlayerIcon(PlayerModel::kDefaultHead));
  };
  AssetItemManager_Skeleton::Instance().LoadOneAssetItemAsync(fileName, {head_load_, show});
}

void AvatarItem::ShowEffect(int effect) {
  HOTFIX(this, effect);
  // The switch works in reverse: when it is on, effect 0 is passed on whatever the caller asked
  // for.
  const bool switched_off = ApplicationModel::Instance().HeroEvolutionEffectSwitch();
  PortraitEffects::SetAvatarEffect(mPlayerBg, switched_off ? 0 : effect, kEffectLayer, 1);
}

void AvatarItem::ClearEffect() {
  HOTFIX(this);
  PortraitEffects::ClearAvatarEffect(mPlayerBg, false);
}
