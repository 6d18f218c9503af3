// Puts the pictures of heroes, players, medals and alliances on images. Part of CommonUtil.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "assets/icons/icon_type.h"
#include "engine/base/ref.h"

class Image;
struct Sprite;

// A missing image is no error: there is just nothing to do.
struct IconUtil {
  // The background of this name stands for none.
  static constexpr std::string_view kNoBackground = "Ui_raids_frame_007";

  // --- Heroes. The last two may have to wait for a download ---
  static void SetHeroIcon(const Ref<Image>& img, std::string_view name);
  static void SetHeroPhoto(const Ref<Image>& img, std::string_view name);
  static void SetHeroSkillIcon(const Ref<Image>& img, std::string_view name);
  static void SetHeroBreakThroughIcon(const Ref<Image>& img, std::string_view name);

  // --- Players. A head without a row is shown as the default one ---
  static std::string GetPlayerIconName(int imageId);
  static std::shared_ptr<Sprite> GetPlayerIcon(int imageId);
  static void GetPlayerIconAsync(const Ref<Image>& img, int imageId);
  // These two hide the image when the avatar has no such part.
  static void SetPlayerBg(const Ref<Image>& image, int64_t avatarInfo);
  static std::shared_ptr<Sprite> SetPlayerPin(const Ref<Image>& image, int64_t avatarInfo);
  // A stand-in when the named one is missing; null for no name.
  static std::shared_ptr<Sprite> GetPinSprite(std::string_view name);

  // --- Medals and alliances. The result is the kind of icon that was used ---
  static int CalculateMedalLv(int medalNum);
  // The first level has no medal. A level that does not exist changes nothing.
  static IconType SetPlayerMedalImg(const Ref<Image>& image, int level);
  static IconType SetAllianceIcon(const Ref<Image>& image, int id);
  static void SetAllianceIconBg(const Ref<Image>& image, int id);

  // --- Whether an optional bundle is on the device ---
  static bool IsExistGiftAsset();
  static bool IsExistHeroBreakThroughAsset();
  static bool IsExistHeroIconAsset();
  static bool IsExistHeroPhotoAsset();
};
