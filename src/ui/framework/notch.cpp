/*
 * Turns the notch's measures into offsets of stretched nodes, and fits menu items and a splash
 * background to the canvas. The components read their measures once, when they are created or
 * started, so the Notch service and LayerManager's canvas must be set by then.
 */
#include "ui/framework/notch.h"

#include "engine/scene/fields.h"
#include "script/hot_fix.h"
#include "ui/framework/layer_manager.h"

void SetVerticalInsets(Node& node, float top, float bottom) {
  // Offsets count upwards from the anchors, so an inset from the top is negative.
  node.SetOffsets({node.OffsetMin().x, bottom}, {node.OffsetMax().x, -top});
}

void FitToNotch(Node& window_root, NotchFit fit) {
  const Notch& notch = Service<Notch>();
  if (!notch.present) return;
  // The window layer begins below the notch already.
  if (fit == NotchFit::kBottomInset) SetVerticalInsets(window_root, 0, notch.bottom);
  // Cancels the window layer's own inset: 110 down and 110 up bring the edge back to the top of
  // the screen.
  if (fit == NotchFit::kFullBleed) SetVerticalInsets(window_root, -notch.top, 0);
}

void DriftScreenHelper::OnStart() {
  SetVerticalInsets(GetNode(), Service<Notch>().top, Service<Notch>().bottom);
}

void DriftScreenTopHelper::OnStart() {
  SetVerticalInsets(GetNode(), Service<Notch>().top, GetNode().OffsetMin().y);
}

void UIMenuAdaption::Describe(Fields& fields) {
  fields("Root", root_);
  fields("MenuItems", menu_items_);
  fields("Spacing", spacing_);
}

void UIMenuAdaption::OnCreate() {
  const AspectRatioInfo& shape = LayerManager::Instance().UIAspectRatioInfo;
  if (!shape.IsEnlargeWidth) return;
  // Counts on a root stretched in width, whose SizeDelta is its difference from the parent. With a
  // design width of 1000, a delta of -40, a multiple of 1.2, four items and a spacing of 8, each
  // gets 1152 / 4 - 8 = 280.
  const float bar = (root_->SizeDelta().x + shape.StandardResolution.x) * shape.EnlargeMultiple;
  for (const Ref<Node>& item : menu_items_) {
    item->SetWidth(bar / static_cast<float>(menu_items_.size()) - spacing_);
  }
}

void SplashScreen::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("BgImage", bg_image_);
}

void SplashScreen::OnCreate() {
  HOTFIX(this);
  constexpr float kOverscan = 1.03F;
  const float growth = LayerManager::Instance().UIAspectRatioInfo.EnlargeMultiple;
  bg_image_->SetSize(bg_image_->Size() * growth * kOverscan);
}
