// Bring a picture in from a white silhouette. The clips on the same node drive ColorFillPhase and
// ColorAlpha, and end with the event "OnAnimtionComplete"; the style "colour-reveal" has a set.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"

class Graphic;
class Image;
class Material;

class ColorControl : public Component, public ClipEventHandler {
 public:
  void OnAnimtionComplete();
  // Cuts the clip short and calls back, unless the picture is still a silhouette.
  void JumpAnim();

  void OnClipEvent(const ClipEvent& event) override;
  void Describe(Fields& fields) override;

  float ColorFillPhase = 0;  // 1 is the silhouette, 0 the picture.
  float ColorAlpha = 1;

 protected:
  // An empty name is the default clip. The callback replaces the last one.
  void Start(Action action, std::string_view animName);
  virtual bool HasPicture() const { return true; }

  Action callBack;
};

class ImageColorControl : public ColorControl {
 public:
  void PlayAnimation(Action action);
  void PlayAnimation(Action action, std::string_view animName);
  // Pictures that come in together with the bound one, such as the rest of a troop's squad.
  void AlsoFill(std::vector<Ref<Image>> images) { copies_ = std::move(images); }

  void Describe(Fields& fields) override;

 protected:
  explicit ImageColorControl(std::string_view image_field) : image_field_(image_field) {}

 private:
  void OnUpdate() override;
  void Write(float fill_phase, float alpha);

  std::string_view image_field_;
  Ref<Image> image_;
  std::vector<Ref<Image>> copies_;
  std::shared_ptr<Material> material_;  // Its own, so that copies of one card fade apart.
};

struct SummonTroopColorControl final : ImageColorControl {
  SummonTroopColorControl() : ImageColorControl("TroopImage") {}
};

using SummonAirtfactColorControl = SummonTroopColorControl;

struct SummonItemColorControl final : ImageColorControl {
  SummonItemColorControl() : ImageColorControl("ItemImage") {}
};

// A hero's body is made at run time, and so is bound from code.
class SummonHeroColorControl final : public ColorControl {
 public:
  void InitMaterial(std::shared_ptr<Material> mm, Ref<Graphic> skele);
  void PlayAnimation(Action action);
  // Also shows the body, a frame later.
  void PlayAnimation(Action action, std::string_view animName);
  // Forgets the callback.
  void Clear();

 private:
  void OnUpdate() override;
  bool HasPicture() const override { return material != nullptr; }

  std::shared_ptr<Material> material;
  Ref<Graphic> skeletonGraphic;
};
