// The offers of one kind that show a single offer, among them the resource packages.

#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "shop/gifts/desc_of.h"
#include "shop/gifts/family_windows.h"
#include "shop/gifts/offer_rewards.h"
#include "shop/gifts/offer_window.h"
#include "shop/model/gift_model.h"
#include "ui/framework/window_registry.h"

namespace {

using W = WindowType;

using gift_windows::DescOf;

// The first Valholl offer writes its gem line even for no gems.
class Window_ValhollGift1 final : public GiftOfferWindow {
 public:
  Window_ValhollGift1() : GiftOfferWindow(DescOf(W::Window_ValhollGift1)) {}

 private:
  void OnDrawn() override {
    HOTFIX(this);
    const OfferView& view = View(0);
    if (view.offer.IsHeld() && view.gem_texts[1])
      view.gem_texts[1]->GetNode().Parent()->SetActive(true);
  }
};

// The ore package shows its ore too, after the experience.
class Window_ResourcesOreGift final : public GiftOfferWindow {
 public:
  Window_ResourcesOreGift() : GiftOfferWindow(DescOf(W::Window_ResourcesOreGift)) {}

 private:
  static constexpr int kCells = 2;  // The group of cells alone.
  static constexpr float kScale = 1.4F;

  void OnDrawn() override {
    HOTFIX(this);
    const OfferView& view = View(0);
    const auto drop = GiftModel::Instance().GetGiftDrop(view.offer.Sn());
    if (!view.offer.IsHeld() || !drop) return;
    offer_rewards::ShowGroup(view, kCells);
    offer_rewards::Fill(view.items[kCells], view.item[kCells],
                        offer_rewards::Tokens(*drop, offer_rewards::Ore::kAfterExperience), kScale);
  }
};

// The general resource package greys its button once sold out, unless the vouchers pay.
class Window_ResourcesGift final : public GiftOfferWindow {
 public:
  Window_ResourcesGift() : GiftOfferWindow(DescOf(W::Window_ResourcesGift)) {}
};

}  // namespace

namespace gift_windows {

void RegisterSingleOfferWindows() {
  BindWindow<Window_ValhollGift1>(W::Window_ValhollGift1);
  BindWindow<Window_ResourcesOreGift>(W::Window_ResourcesOreGift);
  BindWindow<Window_ResourcesGift>(W::Window_ResourcesGift);
}

}  // namespace gift_windows
