/*
 * Looks up sprites by icon type and name, in many cases after finding the name in a config row by
 * its id, and puts them on images. Some pictures are set at once, while others are requested
 * asynchronously and reach the image later. Player heads share one lookup that falls back to the
 * default head. Backgrounds, pins and alliance symbols also switch the image's node on or off, so
 * a reused image does not keep showing the previous owner's picture.
 */
#include "common/icon_util.h"

#include "assets/download/path_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "config/global_constants.h"
#include "config/lookups/arena_rows.h"
#include "config/tables/conf_alliance_flag.h"
#include "config/tables/conf_head_photo.h"
#include "config/tables/conf_raid_rank.h"
#include "engine/graphics/image.h"
#include "engine/storage/files.h"
#include "player/model/avatar_info.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"

namespace {

using SpritePtr = std::shared_ptr<Sprite>;

// Asked for by GetPinSprite when a pin has a name but no sprite of that name is found.
constexpr std::string_view kStandInPin = "UI_expression_0";

// The flag is read by the caller at the time of the call. With false the request goes through the
// asynchronous lookup, which gets the image itself, so the picture may still be missing when this
// returns.
void SetNowOrWhenLoaded(const Ref<Image>& image, IconType type, std::string_view name,
                        bool is_on_device) {
  if (!image) return;
  if (is_on_device) {
    SetIcon(image, type, name);
  } else {
    Icons().GetIconSpriteAsync(image, type, name);
  }
}

// A null sprite switches the node off and leaves the old sprite in place, unseen. The node is
// switched on again by the next call that has a sprite.
void ShowOrHide(const Ref<Image>& image, const SpritePtr& sprite) {
  if (!image) return;
  image->GetNode().SetActive(sprite != nullptr);
  if (sprite) image->SetSprite(sprite);
}

// The result can still be null, when the default head has no row either, so callers test it again
// before they read the image name.
Ptr<const ConfHeadPhoto> HeadOrDefault(int sn) {
  const Ptr<const ConfHeadPhoto> row = ConfHeadPhoto::Get(sn);
  return row ? row : ConfHeadPhoto::Get(PlayerModel::kDefaultHead);
}

}  // namespace

void IconUtil::SetHeroIcon(const Ref<Image>& img, std::string_view name) {
  HOTFIX(nullptr, img, name);
  if (img) SetIcon(img, IconType::HeroIcon, name);
}

void IconUtil::SetHeroPhoto(const Ref<Image>& img, std::string_view name) {
  HOTFIX(nullptr, img, name);
  if (img) SetIcon(img, IconType::HeroPhoto, name);
}

void IconUtil::SetHeroSkillIcon(const Ref<Image>& img, std::string_view name) {
  HOTFIX(nullptr, img, name);
  SetNowOrWhenLoaded(img, IconType::HeroSkillIcon, name,
                     GlobalConstants::Instance().HeroSkillIconAddExist);
}

void IconUtil::SetHeroBreakThroughIcon(const Ref<Image>& img, std::string_view name) {
  HOTFIX(nullptr, img, name);
  SetNowOrWhenLoaded(img, IconType::HeroBreakThrough, name,
                     GlobalConstants::Instance().HeroBreakThroughAddExist);
}

std::string IconUtil::GetPlayerIconName(int imageId) {
  HOTFIX_RETURN(nullptr, imageId);
  const Ptr<const ConfHeadPhoto> row = HeadOrDefault(imageId);
  return row ? row->image : std::string();
}

SpritePtr IconUtil::GetPlayerIcon(int imageId) {
  HOTFIX_RETURN(nullptr, imageId);
  const Ptr<const ConfHeadPhoto> row = HeadOrDefault(imageId);
  return row ? Icons().GetIconSprite(IconType::HeroPhoto, row->image) : nullptr;
}

void IconUtil::GetPlayerIconAsync(const Ref<Image>& img, int imageId) {
  HOTFIX(nullptr, img, imageId);
  const Ptr<const ConfHeadPhoto> row = HeadOrDefault(imageId);
  if (img && row) Icons().GetIconSpriteAsync(img, IconType::HeroPhoto, row->image);
}

// Visibility is settled at once from the row, but the picture arrives later. Both a missing row
// and the name kNoBackground hide the image, and then nothing is requested.
void IconUtil::SetPlayerBg(const Ref<Image>& image, int64_t avatarInfo) {
  HOTFIX(nullptr, image, avatarInfo);
  if (!image) return;
  const auto row = ConfHeadPhoto::Get(AvatarParts::StoredBackground(avatarInfo));
  const bool shown = row && row->image != kNoBackground;
  image->GetNode().SetActive(shown);
  if (shown) Icons().GetIconSpriteAsync(image, IconType::HeadBgIcon, row->image);
}

// The sprite is returned even when there is no image to put it on, since ShowOrHide just skips a
// missing image.
SpritePtr IconUtil::SetPlayerPin(const Ref<Image>& image, int64_t avatarInfo) {
  HOTFIX_RETURN(nullptr, image, avatarInfo);
  const auto row = ConfHeadPhoto::Get(AvatarParts::Unpack(avatarInfo).pin);
  // Without a row the sheet is still asked for the empty name, but nothing stands in for it.
  SpritePtr sprite = GetPinSprite(row ? std::string_view(row->image) : std::string_view());
  ShowOrHide(image, sprite);
  return sprite;
}

SpritePtr IconUtil::GetPinSprite(std::string_view name) {
  HOTFIX_RETURN(nullptr, name);
  SpritePtr sprite = Icons().GetIconSprite(IconType::HeadPinIcon, name);
  if (sprite || name.empty()) return sprite;
  return Icons().GetIconSprite(IconType::HeadPinIcon, kStandInPin);
}

int IconUtil::CalculateMedalLv(int medalNum) {
  HOTFIX_RETURN(nullptr, medalNum);
  return MedalLevel(medalNum);
}

// Levels count from 1 and rows from 0: level 2 takes ranks[1], and the highest valid level equals
// the number of rows. None comes back both for level 1, which hides the image, and for a level out
// of range, which leaves the image as it was.
IconType IconUtil::SetPlayerMedalImg(const Ref<Image>& image, int level) {
  HOTFIX_RETURN(nullptr, image, level);
  const auto& ranks = ConfRaidRank::array();
  if (!image || level < 1 || level > std::ssize(ranks)) return IconType::None;
  image->GetNode().SetActive(level > 1);
  if (level == 1) return IconType::None;
  SetIcon(image, IconType::Raids, ranks[level - 1].icon);
  return IconType::Raids;
}

IconType IconUtil::SetAllianceIcon(const Ref<Image>& image, int id) {
  HOTFIX_RETURN(nullptr, image, id);
  const Ptr<const ConfAllianceFlag> row = ConfAllianceFlag::Get(id);
  // A row with a value other than 0 is treated like a missing one: the image is hidden and no
  // sprite is looked up.
  if (!row || row->value != 0) {
    ShowOrHide(image, nullptr);
    return IconType::None;
  }
  // The same image name is tried among the alliance icons first and among the item icons second.
  // The returned type tells the caller which of the two was used last.
  if (const SpritePtr symbol = Icons().GetIconSprite(IconType::Alliance, row->image)) {
    ShowOrHide(image, symbol);
    return IconType::Alliance;
  }
  ShowOrHide(image, Icons().GetIconSprite(IconType::Item, row->image));
  return IconType::Item;
}

// Unlike SetAllianceIcon, a missing row or sprite leaves the image exactly as it was, neither
// hidden nor cleared.
void IconUtil::SetAllianceIconBg(const Ref<Image>& image, int id) {
  HOTFIX(nullptr, image, id);
  const Ptr<const ConfAllianceFlag> row = ConfAllianceFlag::Get(id);
  if (!image || !row) return;
  if (SpritePtr sprite = Icons().GetIconSprite(IconType::Alliance, row->image)) {
    image->SetSprite(std::move(sprite));
  }
}

bool IconUtil::IsExistGiftAsset() {
  HOTFIX_RETURN(nullptr);
  const CPathManager& paths = CPathManager::Instance();
  // The atlas and the template are both needed, so one file without the other counts as absent.
  return FileExists(paths.giftAtlasPath) && FileExists(paths.giftTemplatePath);
}

bool IconUtil::IsExistHeroBreakThroughAsset() {
  HOTFIX_RETURN(nullptr);
  return FileExists(CPathManager::Instance().heroBreakThroughAtlasPath);
}

bool IconUtil::IsExistHeroIconAsset() {
  HOTFIX_RETURN(nullptr);
  return FileExists(CPathManager::Instance().heroIconAtlasPath);
}

bool IconUtil::IsExistHeroPhotoAsset() {
  HOTFIX_RETURN(nullptr);
  return FileExists(CPathManager::Instance().heroPhotoAtlasPath);
}
