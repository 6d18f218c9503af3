// The one widget that draws an avatar: head, background, pin, effect, medal and level.
//
//   <Include name="AvatarItem" template="Avatar/AvatarItem" scale="0.7"/>
//   avatar_->SetItemData({.AvatarInfo = member.getAvatarInfo(), .ImageId = member.getImageId()});
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.h"

class Image;
class Label;
struct ConfHeadPhoto;

class AvatarItem final : public Component {
 public:
  enum class OperateType {
    NormalAvatarInfo,      // A player's whole avatar.
    ChangeAvatarInfo,      // One head, background or pin, tried on over what is shown.
    ShowSingleAvatarInfo,  // One of them alone.
  };

  struct Param {
    int64_t AvatarInfo = 0;
    int ImageId = 0;
    int MedalLevel = 1;    // The first level has no badge.
    int PlayerLevel = -1;  // Below 0 has none.
    OperateType OperateAvatarType = OperateType::NormalAvatarInfo;
    int AvatarEffectId = 0;  // Below 1: that of the avatar, or the one owned for the head.
  };

  void SetItemData(const Param& param);

  // The usual calls, all without badges. Trying on item 0 takes the pin off.
  void ShowOwn(int effect = 0);
  void TryOn(int sn, int effect = 0);
  void ShowAlone(int sn);

  void Describe(Fields& fields) override;

 private:
  void SetAvatarInfo(const Param& param);
  void ChangeAvatarInfo(const Param& param);
  void ShowSingleAvatarInfo(const Param& param);

  void ShowHead(const ConfHeadPhoto& head);
  void SetPlayerHeadPhoto(const std::string& photoName);
  void SetAvatarSkeleton(const std::string& fileName, int sn);
  void ShowEffect(int effect);
  void ClearEffect();

  Ref<Image> DefaultIconBg;
  Ref<Image> mPlayerBg;
  Ref<Image> mPlayerIcon;
  Ref<Image> mPlayerPin;
  Ref<Image> mMedalLvImg;
  Ref<Node> Photo_dynamic;
  Ref<Node> Image_LevelBg;
  Ref<Label> Text_Level;
  Ref<Node> Text_LoadingTip;
  Scope head_load_;  // Ended by the next head, so that a late one cannot take its place.
};
