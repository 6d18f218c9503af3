// The pub offer: with gems, the gems and one item; without, two items.
#include "core/language_manager.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "shop/gifts/desc_of.h"
#include "shop/gifts/family_windows.h"
#include "shop/gifts/offer_rewards.h"
#include "shop/model/gift_model.h"
#include "ui/framework/window_registry.h"

namespace {

using W = WindowType;
using gift_windows::DescOf;

// Draws from the first view alone, and redoes the choice between the two layouts at each OnDrawn
// from the offer's current drop.
class Window_PubGift final : public GiftOfferWindow {
 public:
  Window_PubGift() : GiftOfferWindow(DescOf(W::Window_PubGift)) {}

 private:
  static constexpr int kGemGroup = 1, kItemGroup = 2;
  static constexpr size_t kItems = 2;
  static constexpr float kGemGroupScale = 1.4F, kItemGroupScale = 1.2F;

  void OnDrawn() override {
    HOTFIX(this);
    const OfferView& view = View(0);
    // Without a sell row or a drop nothing more is drawn, and the groups stay as they were.
    if (!view.offer.sell) return;
    offer_rewards::TintStock(view);
    const auto drop = GiftModel::Instance().GetGiftDrop(view.offer.Sn());
    if (!drop) return;
    std::vector<offer_rewards::Line> bonuses = offer_rewards::Bonuses(*drop);
    if (drop->getDiamond() > 0) {
      // The bonus list is moved away here, so this branch must return before the code below reads
      // it.
      offer_rewards::ShowGemsAndOneCell(view, kGemGroup, drop->getDiamond(), std::move(bonuses),
                                        kGemGroupScale);
      return;
    }
    offer_rewards::ShowGroup(view, kItemGroup);
    // The min keeps resize from growing the list with blank lines: three bonuses are cut to two, a
    // single one stays one.
    bonuses.resize(std::min(bonuses.size(), kItems));
    offer_rewards::Fill(view.items[kItemGroup], view.item[kItemGroup], bonuses, kItemGroupScale);
  }
};

}  // namespace

namespace gift_windows {

void RegisterPubWindow() { BindWindow<Window_PubGift>(W::Window_PubGift); }

}  // namespace gift_windows
