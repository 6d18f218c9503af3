// The player's own avatar, and the heads, backgrounds, pins and effects to choose from.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "player/model/avatar_info.h"
#include "protocol/messages_fwd.h"

struct ConfHeadPhoto;
struct Sprite;

class PlayerAvatarModel final : public Singleton<PlayerAvatarModel> {
 public:
  int64_t AvatarInfo() const { return avatar_info_; }
  void SetAvatarInfo(int64_t avatar_info) { avatar_info_ = avatar_info; }

  int GetAcatarPinId() const;
  int GetAcatarBgId() const;
  // The effect that is worn, and the one owned for a head. Both are 0 while effects are switched
  // off.
  int GetAvatarEffectId() const;
  int GetAvatarEffectId(int head_sn) const;

  // Whether it was obtained; what everyone has does not count.
  bool IsAcatarOwned(int sn) const;
  // Adds to what is owned.
  void SetAcatarInfoList(std::vector<msg::DBuyAvatar> obtained);
  // Replaces the effects of the heads that are named.
  void SetAvatarEffects(const std::vector<msg::DAvatarEffect>& effects);
  void ClearAcatarInfoList();

  // The usable rows of a HeadPhotoType: the obtained ones, newest first, then the free ones.
  // `head_type` (0 normal, 1 special) narrows heads only.
  std::vector<Ptr<const ConfHeadPhoto>> GetConfHeadPhotos(int type, int head_type) const;

  std::shared_ptr<Sprite> HeadSprite() const;
  // Null when the id has no row.
  std::shared_ptr<Sprite> HeadBgSprite() const;
  std::shared_ptr<Sprite> HeadPinSprite() const;

 private:
  int64_t avatar_info_ = 0;
  std::vector<int> obtained_;  // oldest first
  std::map<int, int> effect_of_head_;
};
