/*
 * Adds the screen's extra height to its node on creation, unless the screen is one that enlarges
 * the width.
 */
#include "ui/widgets/layout/ui_item_list_adaption.h"

#include "engine/scene/fields.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/notch.h"

void UIItemListAdaption::OnCreate() {
  const AspectRatioInfo& screen = LayerManager::Instance().UIAspectRatioInfo;
  if (screen.IsEnlargeWidth) return;
  // Heights of 1500 and 1400 with an offset of 20 give 80; a negative result shrinks the node.
  float growth = screen.NowResolution.y - AspectRatioInfo::StandardResolution.y - offsetValue;
  if (const Notch& notch = Service<Notch>(); notch.present) {
    growth += notch.bottom + (IsSafeArea ? notch.top : 0);
  }
  GetNode().SetHeight(GetNode().Size().y + growth);
}

void UIItemListAdaption::Describe(Fields& fields) {
  fields("offset", offsetValue);
  fields("safe-area", IsSafeArea);
}
