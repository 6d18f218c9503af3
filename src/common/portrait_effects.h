// The pooled effects that play on avatars and hero portraits. Part of CommonUtil.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/ref.h"

class Image;
class Node;

// `bgRoot` is the portrait's image. An effect that is "beside" it has the same parent, and so is
// drawn over it and moves with it.
struct PortraitEffects {
  static constexpr float defaultScale = 15;  // of the effects on hero frames

  // Beside the image, in the place of the effect that was there. Empty when there is none to show.
  static Ref<Node> SetAvatarEffect(const Ref<Image>& bgRoot, int64_t avatarInfo, int layer,
                                   float scale);
  static Ref<Node> SetAvatarEffect(const Ref<Image>& bgRoot, int effectId, int layer, float scale);
  // Leaves frame effects alone.
  static void ClearAvatarEffect(const Ref<Image>& bgRoot, bool resetScale);

  // Inside the image.
  static void SetHeroEffect(const Ref<Image>& bgRoot, std::string_view effectName, int layer,
                            float scale);
  // Beside it, scaled by `defaultvalue` times `scale`.
  static void SetHeroFrameEffect(const Ref<Image>& bgRoot, std::string_view effectName, int layer,
                                 float scale, float defaultvalue = defaultScale);
  // Gives back every pooled object beside the image, always at its plain scale.
  static void ClearHeroItemEffect(const Ref<Image>& bgRoot, bool resetScale = true);

  // Of the first child and that child's children.
  static void SetScale(Node& trans, float scale);
  // Of every node with particles: one multiplies, the other replaces.
  static void ScaleParticleSystem(Node& gameObj, float scale);
  static void SetScaleParticleSystem(Node& gameObj, float scale);
  // Opens the range of clipping materials, so that the whole effect shows.
  static void ClearParticleRange(Node& sceneObject);
};
