/*
 * Keeps the resting look of a control, so that feedback can be undone. Scales are computed from
 * the stored rest scale and not from the present one, so repeated or interrupted presses do not
 * add up.
 */
#include "ui/widgets/buttons/press_feedback.h"

#include "assets/items/asset_item_managers.h"
#include "engine/animation/node_tweens.h"
#include "engine/graphics/graphic.h"

void PressScale::Attach(Ref<Node> target, std::optional<Vec2> rest) {
  if (target_) return;
  target_ = std::move(target);
  // A node without any size is about to spring up.
  const bool is_collapsed = target_->Scale() == Vec2(0);
  rest_ = rest.value_or(is_collapsed ? Vec2(1) : target_->Scale());
}

void PressScale::EaseTo(Vec2 factor) {
  tween_.Kill();
  // With a rest scale of 1.2 and a factor of 0.95 the goal is 1.14; a node already there needs no
  // tween.
  if (!target_ || target_->Scale() == rest_ * factor) return;
  tween_ = TweenScale(target_, rest_ * factor, seconds).SetEase(ease).IgnoreTimeScale();
}

void PressScale::Reset() {
  tween_.Kill();
  if (target_) target_->SetScale(rest_);
}

void GreyLook::Apply(Graphic& graphic, bool grey) {
  // The optional tells "not yet asked" from a null material. It is filled once, so one GreyLook
  // serves one graphic.
  if (!own_) own_ = graphic.GetMaterial();
  graphic.SetMaterial(grey ? AssetItemManager_FirstLoad::Instance().GrayMaterial() : *own_);
}
